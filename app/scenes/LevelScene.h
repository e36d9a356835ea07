#pragma once
// The level scene (build index 2, after the boot and publisher scenes), rebuilt from scratch at
// every load. It is built in sections, each a builder of its own under app/scenes/level/ that
// returns the handles it made: the world, the desk, the flight, the planets, the UI and the
// managers, in that order. This builder calls them and wires the references between them;
// docs/scenes.md lists every section's objects in order.
#include "app/scenes/level/CollectablesSection.h"
#include "app/scenes/level/DeskSection.h"
#include "app/scenes/level/FlightSection.h"
#include "app/scenes/level/LevelSceneSettings.h"
#include "app/scenes/level/ManagersSection.h"
#include "app/scenes/level/PlanetsSection.h"
#include "app/scenes/level/UiSection.h"
#include "app/scenes/level/WorldSection.h"

namespace engine {
class World;
}

namespace app {

struct LevelScene {
  level::LevelWorld world;
  level::LevelDesk desk;
  level::LevelFlight flight;
  level::LevelPlanets planets;
  level::LevelUi ui;
  level::LevelManagers managers;
  level::LevelCollectables collectables;
};

LevelScene BuildLevelScene(engine::World& world, const LevelSceneSettings& settings);

}  // namespace app
