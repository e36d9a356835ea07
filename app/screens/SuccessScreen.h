#pragma once
// The root screen of the Success state; a stand-in (a dim and "LEVEL COMPLETE!") until the
// economy's claim screen lands.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class RootUIBase;
}

namespace app::screens {

inline constexpr const char* kSuccessScreen = "SuccessScreen";

Quillmark::RootUIBase* BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
