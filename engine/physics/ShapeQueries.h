#pragma once
// World-space collider shapes and the geometric tests between them and against rays. Plain
// value types, rebuilt from the transforms every time they are needed; nothing here is kept.
#include <glm/glm.hpp>

namespace engine {

// A sphere or an oriented box, already placed in the world.
struct WorldShape {
  enum class Kind { Sphere, Box };
  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};
  float radius = 0.0f;          // sphere
  glm::mat3 axes{1.0f};         // box: unit axes as columns
  glm::vec3 halfExtents{0.0f};  // box: half size along each axis
};

// Axis-aligned bounds, for cheap rejection before the exact tests.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool Intersects(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

Aabb BoundsOf(const WorldShape& s);

// True when the shapes share volume; shapes that only touch do not overlap.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

// True when `moving`, slid along `motion` to where it stands now (it started at its centre
// minus motion), shares volume with `still` at any point of the way. Turning along the way is
// not followed: the shape keeps its present orientation, which is plenty for one fixed step.
bool SweptOverlap(const WorldShape& moving, const glm::vec3& motion, const WorldShape& still);

// A sphere of `radius` moving from `origin` along unit `direction`: the distance at which it
// first touches the shape, within maxDistance. A sphere that overlaps the shape where it starts
// does not hit it, like a ray starting inside. `normal` points from the shape toward the sphere
// at the contact, `point` is the contact on the shape.
bool SphereCastShape(const WorldShape& s, const glm::vec3& origin, float radius, const glm::vec3& direction,
                     float maxDistance, float& distance, glm::vec3& point, glm::vec3& normal);

// Nearest entry of the ray (unit `direction`) into the shape within maxDistance. A ray that
// starts inside the shape does not hit it, so a body's own collider never blocks its rays.
bool RayShape(const WorldShape& s, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              float& distance, glm::vec3& normal);

}  // namespace engine
