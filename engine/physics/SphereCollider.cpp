/*
 * Builds the sphere's world shape from the transform; taking the absolute scale first lets a
 * mirrored axis of -3 count as 3.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const glm::vec3 s = glm::abs(t.lossyScale());
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.center = t.TransformPoint(center);
  shape.radius = CheckedSize(radius, "radius") * std::max({s.x, s.y, s.z});
  return shape;
}

}  // namespace engine
