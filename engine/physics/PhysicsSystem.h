#pragma once
// The world's physics: once per fixed step (after FixedUpdate) it moves the rigid bodies, then
// finds trigger overlaps and sends OnTriggerEnter/OnTriggerExit. Owned by the World, created on
// the first collider or body (PhysicsSystem::Of). It holds colliders and bodies only as Refs.
//
// Trigger rule: a pair reports when at least one collider is a trigger and at least one of the
// two has an enabled Rigidbody (on its object or a parent; kinematic counts). Two colliders of
// the same body or object never pair, nor do two colliders without a body (never tested).
// Callbacks go to the enabled components of each collider's object, and of its Rigidbody's
// object when that is a parent.
// Colliders of a body are swept: a pair counts in a step when the way the body went since the
// last step (from its centre then to its centre now, turned as it is now) touches the other
// collider, so a fast body never flies through a thin trigger unseen, and enter comes on the
// step the way first touches. A body passing right through within one step gets its enter in
// that step and its exit in the next. Rigidbody::ResetSweep starts a body afresh after a jump.
// Exit is sent when the overlap ends, and at the next step after a collider is disabled or its
// object deactivated (only enabled components hear it, so a deactivated object hears nothing).
// A destroyed collider ends its pairs silently: nobody is called with a collider that is gone.
// Solid colliders are not pushed apart; they serve ray casts and trigger pairs.
//
// Cost: colliders without a body are sorted along the axis the colliders spread most along
// (kept sorted from step to step); each body collider is tested only against those its swept
// bounds reach, and against the other body colliders. After the first steps nothing is
// allocated per step.
#include <cstdint>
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
  explicit PhysicsSystem(World& world) : world_(world) {}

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
  // The axis (0 x, 1 y, 2 z) the last step sorted along.
  int sortAxis() const { return axis_; }

 private:
  struct PairKey {
    uint64_t first = 0, second = 0;
    bool operator<(const PairKey& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool operator==(const PairKey& o) const { return first == o.first && second == o.second; }
  };
  struct Pair {
    PairKey key;
    Ref<Collider> a;  // the one registered first
    Ref<Collider> b;
  };
  // One switched-on collider in this step. Raw pointers live only within the step.
  struct Live {
    Collider* collider;
    Rigidbody* body;
    WorldShape shape;
    Aabb box;          // where it is now; for a body collider, the whole way it went
    glm::vec3 motion;  // since the last step; zero without a body
  };
  // Where a static collider's pose came from: each transform up its chain as it was when the
  // shape was last worked out. Pointers are identities only while the world's structure version
  // holds (any reparenting or destroy bumps it and the statics are gathered afresh).
  struct PoseLink {
    const Transform* t = nullptr;
    glm::vec3 p{0.0f};
    glm::quat r{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 s{1.0f};
  };
  static constexpr int kPoseDepth = 4;
  struct StaticPose {
    PoseLink links[kPoseDepth];
    int depth = 0;  // links in use; kPoseDepth + 1 when the chain is deeper (always worked out)
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
  };
  void Integrate(float dt);
  void Gather();
  void GatherStatics();
  bool RefreshStatics();  // true when a static moved
  void SortStatics();
  void FindPairs();
  void Consider(const Live& a, const Live& b);
  void Report();
  void Compact();
  static void Send(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);

  World& world_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Pair> overlaps_;  // sorted by key
  uint64_t nextColliderId_ = 1;

  // Scratch kept from step to step so a step allocates nothing once warmed up.
  std::vector<Live> statics_;
  std::vector<StaticPose> staticPoses_;  // beside statics_
  std::vector<Live> movers_;
  std::vector<Ref<Collider>> moverRefs_;  // the body colliders, while the structure holds
  uint64_t structureSeen_ = 0;            // World::structureVersion when statics_ was gathered
  bool staticsMoved_ = true;
  glm::vec3 staticLo_{0.0f}, staticHi_{0.0f};
  std::vector<uint32_t> order_;  // statics_ indices sorted along axis_, reused while their count holds
  std::vector<Pair> current_;
  std::vector<Pair> exits_;
  std::vector<Pair> enters_;
  int axis_ = 0;
  float staticReach_ = 0.0f;  // the longest static box along axis_
};

}  // namespace engine
