#pragma once
// The root screen of the Fail state; a stand-in (a dim and "LEVEL FAILED") until the economy's
// fail screen lands.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class RootUIBase;
}

namespace app::screens {

inline constexpr const char* kFailScreen = "FailScreen";

Quillmark::RootUIBase* BuildFailScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
