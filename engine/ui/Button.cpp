/*
 * Keeps two flags, pressed and hovered, up to date from pointer events and derives the events,
 * tint and sprite from them on demand. The flags follow the pointer even while the button is not
 * interactable; only the events are held back. Colours and sprites are worked out when asked for,
 * so a changed flag or canvas group needs no refresh.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

glm::vec4 Button::CurrentTint() const { return TintWhen(CanvasGroup::AllowsInteraction(*gameObject())); }

const std::string* Button::CurrentSprite() const { return SpriteWhen(CanvasGroup::AllowsInteraction(*gameObject())); }

glm::vec4 Button::TintWhen(bool groupsAllow) const {
  if (!(interactable && groupsAllow)) return disabledColor;
  // Needs both flags: sliding off while holding shows the normal look, and sliding back shows the
  // pressed one again.
  if (pressed_ && hovered_) return pressedColor;
  return normalColor;
}

const std::string* Button::SpriteWhen(bool groupsAllow) const {
  if (!(interactable && groupsAllow)) return disabledSprite.empty() ? nullptr : &disabledSprite;
  if (pressed_ && hovered_ && !pressedSprite.empty()) return &pressedSprite;
  return nullptr;
}

Image* Button::TintedImage() const {
  if (Image* img = targetGraphic.Get()) return img;
  return GetComponent<Image>();
}

void Button::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  if (IsInteractable()) onPointerEnter.Invoke();
}

void Button::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  if (IsInteractable()) onPointerExit.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  if (IsInteractable()) onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&, bool) {
  const bool was = pressed_;
  // Cleared before the event is raised, so a listener reading isPressed() already sees the button
  // released.
  pressed_ = false;
  if (was && IsInteractable()) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  // A button that comes back must not look held down from a press it never saw end.
  pressed_ = false;
  hovered_ = false;
}

}  // namespace engine
