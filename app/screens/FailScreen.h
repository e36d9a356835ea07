#pragma once
// The root screen of the Fail state: FailUI with a dim, the header "FailHeader" ("LEVEL
// FAILED", sliding in from the left and out to the right) and "RetryButton", which starts the
// level again. Layout in reference units (1080 x 1920 portrait); the header's positions are
// anchored to the top of the screen.
#include "engine/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark::Economy {
class FailUI;
}

namespace app::screens {

inline constexpr const char* kFailScreen = "FailScreen";

engine::Ref<Quillmark::Economy::FailUI> BuildFailScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
