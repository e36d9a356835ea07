#include "app/scenes/level/PlanetsSection.h"

#include "app/scenes/level/LevelSceneSettings.h"
#include "app/templates/IdleRocketLiftOffTemplate.h"
#include "app/templates/PlanetTemplate.h"
#include "app/templates/RocketTemplate.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace app::level {

namespace {

engine::Sky* WorkingSky(engine::World& w, const char* name) {
  auto* sky = w.CreateObject(name)->AddComponent<engine::Sky>();
  sky->SetEnabled(false);  // the manager switches on the one it draws
  return sky;
}

// The idle planet's rocket model: the rocket template of a catalogue entry, as the rocket manager
// builds the player's. Without the rocket catalogue there is no model.
Quillmark::Planet::IdleRocketTemplate IdleRocketTemplate(const LevelSceneSettings& settings) {
  if (!settings.desk.rockets) return {};
  return [rockets = settings.desk.rockets, build = templates::RocketTemplate(settings.desk, settings.flight)](
             engine::World& w, int rocketDataIndex) -> Quillmark::RocketController* {
    const Quillmark::RocketsData::RocketData* entry = rockets->At(rocketDataIndex);
    return entry ? build(w, *entry) : nullptr;
  };
}

}  // namespace

LevelPlanets BuildPlanetsSection(engine::World& w, const LevelSceneSettings& settings) {
  LevelPlanets made;
  // Each planet's place is an object at the scene's root: the target's is moved sideways and up
  // (z stays 0, where the rocket flies and the lander's exit test reads x and y).
  engine::GameObject* current = w.CreateObject("CurrentPlanetParent");
  current->transform().localPosition = {0.0f, kPadFootY, 0.0f};
  made.currentPlanetParent = current;
  made.targetPlanetParent = w.CreateObject("TargetPlanetParent");
  engine::GameObject* pool = w.CreateObject("PlanetPool");
  // The idle planet's copy stands far to the side, alone in the planets panel's camera and out
  // of the desk camera's view.
  pool->transform().localPosition = kPlanetPoolPlace;
  made.poolParent = pool;
  made.currentPlanetSkybox = WorkingSky(w, "CurrentPlanetSky");
  made.targetPlanetSkybox = WorkingSky(w, "TargetPlanetSky");

  // Built switched off: the manager picks its templates when it wakes, once wired.
  engine::GameObject* go = w.CreateObject("PlanetManager");
  go->SetActive(false);
  auto* manager = go->AddComponent<Quillmark::PlanetManager>();
  made.planetManager = manager;
  manager->planetsData = settings.planets;
  manager->skillDataSo = settings.skills;
  manager->currentPlanetParent = made.currentPlanetParent;
  manager->targetPlanetParent = made.targetPlanetParent;
  manager->poolParent = made.poolParent;
  manager->currentPlanetSkybox = made.currentPlanetSkybox;
  manager->targetPlanetSkybox = made.targetPlanetSkybox;
  // Under the pad (and in the pool, its copy) the planet's top meets the pad's foot; ahead of the
  // rocket its centre is at the target height. The one under the pad is drawn no larger than
  // kMaxRadiusUnderPad: a bigger ball bulges toward the camera and hides the desk's bottom row.
  manager->planetBuilder = [currentRef = made.currentPlanetParent, poolRef = made.poolParent,
                            idleRocket = IdleRocketTemplate(settings)](
                               engine::World& world, const Quillmark::PlanetData& record, engine::Transform* parent) {
    const bool underThePad = parent && currentRef && parent == &currentRef->transform();
    const bool inThePool = parent && poolRef && parent == &poolRef->transform();
    Quillmark::Planet* planet = nullptr;
    float radius = record.look.radius;
    if (underThePad && radius > kMaxRadiusUnderPad) {
      Quillmark::PlanetData shown = record;  // the whole planet smaller: body, ring, spheres and spawn point
      shown.look.radius = radius = kMaxRadiusUnderPad;
      planet = templates::BuildPlanet(world, shown, parent);
    } else {
      planet = templates::BuildPlanet(world, record, parent);
    }
    planet->idleRocketTemplate = idleRocket;
    planet->idleRocketLiftOffTemplate = templates::BuildIdleRocketLiftOff;
    if (underThePad || inThePool) planet->transform().localPosition = {0.0f, -radius, 0.0f};
    return planet;
  };
  go->SetActive(true);
  return made;
}

}  // namespace app::level
