#pragma once
// The root screen of the Pregame state: the "TAP TO PLAY" button. Nothing broadcasts Pregame in
// the game, so it stays off unless something turns it on.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class PregameUI;
}

namespace app::screens {

inline constexpr const char* kPregameScreen = "PregameScreen";

Quillmark::PregameUI* BuildPregameScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
