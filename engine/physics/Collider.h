#pragma once
// Base of the sphere and box colliders: a shape on its object's layer, solid or a trigger. A
// collider registers with its world's PhysicsSystem when it wakes (creating the system the first
// time); the system keeps only a Ref, so a destroyed collider simply drops out.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;
struct RaycastHit;

class Collider : public Component {
 public:
  glm::vec3 center{0.0f};  // in the object's local space, scaled and rotated with it
  bool isTrigger = false;

  // The object's layer (0..31); an out-of-range layer is logged once and read as 0.
  int layer() const;
  // The nearest enabled Rigidbody on this object or up its parents, or nullptr. Kept until the
  // world's hierarchy next changes.
  Rigidbody* attachedRigidbody() const;
  // The shape placed by the object's current world transform.
  WorldShape worldShape() const { return ComputeWorldShape(); }
  Aabb bounds() const { return BoundsOf(ComputeWorldShape()); }
  bool Overlaps(const Collider& other) const;
  // This collider alone; `direction` need not be unit length.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit);

  // The size fields as one value (radius, or edge lengths), so the physics step can tell when a
  // shape changed without working it out again.
  virtual glm::vec3 SizeKey() const = 0;

  // Registration happens here, so shapes derive from SphereCollider or BoxCollider, not Awake.
  void Awake() final;

 protected:
  virtual WorldShape ComputeWorldShape() const = 0;

  // Negative sizes are bad data: logged once per collider, then read as their magnitude.
  float CheckedSize(float v, const char* what) const;

 private:
  friend class PhysicsSystem;
  uint64_t physicsId_ = 0;  // registration order, for deterministic pair keys
  mutable Ref<Rigidbody> body_;
  mutable uint64_t bodyVersion_ = 0;  // World::structureVersion when body_ was found
  // Where the physics step last saw this collider's centre, to sweep from; not valid after it
  // was switched off or its body asked for a fresh start.
  glm::vec3 sweepFrom_{0.0f};
  bool sweepValid_ = false;
  mutable bool warnedLayer_ = false;
  mutable bool warnedSize_ = false;
};

}  // namespace engine
