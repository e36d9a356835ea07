#pragma once
// The level's section for the merge desk: the desk and its cells, the input manager and the
// rocket manager (whose rocket stands on the pad from the first frame). Empty without the desk's
// assets.
#include "desk/DeskBuilder.h"

namespace engine {
class World;
}
namespace app {
struct LevelSceneSettings;
}

namespace app::level {

struct LevelDesk {
  Quillmark::Desk::DeskSceneObjects objects;
};

LevelDesk BuildDeskSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
