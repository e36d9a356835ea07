#pragma once
// What the level's root screens share. Each root screen is a stretched child of the UI root with
// a canvas of its own: the switch its RootUIBase shows and hides it with as the game state
// changes. UIManager initializes the screens in child order, so they are built before it.
// Layout in reference units (1080 x 1920 portrait).
#include <string>

#include <glm/glm.hpp>

#include "core/GameState.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class RootUIBase;
}

namespace app::screens {

// A stretched screen under `uiRoot` with its own canvas, on or off from the start.
engine::GameObject* RootScreenObject(engine::World& w, const std::string& name, engine::GameObject* uiRoot, bool shown);
// A result screen until the economy's own lands: a dim and a headline, so state changes show.
Quillmark::RootUIBase* BuildResultStandIn(engine::World& w, engine::GameObject* uiRoot, const std::string& name,
                                          Quillmark::GameState state, const std::string& headline, glm::vec4 color);

}  // namespace app::screens
