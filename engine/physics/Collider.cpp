/*
 * Answers layer, body, overlap and ray questions for one collider. Geometric queries work the
 * world shape out afresh through the derived class's ComputeWorldShape, while the body lookup is
 * cached against the world's structure version. Awake puts the collider on the PhysicsSystem's
 * list, which the scene queries walk.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

int Collider::layer() const {
  const int l = gameObject()->layer;
  if (l >= 0 && l < 32) return l;
  if (!warnedLayer_) {
    warnedLayer_ = true;
    Log().warn("collider on '{}': layer {} is outside 0..31, using layer 0", gameObject()->name(), l);
  }
  return 0;
}

Rigidbody* Collider::attachedRigidbody() const {
  const uint64_t version = world().structureVersion();
  // A null result is cached too, so a collider without a body does not climb its parents on each
  // call.
  if (bodyVersion_ == version) return body_.Get();
  bodyVersion_ = version;
  body_.Reset();
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->enabled()) {
      body_ = body;
      break;
    }
  return body_.Get();
}

bool Collider::Overlaps(const Collider& other) const {
  const WorldShape a = ComputeWorldShape();
  const WorldShape b = other.ComputeWorldShape();
  return BoundsOf(a).Intersects(BoundsOf(b)) && ShapesOverlap(a, b);
}

bool Collider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) {
  const float len = glm::length(direction);
  // Negated comparisons refuse NaN as well; isfinite refuses an infinite length, which would not
  // normalise.
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance >= 0.0f)) return false;
  const glm::vec3 dir = direction / len;
  float distance = 0.0f;
  glm::vec3 normal(0.0f);
  if (!RayShape(ComputeWorldShape(), origin, dir, maxDistance, distance, normal)) return false;
  hit.collider = this;
  hit.distance = distance;
  hit.point = origin + dir * distance;
  hit.normal = normal;
  return true;
}

void Collider::Awake() { PhysicsSystem::Of(world()).Register(*this); }

float Collider::CheckedSize(float v, const char* what) const {
  if (v >= 0.0f) return v;
  if (!warnedSize_) {
    warnedSize_ = true;
    Log().warn("collider on '{}': negative {} {}, using its magnitude", gameObject()->name(), what, v);
  }
  // -2 becomes 2; NaN and minus infinity also get this far and become 0.
  return std::isfinite(v) ? -v : 0.0f;
}

}  // namespace engine
