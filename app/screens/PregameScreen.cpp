/*
 * Builds a hidden screen with one button that forwards its tap to PregameUI. The component is
 * added without wiring, so it can come before the button.
 */
#include "app/screens/PregameScreen.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/RootScreen.h"
#include "core/ui/PregameUI.h"
#include "engine/World.h"

namespace app::screens {

Quillmark::PregameUI* BuildPregameScreen(engine::World& w, engine::GameObject* uiRoot) {
  engine::GameObject* go = RootScreenObject(w, kPregameScreen, uiRoot, false);
  auto* screen = go->AddComponent<Quillmark::PregameUI>();
  engine::Button* tap =
      ui::Button(w, "TapToPlay", go, {.anchor = {0.5f, 0.0f}, .size = {620, 180}, .position = {0, 420}}, "TAP TO PLAY",
                 style::kGo, 80.0f);
  engine::Ref<Quillmark::PregameUI> ref(screen);
  // The handle is captured by value, since the local goes away when the builder returns.
  tap->onClick.Add(
      [ref] {
        if (ref) ref->TapToPlaySkip();
      },
      screen);
  return screen;
}

}  // namespace app::screens
