/*
 * Builds the box's world shape from rotation and scale taken separately, so its axes stay at right
 * angles.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const glm::vec3 s = glm::abs(t.lossyScale());
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.center = t.TransformPoint(center);
  shape.axes = glm::mat3_cast(glm::normalize(t.rotation()));
  const glm::vec3 checked(CheckedSize(size.x, "size"), CheckedSize(size.y, "size"), CheckedSize(size.z, "size"));
  // Edge 2 under scale -3 gives half extent 3.
  shape.halfExtents = 0.5f * checked * s;
  return shape;
}

}  // namespace engine
