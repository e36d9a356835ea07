/*
 * Turns drags and normalized positions into vertical moves of the content's anchored position.
 * Viewport and content are measured afresh for each operation, in screen pixels with y up, and
 * nothing moves while either has no valid frame. MoveContent converts pixels to parent units, so
 * it must be given a valid Extent.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect::Extent ScrollRect::Measure() const {
  Extent e;
  RectTransform* c = content.Get();
  if (!c || !c->transform().parent()) return e;
  const UiFrame parent = RectTransform::FrameOf(*c->transform().parent());
  const UiFrame own = RectTransform::FrameOf(transform());
  // MoveContent divides by this scale, so zero counts as unmeasurable.
  if (!parent.valid || !own.valid || parent.scale.y == 0.0f) return e;
  e.view = own.ScreenRect();
  e.content = RectTransform::ChildFrame(parent, c, c->transform()).ScreenRect();
  e.pixelsPerUnit = parent.scale.y;
  e.valid = true;
  return e;
}

void ScrollRect::MoveContent(float pixels, const Extent& e) {
  if (pixels != 0.0f) content->anchoredPosition.y += pixels / e.pixelsPerUnit;
}

void ScrollRect::Clamp() {
  const Extent e = Measure();
  if (!e.valid) return;
  const float viewH = e.view.size().y, contentH = e.content.size().y;
  float shift = 0.0f;
  // With the viewport at 0 to 100, content at -150 to 80 gives shift 20, and content at 20 to 300
  // gives -20.
  if (contentH <= viewH || e.content.max.y < e.view.max.y) shift = e.view.max.y - e.content.max.y;
  else if (e.content.min.y > e.view.min.y) shift = e.view.min.y - e.content.min.y;
  MoveContent(shift, e);
}

float ScrollRect::verticalNormalizedPosition() const {
  const Extent e = Measure();
  if (!e.valid) return 1.0f;
  const float range = e.content.size().y - e.view.size().y;
  if (range <= 0.0f) return 1.0f;
  return std::clamp(1.0f - (e.content.max.y - e.view.max.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  const Extent e = Measure();
  if (!e.valid || !std::isfinite(n)) return;
  const float range = std::max(0.0f, e.content.size().y - e.view.size().y);
  const float wanted = (1.0f - std::clamp(n, 0.0f, 1.0f)) * range;  // how far the top is scrolled up
  // Moves by the difference from the current scroll, so repeating a call adds nothing.
  MoveContent(wanted - (e.content.max.y - e.view.max.y), e);
}

void ScrollRect::OnDrag(const PointerEvent& ev) {
  const Extent e = Measure();
  if (!e.valid) return;
  MoveContent(ev.delta.y, e);
  // Measures again, since the move has made `e.content` stale.
  Clamp();
}

}  // namespace engine
