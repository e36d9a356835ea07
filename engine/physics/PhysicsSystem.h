#pragma once
// The world's physics: once per fixed step (after FixedUpdate) it moves the rigid bodies, then
// finds trigger overlaps and sends OnTriggerEnter/OnTriggerExit. Owned by the World, created on
// the first collider or body (PhysicsSystem::Of). It holds colliders and bodies only as Refs.
//
// Trigger rule: a pair reports when at least one collider is a trigger and at least one of the
// two has an enabled Rigidbody (on its object or a parent; kinematic counts). Two colliders of
// the same body or object never pair. Callbacks go to the enabled components of each collider's
// object, and of its Rigidbody's object when that is a parent.
// Exit is sent when the overlap ends, and at the next step after a collider is disabled or its
// object deactivated (only enabled components hear it, so a deactivated object hears nothing).
// A destroyed collider ends its pairs silently: nobody is called with a collider that is gone.
// Solid colliders are not pushed apart; they serve ray casts and trigger pairs.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsSystem final : public FrameSystem {
 public:
  // The world's system, added to FramePhase::Physics the first time it is asked for.
  static PhysicsSystem& Of(World& world);

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  void RunPhase(World& world, FramePhase phase) override;
  void OnObjectDestroyed(GameObject& go) override;

  // One fixed step: integrate bodies, then triggers. RunPhase calls it with the fixed delta.
  void Step(float dt);

  void Register(Collider& collider);
  void Register(Rigidbody& body);

  // Every live collider, active or not, in creation order.
  template <class F>
  void ForEachCollider(F&& f) {
    for (size_t i = 0; i < colliders_.size(); ++i)
      if (Collider* c = colliders_[i].Get()) f(*c);
  }
  int overlapCount() const { return static_cast<int>(overlaps_.size()); }

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Pair {
    Ref<Collider> a;  // the one registered first
    Ref<Collider> b;
  };
  void Integrate(float dt);
  void UpdateTriggers();
  void Compact();
  static void Send(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::map<PairKey, Pair> overlaps_;
  uint64_t nextColliderId_ = 1;
};

}  // namespace engine
