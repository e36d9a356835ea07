// Cost of the flight: one frame mid-boost (the rocket climbing and steering, its flames and
// shield heating, the camera rig easing its virtual camera with noise, the boost bar and heat
// overlay with their tweens, the score display and altitude gauge, the score keeper writing a
// new best every frame) with the store in memory and with its end-of-frame commit to a file, and
// a whole level's flight, lift-off to the end of the coast, headless. The scene is the game's
// own: the desk section, the rocket template, the flight's keepers, camera rig and HUD.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "DeskScene.h"
#include "app/hud/BoostSlider.h"
#include "app/hud/FlightIndicators.h"
#include "app/kit/UiBuilder.h"
#include "app/hud/HeatAlertOverlay.h"
#include "app/templates/RocketTemplate.h"
#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "core/Subscription.h"
#include "engine/render/VirtualCamera.h"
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

  std::filesystem::path storeDir;

  // `storeOnDisk`: the store commits every frame's writes to a file, as the game's does.
  explicit Flight(float range, bool storeOnDisk = false) {
    if (storeOnDisk) {
      storeDir = std::filesystem::temp_directory_path() / ("rocket-bench-" + std::to_string(::getpid()));
      std::filesystem::create_directories(storeDir);
      engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(storeDir / "prefs.db"));
    }
    // The level's rig drives a virtual camera at the camera's pose through the camera's brain,
    // with the flight asset's settings.
    camera->gameObject()->AddComponent<engine::CameraBrain>();
    auto* lens = world.CreateObject("FlightCamera");
    lens->transform().SetPosition(camera->transform().position());
    lens->transform().SetRotation(camera->transform().rotation());
    Quillmark::CameraController* rig = managers->cameraController.Get();
    rig->virtualCamera = lens->AddComponent<engine::VirtualCamera>();
    rig->SetSettings(settings.camera);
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
    app::hud::BuildFlightIndicators(world, app::ui::MakeCanvas(world, "Canvas"));
    for (int i = 0; i < 3; ++i) Tick();
  }
  ~Flight() {
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
    if (!storeDir.empty()) std::filesystem::remove_all(storeDir);
  }
  Quillmark::RocketController* rocket() { return objects.rocketManager->userRc.Get(); }
  void LiftOff() {
    EventManager::OnLiftOff.Raise(rocket());
    Tick();
  }
};

// Held for 2 s (the bar fills, the rocket boosts and heats), let go for 1 s (the bar drains,
// the shield cools): a boosting flight that never overheats, on a tank that never runs dry.
// On top of the rocket's own score, every frame sets a new best (the worst case of the score
// keeper: a store write, the labels and the gauge). Argument 1: the store commits to a file.
void BM_BusyFlightFrame(benchmark::State& state) {
  const bool onDisk = state.range(0) != 0;
  Flight flight(1.0e7f, onDisk);
  flight.LiftOff();
  Quillmark::ScoreManager* keeper = nullptr;
  if (auto* managers = Quillmark::InstanceManager::Managers::instance()) keeper = managers->scoreManager.Get();
  int frame = 0;
  int best = 1000000;
  auto step = [&] {
    const int phase = frame++ % 90;
    if (phase == 0) EventManager::OnPressed.Raise(true);
    if (phase == 60) EventManager::OnPressed.Raise(false);
    flight.Tick();
    if (keeper) keeper->SetScore(++best);
    // What the game's end-of-frame system does (app/run/Game.cpp); the bench's world has none.
    if (onDisk) engine::PrefsStore::Instance().CommitIfDirty();
  };
  for (int i = 0; i < 90; ++i) step();  // past the tilt, one boost done
  const long long before = HeapAllocationsSoFar();
  for (auto _ : state) step();
  state.counters["allocs/frame"] =
      static_cast<double>(HeapAllocationsSoFar() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusyFlightFrame)->ArgName("storeOnDisk")->Arg(0)->Arg(1);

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
