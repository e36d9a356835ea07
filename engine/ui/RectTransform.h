#pragma once
// The UI placement of an object, next to its Transform: anchors in the parent's rectangle, a
// pivot, a size and an offset, all in reference units. The Transform's localScale scales the
// element about its pivot and its z rotation spins it on screen; its localPosition is not used.
// Sibling order is the Transform's child order: later siblings draw on top.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class RectTransform : public UiBehaviour {
 public:
  RectTransform() : UiBehaviour(UiKind::Rect) {}

  // (0,0) is the parent's bottom left, (1,1) its top right.
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  // Size beyond the stretch of the anchors (the whole size when both anchors meet).
  glm::vec2 sizeDelta{100.0f};
  // The pivot's offset from the anchor point (the pivot-weighted point between the anchors).
  glm::vec2 anchoredPosition{0.0f};

  enum class Axis { Horizontal, Vertical };

  // The element's size in its own units.
  glm::vec2 rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Edge offsets from the anchor corners (bottom-left, top-right), as the element sits now.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void SetOffsets(glm::vec2 offsetMinValue, glm::vec2 offsetMaxValue);
  // Anchors to the parent's corners with no offsets: fills the parent.
  void Stretch();

  // Where the element is on screen (input coordinates), from the canvas down the parent chain.
  UiFrame ComputeFrame() const;
  UiRect ScreenRect() const { return ComputeFrame().ScreenRect(); }

  // The frame of any object under a canvas; an object without a RectTransform fills its parent.
  static UiFrame FrameOf(const Transform& t);
  // One step down the chain: the frame of an element given its parent's frame.
  static UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rt, const Transform& t);
  // The size of an element inside a parent rectangle of the given size.
  glm::vec2 SizeIn(glm::vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
};

}  // namespace engine
