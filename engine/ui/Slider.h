#pragma once
// A value between min and max set by pressing or dragging along the slider's rectangle. Grabbing
// the handle keeps the grab point under the finger; pressing the track jumps there. The slider
// places its handle and fill rectangles every layout pass. Lives on a UI object whose children
// hold the fill and handle.
#include "engine/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public PointerTarget {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  Slider() : PointerTarget(UiKind::Slider) {}

  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Ref<RectTransform> handle;  // its anchors are moved to the value
  Ref<RectTransform> fill;    // stretched from the start to the value
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [minValue, maxValue]; raises onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + n * (maxValue - minValue)); }
  bool IsInteractable() const;

  // Places the handle and fill for the current value.
  void UpdateVisuals();

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool ClaimsDrag() const override { return true; }

 private:
  float Clamp(float v) const;
  void SetFromPointer(glm::vec2 position);
  int axis() const { return direction == Direction::LeftToRight ? 0 : 1; }

  float value_ = 0.0f;
  glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
