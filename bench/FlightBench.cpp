// Cost of the flight: one frame mid-boost (the rocket climbing and steering, its flames and
// shield heating, the camera rig following and shaking, the boost bar and heat overlay with
// their tweens) and a whole level's flight, lift-off to the end of the coast, headless. The
// scene is the game's own: the desk section, the rocket template, the flight's keepers and HUD.
#include <memory>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "DeskScene.h"
#include "app/hud/BoostSlider.h"
#include "app/hud/HeatAlertOverlay.h"
#include "app/templates/RocketTemplate.h"
#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "core/Subscription.h"
#include "flight/DistanceManager.h"
#include "flight/FlightSettings.h"
#include "flight/PlayerRocketController.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"

namespace {

using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;

// A level's scene as the flight sees it: the desk section with a rocket of four boosters, a
// shield and a tank, the camera rig, the distance and score keepers, the boost bar and the heat
// overlay. `range` sets the tank: range / 10 seconds of burn.
struct Flight : bench::DeskScene {
  Quillmark::FlightSettings settings;

  explicit Flight(float range) {
    for (const char* cell : {"BottomLeft", "BottomRight", "MiddleLeft1", "MiddleRight1"})
      SaveManager::SetInt(Quillmark::Core::SaveKey::Parse(cell), 3);
    auto* distance = world.CreateObject("DistanceManager")->AddComponent<Quillmark::DistanceManager>();
    distance->TargetDistance = range;
    managers->distanceManager = distance;
    managers->scoreManager = world.CreateObject("ScoreManager")->AddComponent<Quillmark::ScoreManager>();
    BuildDesk();
    objects.rocketManager->rocketTemplate = app::templates::RocketTemplate(bench::DeskAssets(), settings);
    objects.rocketManager->landpod = app::templates::LandpodTemplate(settings);
    app::hud::BuildHeatAlertOverlay(world);
    app::hud::BuildBoostSlider(world);
    for (int i = 0; i < 3; ++i) Tick();
  }
  Quillmark::RocketController* rocket() { return objects.rocketManager->userRc.Get(); }
  void LiftOff() {
    EventManager::OnLiftOff.Raise(rocket());
    Tick();
  }
};

// Held for 2 s (the bar fills, the rocket boosts and heats), let go for 1 s (the bar drains,
// the shield cools): a boosting flight that never overheats, on a tank that never runs dry.
void BM_BusyFlightFrame(benchmark::State& state) {
  Flight flight(1.0e7f);
  flight.LiftOff();
  int frame = 0;
  auto step = [&] {
    const int phase = frame++ % 90;
    if (phase == 0) EventManager::OnPressed.Raise(true);
    if (phase == 60) EventManager::OnPressed.Raise(false);
    flight.Tick();
  };
  for (int i = 0; i < 90; ++i) step();  // past the tilt, one boost done
  const long long before = HeapAllocationsSoFar();
  for (auto _ : state) step();
  state.counters["allocs/frame"] =
      static_cast<double>(HeapAllocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusyFlightFrame);

// A level's flight: a 60 s tank (two boosts on the way) to the coast's end 20 s after fuel-out,
// with the success on the way; about 2,400 frames. Building the scene is untimed.
void BM_FlightLevelHeadless(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto flight = std::make_unique<Flight>(600.0f);
    bool succeeded = false;
    int fuelOutAt = -1, frame = 0;
    Quillmark::Core::Subscription a = EventManager::OnGameSucceeded.Listen([&] { succeeded = true; });
    Quillmark::Core::Subscription b =
        EventManager::OnFuelEmpty.Listen([&](Quillmark::RocketController*) { fuelOutAt = frame; });
    state.ResumeTiming();
    flight->LiftOff();
    while (frame < 6000 && !(succeeded && fuelOutAt >= 0 && frame - fuelOutAt >= 20 * 30)) {
      if (frame == 300 || frame == 900) EventManager::OnPressed.Raise(true);
      if (frame == 360 || frame == 960) EventManager::OnPressed.Raise(false);
      flight->Tick();
      ++frame;
    }
    state.PauseTiming();
    if (!succeeded) state.SkipWithError("the level never succeeded");
    frames = frame;
    a = {};
    b = {};
    flight.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FlightLevelHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
