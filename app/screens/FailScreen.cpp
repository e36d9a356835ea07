/*
 * Assembles the fail screen under the UI root, hidden at first, and returns its FailUI. The header
 * and button are built before the component, because the wiring step hands it both objects.
 */
#include "app/screens/FailScreen.h"

#include "app/kit/AddWired.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/RootScreen.h"
#include "economy/FailUI.h"
#include "engine/World.h"

namespace app::screens {

engine::Ref<Quillmark::Economy::FailUI> BuildFailScreen(engine::World& w, engine::GameObject* uiRoot) {
  engine::GameObject* go = RootScreenObject(w, kFailScreen, uiRoot, false);
  ui::Panel(w, "FailDim", go, {.stretch = true}, style::kDim);
  // The header moves along the top of the screen, so its positions are measured from there.
  engine::Image* header = ui::Panel(w, "FailHeader", go, {.anchor = {0.5f, 1.0f}, .size = {900, 260}},
                                    style::kCloseRed, 70.0f);
  ui::Text(w, "FailHeaderText", header->gameObject(), {.stretch = true}, "LEVEL FAILED", 110.0f);
  engine::Button* retry = ui::Button(w, "RetryButton", go, {.size = {560, 170}, .position = {0, -200}}, "RETRY",
                                     style::kGo, 84.0f);
  // The lambda captures by reference, so the header and button pointers must already be set when
  // AddWired runs it.
  auto* screen = AddWired<Quillmark::Economy::FailUI>(go, [&](Quillmark::Economy::FailUI& s) {
    s.header = header->gameObject();
    s.retryButton = retry->gameObject();
  });
  engine::Ref<Quillmark::Economy::FailUI> ref(screen);
  // The handler outlives this function, so it keeps its own copy of the handle and tests it on
  // each click; a tap does nothing once the screen is gone.
  retry->onClick.Add(
      [ref] {
        if (ref) ref->RetryButton();
      },
      screen);
  return screen;
}

}  // namespace app::screens
