/*
 * Maps a pointer position along one axis to a value, and the value back to handle and fill
 * anchors. Pointer input ends in SetValue, which notifies on a change, while UpdateVisuals only
 * re-clamps and places the rectangles without raising the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"

namespace engine {

float Slider::Clamp(float v) const {
  // The bounds may be reversed; a NaN or infinite value becomes the lower one.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  if (next == value_) return;
  // Stored before the event is raised, so a handler reading value() sees the new value.
  value_ = next;
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  return range == 0.0f ? 0.0f : std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

void Slider::UpdateVisuals() {
  value_ = Clamp(value_);  // min or max may have moved since the value was set
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* h = handle.Get()) {
    h->anchorMin[a] = n;
    h->anchorMax[a] = n;
  }
  if (RectTransform* f = fill.Get()) {
    f->anchorMin[a] = 0.0f;
    f->anchorMax[a] = n;
  }
}

void Slider::SetFromPointer(glm::vec2 position) {
  const UiRect r = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->ScreenRect()
                                                 : RectTransform::FrameOf(transform()).ScreenRect();
  const int a = axis();
  const float length = r.size()[a];
  if (length <= 0.0f) return;
  // For a rectangle starting at 100 with length 200, pointer 160 and grab offset 10 give (160 - 10
  // - 100) / 200 = 0.25.
  SetNormalizedValue(std::clamp((position[a] - grabOffset_[a] - r.min[a]) / length, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  // Cleared first, so an earlier handle grab can't shift a press on the track.
  grabOffset_ = glm::vec2(0.0f);
  if (RectTransform* h = handle.Get()) {
    const UiRect hr = h->ScreenRect();
    if (hr.Contains(e.position)) grabOffset_ = e.position - hr.center();
  }
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
