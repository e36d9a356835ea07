/*
 * Provides the common base for root screens, a stretched object with its own canvas, and a simple
 * result screen made on top of it.
 */
#include "app/screens/RootScreen.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/ui/RootUIBase.h"
#include "engine/World.h"

namespace app::screens {

engine::GameObject* RootScreenObject(engine::World& w, const std::string& name, engine::GameObject* uiRoot,
                                     bool shown) {
  engine::GameObject* go = ui::Rect(w, name, uiRoot, {.stretch = true});
  // Only the canvas is switched off, not the object, so a hidden screen's object stays active.
  go->AddComponent<engine::Canvas>()->SetEnabled(shown);
  return go;
}

Quillmark::RootUIBase* BuildResultStandIn(engine::World& w, engine::GameObject* uiRoot, const std::string& name,
                                          Quillmark::GameState state, const std::string& headline, glm::vec4 color) {
  engine::GameObject* go = RootScreenObject(w, name, uiRoot, false);
  auto* screen = go->AddComponent<Quillmark::RootUIBase>();
  // Set after the component is added, so the state must be in place before UIManager initializes
  // the screens.
  screen->gameState = state;
  ui::Panel(w, name + "Dim", go, {.stretch = true}, style::kDim);
  ui::Text(w, name + "Title", go, {.size = {1040, 200}, .position = {0, 560}}, headline, 92.0f, color);
  return screen;
}

}  // namespace app::screens
