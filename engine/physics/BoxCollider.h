#pragma once
// An oriented box collider: turns and scales with its object. A parent's non-uniform scale under
// a rotation would shear the box; the shear is ignored and the box keeps right angles.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 SizeKey() const override { return size; }
  glm::vec3 size{1.0f};  // full edge lengths in local units

 protected:
  WorldShape ComputeWorldShape() const override;
};

}  // namespace engine
