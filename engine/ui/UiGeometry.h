#pragma once
// Rectangles and placement frames the UI computes with. Everything here is in input coordinates:
// window pixels, origin at the bottom left, y up (the draw list flips to top-left at the end).
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct UiRect {
  glm::vec2 min{0.0f}, max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Half-open, so two touching buttons never both take a press on their shared edge.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  UiRect Intersect(const UiRect& o) const {
    UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
};

// Where an element's local units land on screen: a pixel = origin + local * scale. `local` is the
// element's own rectangle in its units (the pivot sits at local 0,0). An invalid frame means the
// element is not under a drawable canvas (no canvas, or a world canvas behind the camera).
struct UiFrame {
  glm::vec2 origin{0.0f};
  glm::vec2 scale{1.0f};
  UiRect local;
  bool valid = false;

  glm::vec2 ToScreen(glm::vec2 localPoint) const { return origin + localPoint * scale; }
  UiRect ScreenRect() const {
    const glm::vec2 a = ToScreen(local.min), b = ToScreen(local.max);
    return {glm::min(a, b), glm::max(a, b)};
  }
};

}  // namespace engine
