#pragma once
// A side button that opens a panel (shop, planets, skills, rocket upgrade) and shows whether its
// panel is open: while open the button shows its pressed sprite, its holder (the button's parent)
// stands moved by `pressedStateOffset`, and the arrow stands in for the icon; closed, the default
// sprite, the rest position and the icon. The look follows the panel's own reports (a report that
// matches the current state changes nothing), never the tap itself, so the button and the panel
// cannot drift apart. A scene component on the button's object, living with it: it subscribes
// when created and unsubscribes when destroyed, so it hears its panel while it is hidden too.
// Subclasses name their panel's events in SignUpEvents.
#include <string>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark {
class PopupBase;
}

namespace Quillmark::Economy {

class TwoStateButton : public engine::Component {
 public:
  // Quick enough to read as the tap's own answer.
  static constexpr float kToggleSeconds = 0.1f;
  static constexpr float kShowSeconds = 0.1f;

  engine::Ref<engine::RectTransform> arrowRect;        // shown while the panel is open
  engine::Ref<engine::RectTransform> buttonImageRect;  // shown while it is closed
  glm::vec2 pressedStateOffset{0.0f};                  // how far the holder moves while open

  engine::Button* Button() const { return _button.Get(); }
  void SetButton(engine::Button* button) { _button = button; }

  // Shows (scale one) or hides (scale zero) the holder at its current rest place.
  void SetActive(bool value);
  bool IsActive() const { return isActive; }
  // Whether the button shows its panel as open.
  bool IsClicked() const { return isClicked; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void SignUpEvents() {}
  virtual void SignOutEvents() { subscriptions_.Clear(); }

  // The panel's report: toggles when the panel's state differs from the button's.
  void OnRocketUnlockCanvasVisualChangedHandler(PopupBase* popup);
  // Flips the look: sprites, the holder's place, the icon and the arrow.
  void OnClick();

  // Where subclasses keep their panel's subscriptions.
  Core::SubscriptionSet subscriptions_;

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;
  std::string _pressedSprite, _defaultSprite;
  engine::Ref<engine::RectTransform> _rectTransform;  // the holder
  glm::vec2 _targetPos{0.0f}, _defPos{0.0f};
  engine::TweenHandle _tween, _defaultRectTween, _targetRectTween;
  // The show and hide of SetActive, apart from the toggle's move: a toggle during a hide must
  // not leave the holder half shrunk.
  engine::TweenHandle _activeTween;
  engine::Ref<engine::RectTransform> _defaultRect, _targetRect;
  bool isActive = true;
  bool isClicked = false;
};

}  // namespace Quillmark::Economy
