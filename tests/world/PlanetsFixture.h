#pragma once
// Base of the planet tests: the shipped planet chain, skies and skills, and the level scene's
// planets section built by the game's own builder under a scene locator, with a stand-in for the
// world's sky. Saves are written before Build(), as a start-up finds them; the first frame
// spawns the planets. A rocket for the triggers is a RocketController on a root with a kinematic
// body and a sphere on a child, as the rocket's colliders sit on its parts.
#include <memory>

#include "app/scenes/level/LevelSceneSettings.h"
#include "app/scenes/level/PlanetsSection.h"
#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "flight/RocketController.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

class PlanetsFixture : public GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  PlanetsFixture() { assets = InstallShippedAssets(); }

  static void SavePlanets(int current, int target) {
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::currentPlanet, current);
    Quillmark::Core::SaveManager::SetInt(Quillmark::Core::SaveManager::targetPlanet, target);
  }

  void Build(int frames = 1) {
    auto* managersObject = world.CreateObject("Managers");
    managers = managersObject->AddComponent<Quillmark::InstanceManager::Managers>();
    worldSky = world.CreateObject("Sky")->AddComponent<engine::Sky>();
    app::LevelSceneSettings settings;
    settings.planets = assets.planets;
    settings.skills = assets.skills;
    planets = app::level::BuildPlanetsSection(world, settings);
    planets.planetManager->defaultSky = worldSky;
    managers->planetManager = planets.planetManager;
    for (int i = 0; i < frames; ++i) Frame();
  }

  void Frame(double dt = kFrame) {
    clock->Advance(dt);
    world.Tick(dt);
  }
  void Run(double seconds, double dt = kFrame) {
    for (double t = 0.0; t < seconds - 1e-9; t += dt) Frame(dt);
  }

  Quillmark::PlanetManager& manager() { return *planets.planetManager; }
  Quillmark::Planet& target() { return *manager().TargetPlanet; }
  Quillmark::Planet& current() { return *manager().CurrentPlanet; }
  const Quillmark::PlanetData& Record(int index) const { return assets.planets->At(index); }

  // A rocket whose collider is on a child, as its parts are; standing at `at`.
  Quillmark::RocketController* MakeRocket(glm::vec3 at, const char* name = "Rocket") {
    auto* root = world.CreateObject(name);
    root->transform().SetPosition(at);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* hull = world.CreateObject("Hull", &root->transform());
    hull->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    auto* looks = hull->AddComponent<engine::MeshRenderer>();
    looks->mesh = engine::meshes::Box({1.0f, 4.0f, 1.0f});
    return root->AddComponent<Quillmark::RocketController>();
  }

  Quillmark::GameAssets assets;
  engine::Ref<Quillmark::InstanceManager::Managers> managers;
  engine::Ref<engine::Sky> worldSky;
  app::level::LevelPlanets planets;
};
