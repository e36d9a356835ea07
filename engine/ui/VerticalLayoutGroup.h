#pragma once
// Stacks the active children of its object top to bottom, every layout pass, so lists (shop
// rows, level results) can be built by adding children. Children are pinned to the top-left of
// the group; their anchoredPosition (and, when controlled, their size) is the group's to set.
// Lives on the list's UI object.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine {

enum class LayoutAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct LayoutPadding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class VerticalLayoutGroup : public UiBehaviour {
 public:
  VerticalLayoutGroup() : UiBehaviour(UiKind::Layout) {}

  LayoutPadding padding;
  float spacing = 0.0f;
  LayoutAlign childAlignment = LayoutAlign::UpperLeft;
  bool controlChildWidth = false;   // children take the inner width
  bool controlChildHeight = false;  // children share the inner height evenly
  // Grows or shrinks the group's own height to its children (scroll view content); not with
  // controlChildHeight, where the height is what the children share.
  bool fitHeightToChildren = false;

  // Positions the children for the group's current size.
  void Arrange();
  // Padding plus the children's heights and spacing, in the group's units.
  float ContentHeight() const;
};

}  // namespace engine
