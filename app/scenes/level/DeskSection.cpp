#include "app/scenes/level/DeskSection.h"

namespace app::level {

LevelDesk BuildDeskSection(engine::World&) { return {}; }

}  // namespace app::level
