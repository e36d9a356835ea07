#pragma once
// A vertical scroll view: its own rectangle is the viewport, and everything below it is clipped
// to that rectangle. Dragging moves the content with the finger, clamped so the content never
// leaves a gap at the top or bottom (content shorter than the viewport stays top-aligned).
// Lives on the viewport object; `content` is a child holding the rows.
#include "engine/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public PointerTarget {
 public:
  ScrollRect() : PointerTarget(UiKind::Scroll) {}

  Ref<RectTransform> content;

  // 1 shows the top of the content, 0 the bottom; 1 when nothing can scroll.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  // Pulls the content back inside the scroll range.
  void Clamp();

  void OnDrag(const PointerEvent& e) override;
  bool ClaimsDrag() const override { return true; }

 private:
  struct Extent {
    UiRect view, content;
    float pixelsPerUnit = 1.0f;  // of the content's parent, for turning pixels into offsets
    bool valid = false;
  };
  Extent Measure() const;
  void MoveContent(float pixels, const Extent& e);
};

}  // namespace engine
