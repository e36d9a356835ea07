#pragma once
// An axis-aligned box in world or mesh space: what a renderer covers, what a planet's size is
// read from. A plain value.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }
  void Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The box around this one's eight corners after `m`: tight for rotations, never too small.
  Bounds Transformed(const glm::mat4& m) const;
};

inline Bounds Bounds::Transformed(const glm::mat4& m) const {
  const glm::vec3 first(m * glm::vec4(min, 1.0f));
  Bounds out{first, first};
  for (int i = 1; i < 8; ++i) {
    const glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
    out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
  }
  return out;
}

}  // namespace engine
