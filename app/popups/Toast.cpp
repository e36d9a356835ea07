#include "app/popups/Toast.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/ui/PopupMessage.h"
#include "engine/World.h"

namespace app::popups {

Quillmark::PopupMessage* BuildToast(engine::World& w) {
  engine::GameObject* canvasObject = w.CreateObject("MessageCanvas");
  canvasObject->AddComponent<engine::Canvas>()->sortOrder = style::kToastSortOrder;
  // Home: a little above the middle of the screen, clear of the counters and of the desk. The
  // position is set before the toast is added, since the toast takes it as its home once.
  engine::Label* label = ui::Text(w, "PopupMessage", canvasObject, {.size = {1000, 220}, .position = {0, 260}}, "",
                                  68.0f, style::kToastYellow);
  label->outlineWidth = 6.0f;
  label->transform().localScale = glm::vec3(0.0f);
  auto* toast = label->gameObject()->AddComponent<Quillmark::PopupMessage>();
  toast->messageTxt = label;
  return toast;
}

}  // namespace app::popups
