// The planets' share of the start and of a landing frame: reading and checking the 400-record
// chain with its skies and making the three planets of a level; and one frame of the lander's
// orbit with the sky's landing fade running (the landing starts again whenever the orbit ends);
// and a whole landing level, lift-off to the new planet's announcement, in the game's own scene.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/run/Game.h"
#include "app/scenes/level/LevelSceneSettings.h"
#include "app/scenes/level/PlanetsSection.h"
#include "app/templates/PlanetTemplate.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/Subscription.h"
#include "desk/DeskAssets.h"
#include "desk/InputManager.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "engine/render/Mesh.h"
#include "flight/RocketController.h"
#include "flight/RocketLander.h"
#include "flight/SkillDataSO.h"
#include "tests/core/ProcessReset.h"
#include "tests/engine/TempDir.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetSkies.h"
#include "world/PlanetsData.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";

std::shared_ptr<const Quillmark::RocketsData> Rockets() {
  static const auto rockets = [] {
    std::vector<std::string> problems;
    return Quillmark::Desk::LoadDeskAssets(kAssets, problems).rockets;
  }();
  return rockets;
}

std::shared_ptr<Quillmark::PlanetsData> LoadChain() {
  engine::DataFile skyFile(kAssets / Quillmark::PlanetSkies::kFileName);
  auto skies = Quillmark::PlanetSkies::Load(skyFile);
  engine::DataFile file(kAssets / Quillmark::PlanetsData::kFileName);
  auto planets = Quillmark::PlanetsData::Load(file);
  planets->skies = skies;
  Quillmark::PlanetsData::Check(*planets, *Rockets(), *skies, Quillmark::RocketsData::kPlanetChainLength,
                                Quillmark::InputManager::dummyPlanetCount, file);
  return planets;
}

void BM_PlanetChainAndThreePlanets(benchmark::State& state) {
  Rockets();
  for (auto _ : state) {
    auto chain = LoadChain();
    engine::World world;
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(app::templates::BuildPlanet(world, chain->At(i), nullptr));
  }
}
BENCHMARK(BM_PlanetChainAndThreePlanets)->Unit(benchmark::kMillisecond);

void BM_OrbitAndFadeFrame(benchmark::State& state) {
  engine::World world;
  engine::World::SetCurrent(&world);
  auto* managers = world.CreateObject("Managers")->AddComponent<Quillmark::InstanceManager::Managers>();
  app::LevelSceneSettings settings;
  settings.planets = LoadChain();
  engine::DataFile skillFile(kAssets / Quillmark::SkillDataSO::kFileName);
  settings.skills = Quillmark::SkillDataSO::Load(skillFile);
  const app::level::LevelPlanets planets = app::level::BuildPlanetsSection(world, settings);
  managers->planetManager = planets.planetManager;
  world.Tick(1.0 / 30.0);
  Quillmark::Planet* target = planets.planetManager->TargetPlanet.Get();
  const glm::vec3 centre = target->transform().position();

  auto* rocket = world.CreateObject("Rocket");
  rocket->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* hull = world.CreateObject("Hull", &rocket->transform());
  hull->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  hull->AddComponent<engine::MeshRenderer>()->mesh = engine::meshes::Box({1.0f, 4.0f, 1.0f});
  auto* rc = rocket->AddComponent<Quillmark::RocketController>();
  auto* lander = rocket->AddComponent<Quillmark::RocketLander>();
  const glm::vec3 below = centre + glm::vec3(12.0f, -8.0f, 0.0f);
  auto restart = [&] {
    rocket->transform().SetPosition(below);
    Quillmark::Core::EventManager::OnRocketStartLanding.Raise(target, rc);
  };
  restart();
  for (auto _ : state) {
    world.Tick(1.0 / 30.0);
    if (lander->phase != Quillmark::RocketLander::Phase::Orbiting) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
  for (auto& go : world.objects()) world.Destroy(go.get());
  world.Tick(0.0);
  engine::World::SetCurrent(nullptr);
}
BENCHMARK(BM_OrbitAndFadeFrame)->Unit(benchmark::kMicrosecond);

// A landing level as `rocket --headless --seed 1` plays it on a fresh save (the landing
// scenario's flight): every rocket cell at the cap, lift-off, a slight lean left for 2 s, then
// hands off until the rocket has landed on planet 1 and the new planet is announced. The game's
// own set-up builds the scenes (the store committed at the end of every frame that changed it,
// the whole level with its UI); the set-up and the frames before lift-off are untimed.
void BM_LandingLevelHeadless(benchmark::State& state) {
  constexpr double kFrame = 1.0 / 30.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::ResetProcessState();
    testing_support::TempDir saves;
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.seedGiven = true;
    options.saveDir = saves.path().string();
    options.ads = "finish";
    auto game = std::make_unique<app::Game>(options);
    std::string error;
    if (!game->Setup(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    engine::World& w = game->world();
    for (int i = 0; i < 3; ++i) w.Tick(kFrame);
    game->probes().RunAction(w, "DemoController.FillRocket");
    for (int i = 0; i < 2; ++i) w.Tick(kFrame);
    bool discovered = false;
    Quillmark::Core::Subscription heard =
        Quillmark::Core::EventManager::OnNewPlanetDiscovered.Listen([&](int) { discovered = true; });
    game->probes().RunAction(w, "Raise.OnLiftOff");
    // Pointer positions in the reference portrait (1080 x 1920), y from the top, as scripts give them.
    const glm::vec2 screen(w.screenSize);
    auto at = [&](float x, float y) { return glm::vec2(x / 1080.0f * screen.x, screen.y - y / 1920.0f * screen.y); };
    int frame = 0;
    state.ResumeTiming();
    for (; frame < 30 * 120 && !discovered; ++frame) {
      if (frame >= 2 && frame <= 62) {
        const float t = static_cast<float>(frame - 2) / 60.0f;
        w.input.FeedPointer(at(540.0f - 40.0f * t, 900.0f), frame < 62);
      }
      w.Tick(kFrame);
    }
    state.PauseTiming();
    if (!discovered) state.SkipWithError("the rocket never landed");
    frames = frame;
    heard = {};
    game.reset();
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());  // lets go of the save folder
    testing_support::ResetProcessState();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LandingLevelHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
