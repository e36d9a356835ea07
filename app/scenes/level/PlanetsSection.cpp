#include "app/scenes/level/PlanetsSection.h"

namespace app::level {

LevelPlanets BuildPlanetsSection(engine::World&) { return {}; }

}  // namespace app::level
