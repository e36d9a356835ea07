// The idle economy's catch-up on a level's first frame after 30 days closed, over the 35 real
// planets on a file store, and the one-second arrival check over them. The catch-up is measured
// both as the game does it (every planet's date and credit, then one commit) and with a commit
// per planet, the cost that choice avoids.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/run/AppAssets.h"
#include "economy/IdleController.h"
#include "world/IdleManager.h"
#include "engine/Clock.h"
#include "engine/DataAsset.h"
#include "engine/Format.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "world/PlanetsData.h"

namespace {

using namespace std::chrono;
using Quillmark::Economy::IdleManager;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rocket-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path File() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

std::shared_ptr<const Quillmark::PlanetsData> ShippedPlanets() {
  static std::shared_ptr<const Quillmark::PlanetsData> planets = [] {
    engine::DataCheck report;
    app::AppAssets assets = app::LoadAppAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", report);
    return std::shared_ptr<const Quillmark::PlanetsData>(assets.game.planets);
  }();
  return planets;
}

constexpr int kPlanets = 35;
constexpr system_clock::time_point kNow = sys_days{2026y / July / 14} + 12h;

// A world with the idle manager on planet 34, a file store, and every planet closed 30 days ago.
struct Bench {
  BenchFolder folder;
  engine::World world{1};
  std::shared_ptr<engine::ManualWallClock> calendar = std::make_shared<engine::ManualWallClock>(kNow);
  IdleManager* idle = nullptr;

  Bench() {
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(folder.File()));
    world.SetWallClock(calendar);
    auto* go = world.CreateObject("Managers");
    go->SetActive(false);
    idle = go->AddComponent<IdleManager>();
    idle->planetsData = ShippedPlanets();
    idle->currentPlanetIndex = [] { return kPlanets - 1; };
  }
  ~Bench() { engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>()); }
  void CloseFor(seconds closed) {
    auto& store = engine::PrefsStore::Instance();
    const std::string date = engine::FormatDate(kNow - closed);
    for (int p = 0; p < kPlanets; ++p) {
      store.SetString(Quillmark::Economy::IdleController::LastLiftOffDateKey(p), date);
      store.SetString(std::to_string(p) + "Dollar", "0");
    }
    store.Save();
  }
};

void BM_CatchUpAfter30DaysOneCommit(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    state.PauseTiming();
    b.CloseFor(days(30));
    state.ResumeTiming();
    b.idle->CreditMissionsSinceLastRun();
  }
  state.counters["perPlanet_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPlanets,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_CatchUpAfter30DaysOneCommit)->Unit(benchmark::kMicrosecond);

void BM_CatchUpAfter30DaysCommitPerPlanet(benchmark::State& state) {
  Bench b;
  const auto& planets = *ShippedPlanets();
  for (auto _ : state) {
    state.PauseTiming();
    b.CloseFor(days(30));
    state.ResumeTiming();
    for (int p = 0; p < kPlanets; ++p) {
      const auto& idle = planets.data[static_cast<size_t>(p)].idleParameters;
      const auto s = idle.GetRocketStateAndTime(p, kNow);
      idle.SetLastLiftOffDate(p, kNow - seconds(s.SecondsIntoMission(idle.liftOffSecond, idle.arriveSecond)));
      idle.TransferDollarsToCashBox(s.flightAmount, p, 10);
      engine::PrefsStore::Instance().Save();
    }
  }
}
BENCHMARK(BM_CatchUpAfter30DaysCommitPerPlanet)->Unit(benchmark::kMicrosecond);

// The check with nothing arriving: 35 states read and nothing written, as most seconds go.
void BM_ArrivalCheckOver35Planets(benchmark::State& state) {
  Bench b;
  b.CloseFor(seconds(5));
  for (auto _ : state) b.idle->CheckArrivals();
}
BENCHMARK(BM_ArrivalCheckOver35Planets)->Unit(benchmark::kMicrosecond);

}  // namespace
