// Cost of the box rows: the six arrows' checks and the spawner's passing check, the work every
// flight frame adds (with the allocations it makes once warm), a whole busy flight frame with the
// rows in the scene, and the cost of laying out one row over a 50-row high-score flight. The
// scene is the game's own: the desk section with its rocket, the collectables section.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "app/scenes/level/CollectablesSection.h"
#include "app/scenes/level/LevelSceneSettings.h"
#include "app/templates/RocketTemplate.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "desk/DeskAssets.h"
#include "desk/DeskBuilder.h"
#include "engine/Clock.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "flight/CameraController.h"
#include "flight/DistanceManager.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"
#include "world/CollectableNewIndicator.h"
#include "world/CollectableSpawner.h"

namespace {

using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;

constexpr double kFrame = 1.0 / 30.0;

const Quillmark::DeskAssets& Assets() {
  static const Quillmark::DeskAssets assets = [] {
    std::vector<std::string> problems;
    return Quillmark::Desk::LoadDeskAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", problems);
  }();
  return assets;
}

// The flight's scene with the box rows: six boxes a row, a tank that never runs dry.
struct Rows {
  engine::World world{1};
  Quillmark::Core::RemoteFloatSO sensitivity;
  app::LevelSceneSettings settings;
  Quillmark::Desk::DeskSceneObjects objects;
  app::level::LevelCollectables rows;

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();

  Rows() {
    // Real time moves with the frames, as in a headless run: the row after a collection comes
    // 0.6 s of play later, not 0.6 s of the benchmark's own time.
    world.SetClock(clock);
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
    SaveManager::SetInt(SaveManager::LiftOff, 1);
    world.screenSize = {1080, 1920};
    for (const char* cell : {"BottomLeft", "BottomRight", "MiddleLeft1", "MiddleRight1"})
      SaveManager::SetInt(Quillmark::Core::SaveKey::Parse(cell), 3);
    auto* managers = world.CreateObject("Managers")->AddComponent<Quillmark::InstanceManager::Managers>();
    auto* cam = world.CreateObject("Main Camera");
    cam->transform().localPosition = {0, 0.5f, -17.0f};
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* rig = cam->AddComponent<Quillmark::CameraController>();
    rig->cam = camera;
    managers->cameraController = rig;
    auto* distance = world.CreateObject("DistanceManager")->AddComponent<Quillmark::DistanceManager>();
    distance->TargetDistance = 1.0e7f;
    managers->distanceManager = distance;
    managers->scoreManager = world.CreateObject("ScoreManager")->AddComponent<Quillmark::ScoreManager>();
    sensitivity.defaultValue = 1.0f;
    objects = Quillmark::Desk::BuildDeskSection(world, nullptr, Assets(), &sensitivity);
    Quillmark::Desk::WireManagers(*managers, objects);
    objects.rocketManager->rocketTemplate = app::templates::RocketTemplate(Assets(), settings.flight);
    objects.rocketManager->landpod = app::templates::LandpodTemplate(settings.flight);
    settings.collectables.collectableCount = 6;
    rows = app::level::BuildCollectablesSection(world, settings);
    managers->collectableSpawner = rows.spawner;
    managers->postprocess = rows.postprocess;
    for (int i = 0; i < 3; ++i) Tick();
  }
  ~Rows() {
    for (auto& go : world.objects()) world.Destroy(go.get());
    world.Tick(0.0);
  }
  Quillmark::RocketController* rocket() { return objects.rocketManager->userRc.Get(); }
  Quillmark::CollectableSpawner& spawner() { return *rows.spawner; }
  void Tick() {
    clock->Advance(kFrame);
    world.Tick(kFrame);
  }
};

// The six arrows' checks and the spawner's step, on a high-score row 100 ahead of a flying
// rocket: what the rows add to each frame.
void BM_ArrowChecksAndSpawnerStep(benchmark::State& state) {
  Rows rows;
  EventManager::OnHighScoreMode.Raise(true);
  EventManager::OnLiftOff.Raise(rows.rocket());
  for (int i = 0; i < 10; ++i) rows.Tick();
  auto step = [&] {
    for (auto& arrow : rows.spawner().collectableNewIndicators) arrow->Calculate();
    rows.spawner().FixedUpdate();
  };
  for (int i = 0; i < 10; ++i) step();  // warm: every label has its text
  const long long before = HeapAllocationsSoFar();
  for (auto _ : state) step();
  state.counters["allocs/step"] =
      static_cast<double>(HeapAllocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ArrowChecksAndSpawnerStep);

// A whole flight frame with the rows in the scene: the rocket climbs through the high-score
// rows, collecting what its heading brings in reach.
void BM_FlightFrameWithRows(benchmark::State& state) {
  Rows rows;
  EventManager::OnHighScoreMode.Raise(true);
  EventManager::OnLiftOff.Raise(rows.rocket());
  for (int i = 0; i < 90; ++i) rows.Tick();
  for (auto _ : state) rows.Tick();
  state.counters["rows"] = rows.spawner().rowsLaidOut();
}
BENCHMARK(BM_FlightFrameWithRows);

// A 50-row high-score flight's layout: each row re-places and re-initialises six slots and
// arrows (row 1 at the mode's start, 49 more).
void BM_HighScoreRow(benchmark::State& state) {
  Rows rows;
  int laid = 0;
  for (auto _ : state) {
    EventManager::OnHighScoreMode.Raise(true);
    for (int i = 1; i < Quillmark::CollectableSpawner::kHighScorePhaseCount; ++i)
      rows.spawner().CalculatePositionAndInitCollectables();
    laid += Quillmark::CollectableSpawner::kHighScorePhaseCount;
    state.PauseTiming();
    rows.Tick();  // the arrows' delayed first checks
    state.ResumeTiming();
  }
  state.SetItemsProcessed(laid);
  state.counters["rows/flight"] = Quillmark::CollectableSpawner::kHighScorePhaseCount;
}
BENCHMARK(BM_HighScoreRow)->Unit(benchmark::kMicrosecond);

}  // namespace
