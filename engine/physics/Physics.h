#pragma once
// Scene queries against a world's colliders: ray casts and sphere overlaps, filtered by layer
// masks. Stateless; the colliders come from the world's PhysicsSystem (none yet: nothing hit).
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class World;
class Rigidbody;

struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // outward, at the point
  float distance = 0.0f;   // from the ray origin
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

class Physics {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

  // The nearest hit among enabled colliders on active objects (not queued for destruction) whose
  // layer bit is in layerMask.
  // A ray starting inside a collider does not hit that collider. Equal distances go to the
  // collider created first. A zero direction or a negative distance hits nothing.
  static bool Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                            bool hitTriggers = true);
  // A sphere of `radius` swept from `origin` along `direction`: the nearest collider it touches
  // within maxDistance. hit.distance is how far the sphere's centre went, hit.point the contact
  // on the collider, hit.normal the collider's outward normal there. Colliders the sphere
  // overlaps where it starts are not hit, as a ray starting inside one does not hit it. A zero
  // radius is a ray cast.
  static bool SphereCast(World& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                         float maxDistance, uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true);
  // Colliders sharing volume with the sphere, in creation order.
  static std::vector<Ref<Collider>> OverlapSphere(World& world, const glm::vec3& center, float radius,
                                                  uint32_t layerMask = kAllLayers, bool hitTriggers = true);
};

}  // namespace engine
