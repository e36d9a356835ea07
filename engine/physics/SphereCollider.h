#pragma once
// A sphere collider. Under non-uniform scale the sphere stays round: its radius follows the
// largest scale axis, which is what a designer scaling a ball by hand expects.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  glm::vec3 SizeKey() const override { return glm::vec3(radius, 0.0f, 0.0f); }
  float radius = 0.5f;  // in local units

 protected:
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
