/*
 * Runs scene queries by walking the colliders of the world's PhysicsSystem one by one. Each
 * candidate passes the Eligible filter before its shape is worked out, then goes to its own ray
 * test or to the shape functions. The system is looked up but never created here, so a query on a
 * world without one returns empty-handed. The walk follows creation order, which the tie rules
 * rest on.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// layer() has already turned an out-of-range layer into 0, so such a collider answers to mask bit
// 0. A collider on layer 3 has bit 8 and passes a mask of 12 (8 + 4).
bool Eligible(const Collider& c, uint32_t layerMask, bool hitTriggers) {
  // A collider whose object is queued for destruction is already gone as far as the game is
  // concerned: a collected pickup must not block the next ray of the same frame.
  return c.isActiveAndEnabled() && !c.destroyQueued() && (hitTriggers || !c.isTrigger) &&
         (layerMask & Physics::LayerBit(c.layer()));
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  PhysicsSystem* system = world.GetSystem<PhysicsSystem>();
  if (!system) return hits;
  // Collider::Raycast normalises the direction, so distances are in world units and comparable:
  // direction (0, 0, 5) with maxDistance 10 reaches 10 units, not 50.
  system->ForEachCollider([&](Collider& c) {
    RaycastHit h;
    if (Eligible(c, layerMask, hitTriggers) && c.Raycast(origin, direction, maxDistance, h)) hits.push_back(h);
  });
  // Stable: equal distances keep creation order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
  PhysicsSystem* system = world.GetSystem<PhysicsSystem>();
  if (!system) return false;
  bool found = false;
  system->ForEachCollider([&](Collider& c) {
    // Each candidate fills its own h, so a farther collider cannot overwrite the nearest hit so
    // far, and a complete miss leaves the caller's hit untouched.
    RaycastHit h;
    if (Eligible(c, layerMask, hitTriggers) && c.Raycast(origin, direction, maxDistance, h) &&
        (!found || h.distance < hit.distance)) {
      hit = h;
      found = true;
    }
  });
  return found;
}

bool Physics::SphereCast(World& world, const glm::vec3& origin, float radius, const glm::vec3& direction,
                         float maxDistance, uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
  PhysicsSystem* system = world.GetSystem<PhysicsSystem>();
  const float len = glm::length(direction);
  // NaN fails these negated tests too. An infinite maxDistance passes, and so does a zero radius.
  if (!system || !(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return false;
  const glm::vec3 dir = direction / len;
  bool found = false;
  system->ForEachCollider([&](Collider& c) {
    if (!Eligible(c, layerMask, hitTriggers)) return;
    float distance = 0.0f;
    glm::vec3 point(0.0f), normal(0.0f);
    if (!SphereCastShape(c.worldShape(), origin, radius, dir, maxDistance, distance, point, normal)) return;
    if (found && distance >= hit.distance) return;  // equal distances: the collider made first
    hit.collider = &c;
    hit.distance = distance;
    hit.point = point;
    hit.normal = normal;
    found = true;
  });
  return found;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(World& world, const glm::vec3& center, float radius,
                                                  uint32_t layerMask, bool hitTriggers) {
  std::vector<Ref<Collider>> out;
  PhysicsSystem* system = world.GetSystem<PhysicsSystem>();
  if (!system || !(radius >= 0.0f)) return out;
  WorldShape probe;
  probe.kind = WorldShape::Kind::Sphere;
  probe.center = center;
  probe.radius = radius;
  // The probe does not change during the walk, so its bounds are worked out once and used to skip
  // the exact test for colliders out of reach.
  const Aabb probeBounds = BoundsOf(probe);
  system->ForEachCollider([&](Collider& c) {
    if (!Eligible(c, layerMask, hitTriggers)) return;
    const WorldShape s = c.worldShape();
    if (BoundsOf(s).Intersects(probeBounds) && ShapesOverlap(probe, s)) out.emplace_back(&c);
  });
  return out;
}

}  // namespace engine
