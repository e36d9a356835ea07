#pragma once
// Opens and closes a popup panel with a scale animation: open grows it to 0.8 and shows its
// canvas, close shrinks it to zero and hides the canvas once the shrink has finished (the settings
// popup then reports OnSettingsPopupClosed, which saves the toggles). Each call first kills the
// running tween, so opening during a close grows again from the current scale and the popup ends
// open. A scene component on the panel's object, living with it.
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark {

enum class PopupType : int { Settings = 0, Ordinary = 1 };

class PopupController : public engine::Component {
 public:
  static constexpr float kOpenScale = 0.8f;
  static constexpr float kTweenSeconds = 0.4f;

  PopupType type = PopupType::Ordinary;
  // The canvas shown while the popup is open or animating (set by the builder).
  engine::Ref<engine::Canvas> enclosingCanvas;

  // Takes the panel's rect and starts it closed (scale zero).
  void Awake() override;

  // Shows the canvas and grows the panel; isSound plays settings_button.
  void OpenPopup(bool isSound);
  // isSound plays close_buttons_2 at once; shrinks the panel, then hides the canvas.
  void ClosePopup(bool isSound);

  bool IsAnimating() const { return scaleTween_.IsActive(); }
  engine::RectTransform* rectTransform() const { return rectTransform_.Get(); }

 private:
  void SetCanvasEnabled(bool on);
  void OnCloseFinished();

  engine::Ref<engine::RectTransform> rectTransform_;
  engine::TweenHandle scaleTween_;
};

}  // namespace Quillmark
