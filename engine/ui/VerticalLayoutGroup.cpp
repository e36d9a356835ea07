/*
 * Stacks the active children from top to bottom by rewriting their anchors, sizes and positions.
 * Arrange first fixes child sizes, then the group's own height, then the positions, as each step
 * reads the one before.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  // Inactive children and those without a RectTransform take neither room nor spacing.
  for (Transform* c : t.children())
    if (c->gameObject()->activeSelf())
      if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

// Alignments run row by row, three to a row: index 5 gives column 1.0 and row 0.5.
float Column(LayoutAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float Row(LayoutAlign a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

float VerticalLayoutGroup::ContentHeight() const {
  const auto kids = LaidOutChildren(transform());
  const RectTransform* own = GetComponent<RectTransform>();
  const glm::vec2 size = own ? own->rect() : glm::vec2(0.0f);
  float h = padding.top + padding.bottom;
  // Spacing goes only between children: three of height 30 with spacing 5 and padding 10 at both
  // ends give 120.
  for (size_t i = 0; i < kids.size(); ++i) h += kids[i]->SizeIn(size).y + (i > 0 ? spacing : 0.0f);
  return h;
}

void VerticalLayoutGroup::Arrange() {
  RectTransform* own = GetComponent<RectTransform>();
  if (!own) return;
  const auto kids = LaidOutChildren(transform());
  const glm::vec2 before = own->rect();
  const float innerW = before.x - padding.left - padding.right;
  // Children are pinned to the group's top-left corner, so their size no longer follows the
  // group's and the stack depends on their sizes alone.
  for (RectTransform* k : kids) {
    // Must precede the anchor change, which would lose a stretched size.
    k->sizeDelta = k->SizeIn(before);  // a stretched child keeps the size it had
    k->anchorMin = glm::vec2(0.0f, 1.0f);
    k->anchorMax = glm::vec2(0.0f, 1.0f);
    if (controlChildWidth) k->sizeDelta.x = std::max(0.0f, innerW);
  }
  // Skipped when the group sets child heights, as each would then depend on the other.
  if (fitHeightToChildren && !controlChildHeight)
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, ContentHeight());
  const float innerH = own->rect().y - padding.top - padding.bottom;
  const float gaps = kids.empty() ? 0.0f : spacing * static_cast<float>(kids.size() - 1);
  if (controlChildHeight && !kids.empty()) {
    // Inner height 200 with spacing 10 and three children gives 60 each.
    const float shared = std::max(0.0f, (innerH - gaps) / static_cast<float>(kids.size()));
    for (RectTransform* k : kids) k->sizeDelta.y = shared;
  }
  float stack = gaps;
  for (RectTransform* k : kids) stack += k->sizeDelta.y;
  float y = padding.top + (innerH - stack) * Row(childAlignment);
  for (RectTransform* k : kids) {
    const glm::vec2 s = k->sizeDelta;
    const float x = padding.left + (innerW - s.x) * Column(childAlignment);
    // Negative because y points up from the top anchor: height 40, pivot 0.5 and y 10 give -30.
    k->anchoredPosition = glm::vec2(x + k->pivot.x * s.x, -(y + (1.0f - k->pivot.y) * s.y));
    y += s.y + spacing;
  }
}

}  // namespace engine
