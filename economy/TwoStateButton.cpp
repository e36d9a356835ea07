/*
 * Works by swapping pairs: sprites, holder positions, and the icon and arrow rects. Each toggle
 * applies one side of every pair and then swaps it, so the same code serves opening and closing.
 * Awake fills the pairs for the closed look, and panel reports reach OnClick only when they differ
 * from isClicked.
 */
#include "economy/TwoStateButton.h"

#include <utility>

#include "core/ui/PopupBase.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

void TwoStateButton::Awake() {
  if (engine::Transform* parent = transform().parent())
    _rectTransform = parent->gameObject()->GetComponent<engine::RectTransform>();
  if (_rectTransform) _defPos = _rectTransform->anchoredPosition;
  _targetPos = _defPos + pressedStateOffset;
  // A button given through SetButton before this point is kept.
  if (!_button) _button = GetComponent<engine::Button>();
  _image = GetComponent<engine::Image>();
  if (_button) _pressedSprite = _button->pressedSprite;
  if (_image) _defaultSprite = _image->sprite;
  _defaultRect = buttonImageRect;
  _targetRect = arrowRect;
  // Subscribing comes last, so the first report finds every pair filled.
  SignUpEvents();
}

void TwoStateButton::OnDestroy() { SignOutEvents(); }

void TwoStateButton::OnRocketUnlockCanvasVisualChangedHandler(PopupBase* popup) {
  // A panel gone missing counts as closed.
  const bool open = popup && popup->IsOpen();
  if (open != isClicked) OnClick();
}

void TwoStateButton::OnClick() {
  isClicked = !isClicked;

  // After the swap `_defaultSprite` is the one to show now: on the first toggle the image gets the
  // pressed sprite and the button's pressed look becomes the default one.
  std::swap(_pressedSprite, _defaultSprite);
  if (engine::Button* button = _button.Get()) {
    button->pressedSprite = _pressedSprite;
    button->disabledSprite.clear();
  }
  if (engine::Image* image = _image.Get()) image->sprite = _defaultSprite;

  engine::TweenSystem& tweens = engine::Tweens(world());
  _tween.Kill();
  if (engine::RectTransform* holder = _rectTransform.Get()) {
    // The tween's callbacks hold this handle instead of the raw pointer, so a holder destroyed
    // during the move is skipped.
    engine::Ref<engine::RectTransform> ref(holder);
    _tween = tweens
                 .AnchoredPosition([ref] { return ref ? ref->anchoredPosition : glm::vec2(0.0f); },
                                   [ref](glm::vec2 v) {
                                     if (ref) ref->anchoredPosition = v;
                                   },
                                   _targetPos, kToggleSeconds)
                 .SetTarget(holder);
  }
  // `_defPos` is now where the holder is heading and `_targetPos` where the next toggle sends it.
  // With rest (0, 0) and offset (20, 0), opening leaves `_defPos` at (20, 0).
  std::swap(_targetPos, _defPos);

  _defaultRectTween.Kill();
  _targetRectTween.Kill();
  if (engine::RectTransform* r = _defaultRect.Get())
    _defaultRectTween = tweens.Scale(r->transform(), 0.0f, kToggleSeconds);
  if (engine::RectTransform* r = _targetRect.Get())
    _targetRectTween = tweens.Scale(r->transform(), 1.0f, kToggleSeconds);
  std::swap(_defaultRect, _targetRect);
}

void TwoStateButton::SetActive(bool value) {
  _tween.Kill();
  _activeTween.Kill();
  isActive = value;
  engine::RectTransform* holder = _rectTransform.Get();
  if (!holder) return;
  // The killed move may have stopped halfway, so the holder jumps to the place it was heading for,
  // pressed or at rest.
  holder->anchoredPosition = _defPos;
  _activeTween = engine::Tweens(world()).Scale(holder->transform(), value ? 1.0f : 0.0f, kShowSeconds);
}

}  // namespace Quillmark::Economy
