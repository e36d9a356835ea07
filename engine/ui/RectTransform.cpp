/*
 * Resolves where UI elements sit by recursion: FrameOf climbs to the root canvas, then ChildFrame
 * applies one element per step on the way back. Nothing is cached, so each query walks the parent
 * chain and sees the current values. An invalid frame is handed down unchanged, which makes the
 * whole subtree invalid.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const RectTransform* rt, const Transform& t) {
  if (!parent.valid) return parent;
  const glm::vec2 scale(t.localScale.x, t.localScale.y);
  UiFrame f;
  f.valid = true;
  if (!rt) {  // a plain object fills its parent, scaled about the parent's own origin
    f.origin = parent.origin;
    f.scale = parent.scale * scale;
    f.local = parent.local;
    return f;
  }
  const glm::vec2 parentSize = parent.local.size();
  const glm::vec2 size = rt->SizeIn(parentSize);
  // With anchors 0 and 1, pivot 0.5 and a parent spanning 0 to 1000, the anchor point is 500.
  const glm::vec2 anchorPoint = parent.local.min + glm::mix(rt->anchorMin, rt->anchorMax, rt->pivot) * parentSize;
  f.origin = parent.ToScreen(anchorPoint + rt->anchoredPosition);
  f.scale = parent.scale * scale;
  // Laid out around the pivot, which becomes local (0,0); that is why localScale grows the element
  // about its pivot.
  f.local = {-rt->pivot * size, (glm::vec2(1.0f) - rt->pivot) * size};
  return f;
}

UiFrame RectTransform::FrameOf(const Transform& t) {
  const GameObject* go = t.gameObject();
  if (const Canvas* c = go->GetComponent<Canvas>(); c && c->IsRoot()) return c->RootFrame();
  if (!t.parent()) return {};
  return ChildFrame(FrameOf(*t.parent()), go->GetComponent<RectTransform>(), t);
}

UiFrame RectTransform::ComputeFrame() const { return FrameOf(transform()); }

glm::vec2 RectTransform::rect() const {
  const Transform& t = transform();
  if (const Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->IsRoot()) return c->RootFrame().local.size();
  const glm::vec2 parentSize = t.parent() ? FrameOf(*t.parent()).local.size() : glm::vec2(0.0f);
  return SizeIn(parentSize);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Transform& t = transform();
  const glm::vec2 parentSize = t.parent() ? FrameOf(*t.parent()).local.size() : glm::vec2(0.0f);
  const int i = axis == Axis::Horizontal ? 0 : 1;
  // SizeIn solved for sizeDelta: for size 300 in a parent of 1000 with anchors 0 and 1, it is
  // -700.
  sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize[i];
}

void RectTransform::SetOffsets(glm::vec2 offsetMinValue, glm::vec2 offsetMaxValue) {
  sizeDelta = offsetMaxValue - offsetMinValue;
  // Uses the sizeDelta just set, so the order matters. Offsets 10 and -10 with pivot 0.5 give
  // sizeDelta -20 and position 0.
  anchoredPosition = offsetMinValue + sizeDelta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
}

}  // namespace engine
