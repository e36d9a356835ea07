#include "core/ui/PopupController.h"

#include "core/EventManager.h"
#include "core/ui/UiSound.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark {

void PopupController::Awake() {
  rectTransform_ = GetComponent<engine::RectTransform>();
  // Closed from the moment it exists, so an open asked for in the same frame already grows from
  // zero.
  transform().localScale = glm::vec3(0.0f);
}

void PopupController::SetCanvasEnabled(bool on) {
  if (engine::Canvas* c = enclosingCanvas.Get()) c->SetEnabled(on);
}

void PopupController::OpenPopup(bool isSound) {
  SetCanvasEnabled(true);
  scaleTween_.Kill();
  scaleTween_ = engine::Tweens(world()).Scale(transform(), kOpenScale, kTweenSeconds).SetEase(engine::Ease::OutExpo);
  if (isSound) PlayUiSound("settings_button", 0.3f);
}

void PopupController::ClosePopup(bool isSound) {
  if (isSound) PlayUiSound("close_buttons_2", 0.5f);
  scaleTween_.Kill();
  // The tween's target is this panel, so the completion never runs after the panel is gone.
  scaleTween_ = engine::Tweens(world())
                    .Scale(transform(), 0.0f, kTweenSeconds)
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([this] { OnCloseFinished(); });
}

void PopupController::OnCloseFinished() {
  SetCanvasEnabled(false);
  if (type == PopupType::Settings) Core::EventManager::OnSettingsPopupClosed.Raise();
}

}  // namespace Quillmark
