// Cost of a whole level of the game the run really builds, headless: from the launch to the
// success screen, played by the soak driver (boost, heat alert, steering), every scene object of
// the level scene live. Only the flight is timed; the desk before it and the claim, upgrade and
// reload after it are played with the clock paused. Each iteration is the next level of one run.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/run/Autoplay.h"
#include "app/run/Game.h"
#include "engine/World.h"

namespace {

struct Run {
  std::unique_ptr<app::Game> game;
  std::unique_ptr<app::Autoplay> driver;
  std::ostringstream lines;
};

// One run for the whole process: the game keeps process-wide owners (the store, the bus) that a
// second run in the same process would have to reset first. It is let go of at exit.
Run& TheRun() {
  static Run* run = [] {
    auto* r = new Run;
    char folder[] = "/tmp/rocket-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.seedGiven = true;
    options.saveDir = folder;
    options.freshSave = true;
    options.ads = "finish";
    r->game = std::make_unique<app::Game>(options);
    std::string error;
    if (!r->game->Setup(error)) std::abort();
    r->driver = std::make_unique<app::Autoplay>(app::AutoplaySettings{.levels = 1'000'000, .claimThroughArc = true},
                                                r->game->PlayerHooks(), &r->game->probes(), r->lines);
    return r;
  }();
  return *run;
}

std::string Probe(Run& r, const char* key) {
  std::string v;
  r.game->probes().Read(r.game->world(), key, v);
  return v;
}

// Plays frames until `done` reads true; false when the driver stops first.
template <class Done>
bool PlayUntil(Run& r, Done done) {
  for (int i = 0; i < 100'000; ++i) {
    if (done()) return true;
    if (!r.driver->BeforeFrame(r.game->world())) return false;
    r.game->StepHeadless();
  }
  return false;
}

void BM_LevelLaunchToSuccess(benchmark::State& state) {
  Run& r = TheRun();
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool launched = PlayUntil(r, [&] { return Probe(r, "flight.state") == "flying"; });
    const int64_t start = r.game->world().time.frameCount;
    state.ResumeTiming();
    const bool ended = launched && PlayUntil(r, [&] { return Probe(r, "gameState") == "Success"; });
    state.PauseTiming();
    frames += r.game->world().time.frameCount - start;
    // On to the next level's desk.
    const bool next = ended && PlayUntil(r, [&] { return Probe(r, "gameState") == "Ingame"; });
    state.ResumeTiming();
    if (!next) {
      state.SkipWithError("the level did not reach its success screen and the next level");
      break;
    }
  }
  state.counters["frames_a_level"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_LevelLaunchToSuccess)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
