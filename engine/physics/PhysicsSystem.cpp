#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {

namespace {

// A collider whose object is on its way out is treated as already gone, so nothing is sent to
// or about it in the fixed steps left before the end of the frame.
bool Gone(const Collider* c) { return !c || c->destroyQueued(); }

Aabb Union(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// The sort axis changes only for a clearly wider spread, so a flight that spreads about as much
// along two axes does not re-sort from scratch every step.
constexpr float kAxisSwitch = 1.25f;

}  // namespace

PhysicsSystem& PhysicsSystem::Of(World& world) {
  if (auto* s = world.GetSystem<PhysicsSystem>()) return *s;
  return world.AddOwnedSystem<PhysicsSystem>({FramePhase::Physics}, world);
}

void PhysicsSystem::Register(Collider& collider) {
  if (collider.physicsId_ != 0) return;
  collider.physicsId_ = nextColliderId_++;
  colliders_.emplace_back(&collider);
}

void PhysicsSystem::Register(Rigidbody& body) {
  for (auto& b : bodies_)
    if (b == &body) return;
  bodies_.emplace_back(&body);
}

void PhysicsSystem::RunPhase(World& world, FramePhase phase) {
  if (phase == FramePhase::Physics) Step(world.time.fixedDeltaTime);
}

void PhysicsSystem::Step(float dt) {
  // While nothing was added, removed, switched or reparented, the colliders without a body are
  // the same as last step: only their poses are checked, and only a moved one is worked out again.
  const uint64_t version = world_.structureVersion();
  const bool restructured = version != structureSeen_;
  if (restructured) Compact();
  Integrate(dt);
  if (restructured) {
    GatherStatics();
    structureSeen_ = version;
    staticsMoved_ = true;
  } else {
    staticsMoved_ = RefreshStatics();
  }
  Gather();
  SortStatics();
  FindPairs();
  Report();
}

namespace {

void Capture(const Collider& c, const Transform* t, glm::vec3 size, glm::vec3 center, auto& pose, int maxDepth) {
  pose.depth = 0;
  for (; t; t = t->parent()) {
    if (pose.depth == maxDepth) {
      pose.depth = maxDepth + 1;  // too deep to keep: worked out every step
      break;
    }
    auto& link = pose.links[pose.depth++];
    link.t = t;
    link.p = t->localPosition;
    link.r = t->localRotation;
    link.s = t->localScale;
  }
  pose.center = center;
  pose.size = size;
  (void)c;
}

template <class Pose>
bool Unchanged(const Collider& c, const Pose& pose, int maxDepth) {
  if (pose.depth > maxDepth || pose.center != c.center || pose.size != c.SizeKey()) return false;
  for (int k = 0; k < pose.depth; ++k) {
    const auto& link = pose.links[k];
    if (link.t->localPosition != link.p || link.t->localRotation != link.r || link.t->localScale != link.s)
      return false;
  }
  return true;
}

}  // namespace

void PhysicsSystem::GatherStatics() {
  statics_.clear();
  staticPoses_.clear();
  moverRefs_.clear();
  for (auto& ref : colliders_) {
    Collider* c = ref.Get();
    if (Gone(c) || !c->isActiveAndEnabled()) {
      if (c) c->sweepValid_ = false;  // switched back on, it starts where it then is
      continue;
    }
    if (c->attachedRigidbody()) {
      moverRefs_.push_back(ref);
      continue;
    }
    c->sweepValid_ = false;
    Live l{c, nullptr, c->worldShape(), {}, glm::vec3(0.0f)};
    l.box = BoundsOf(l.shape);
    statics_.push_back(l);
    staticPoses_.emplace_back();
    Capture(*c, &c->transform(), c->SizeKey(), c->center, staticPoses_.back(), kPoseDepth);
  }
}

bool PhysicsSystem::RefreshStatics() {
  bool moved = false;
  for (size_t i = 0; i < statics_.size(); ++i) {
    Live& l = statics_[i];
    StaticPose& pose = staticPoses_[i];
    if (Unchanged(*l.collider, pose, kPoseDepth)) continue;
    l.shape = l.collider->worldShape();
    l.box = BoundsOf(l.shape);
    Capture(*l.collider, &l.collider->transform(), l.collider->SizeKey(), l.collider->center, pose, kPoseDepth);
    moved = true;
  }
  return moved;
}

void PhysicsSystem::Compact() {
  std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
  std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return !r; });
}

void PhysicsSystem::Integrate(float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* b = bodies_[i].Get();
    if (!b) continue;
    if (b->isKinematic || !b->isActiveAndEnabled() || b->destroyQueued())
      b->ClearForces();
    else
      b->Integrate(dt, gravity);
  }
}

void PhysicsSystem::Gather() {
  movers_.clear();
  for (auto& ref : moverRefs_) {
    Collider* c = ref.Get();
    if (!c) continue;
    Live l{c, c->attachedRigidbody(), c->worldShape(), {}, glm::vec3(0.0f)};
    if (!l.body) continue;
    l.box = BoundsOf(l.shape);
    if (c->sweepValid_ && !l.body->sweepReset_) {
      l.motion = l.shape.center - c->sweepFrom_;
      l.box = Union(l.box, {l.box.min - l.motion, l.box.max - l.motion});
    }
    c->sweepFrom_ = l.shape.center;
    c->sweepValid_ = true;
    movers_.push_back(l);
  }
  for (auto& b : bodies_)
    if (Rigidbody* body = b.Get()) body->sweepReset_ = false;
}

void PhysicsSystem::SortStatics() {
  if (staticsMoved_) {
    staticLo_ = glm::vec3(std::numeric_limits<float>::infinity());
    staticHi_ = glm::vec3(-std::numeric_limits<float>::infinity());
    for (const Live& l : statics_) {
      staticLo_ = glm::min(staticLo_, l.shape.center);
      staticHi_ = glm::max(staticHi_, l.shape.center);
    }
  }
  // The axis the colliders spread most along: the flight climbs along y, the desk spreads in x.
  glm::vec3 lo = staticLo_, hi = staticHi_;
  for (const Live& l : movers_) {
    lo = glm::min(lo, l.shape.center);
    hi = glm::max(hi, l.shape.center);
  }
  int axis = axis_;
  if (!statics_.empty() || !movers_.empty()) {
    const glm::vec3 spread = hi - lo;
    for (int i = 0; i < 3; ++i)
      if (spread[i] > spread[axis] * kAxisSwitch) axis = i;
  }
  const auto key = [&](uint32_t i) { return statics_[i].box.min[axis]; };
  if (axis != axis_ || order_.size() != statics_.size()) {
    axis_ = axis;
    order_.resize(statics_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
  } else if (staticsMoved_) {
    // Insertion sort: statics barely move between steps, so this is one pass.
    for (size_t i = 1; i < order_.size(); ++i) {
      const uint32_t v = order_[i];
      const float k = key(v);
      size_t j = i;
      for (; j > 0 && key(order_[j - 1]) > k; --j) order_[j] = order_[j - 1];
      order_[j] = v;
    }
  } else {
    return;  // nothing moved: the order and the reach hold
  }
  staticReach_ = 0.0f;
  for (const Live& l : statics_) staticReach_ = std::max(staticReach_, l.box.max[axis_] - l.box.min[axis_]);
}

void PhysicsSystem::FindPairs() {
  current_.clear();
  const int axis = axis_;
  for (size_t i = 0; i < movers_.size(); ++i) {
    const Live& m = movers_[i];
    // Statics are sorted by their low end: those that can reach m start no lower than m's low
    // end minus the longest static.
    const float from = m.box.min[axis] - staticReach_;
    auto it = std::lower_bound(order_.begin(), order_.end(), from,
                               [&](uint32_t s, float v) { return statics_[s].box.min[axis] < v; });
    for (; it != order_.end(); ++it) {
      const Live& s = statics_[*it];
      if (s.box.min[axis] > m.box.max[axis]) break;
      if (m.box.Intersects(s.box)) Consider(m, s);
    }
    for (size_t j = i + 1; j < movers_.size(); ++j)
      if (m.box.Intersects(movers_[j].box)) Consider(m, movers_[j]);
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

void PhysicsSystem::Consider(const Live& a, const Live& b) {
  if (!a.collider->isTrigger && !b.collider->isTrigger) return;
  if (!a.body && !b.body) return;
  if (a.collider->gameObject() == b.collider->gameObject() || (a.body && a.body == b.body)) return;
  // b stands still in a's view when a takes the difference of their ways.
  if (!SweptOverlap(a.shape, a.motion - b.motion, b.shape)) return;
  const bool aFirst = a.collider->physicsId_ < b.collider->physicsId_;
  Collider* first = aFirst ? a.collider : b.collider;
  Collider* second = aFirst ? b.collider : a.collider;
  current_.push_back({PairKey{first->physicsId_, second->physicsId_}, first, second});
}

void PhysicsSystem::Report() {
  exits_.clear();
  enters_.clear();
  // Both lists are sorted by key: one merge finds what ended and what began.
  size_t i = 0, j = 0;
  while (i < overlaps_.size() || j < current_.size()) {
    if (j == current_.size() || (i < overlaps_.size() && overlaps_[i].key < current_[j].key)) {
      const Pair& p = overlaps_[i++];
      if (!Gone(p.a.Get()) && !Gone(p.b.Get())) exits_.push_back(p);
    } else if (i == overlaps_.size() || current_[j].key < overlaps_[i].key) {
      enters_.push_back(current_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  overlaps_.swap(current_);

  // Callbacks may disable, deactivate or destroy anything; every send re-checks its colliders.
  for (const Pair& p : exits_) {
    Send(p.a, p.b, false);
    Send(p.b, p.a, false);
  }
  for (const Pair& p : enters_) {
    if (Gone(p.a.Get()) || Gone(p.b.Get()) || !p.a->isActiveAndEnabled() || !p.b->isActiveAndEnabled()) {
      // Switched off by an earlier callback: it never entered.
      auto at = std::lower_bound(overlaps_.begin(), overlaps_.end(), p.key,
                                 [](const Pair& o, const PairKey& k) { return o.key < k; });
      if (at != overlaps_.end() && at->key == p.key) overlaps_.erase(at);
      continue;
    }
    Send(p.a, p.b, true);
    Send(p.b, p.a, true);
  }
}

void PhysicsSystem::Send(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  if (Gone(self.Get()) || Gone(other.Get())) return;
  GameObject* targets[2] = {self->gameObject(), nullptr};
  if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != targets[0])
    targets[1] = body->gameObject();
  for (GameObject* go : targets) {
    if (!go) continue;
    // Indexed: a callback may add components to this object.
    for (size_t i = 0; i < go->components().size(); ++i) {
      if (Gone(self.Get()) || Gone(other.Get())) return;
      Component* c = go->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      Collider& o = *other.Get();
      if (enter)
        World::Guard("OnTriggerEnter", [&] { c->OnTriggerEnter(o); });
      else
        World::Guard("OnTriggerExit", [&] { c->OnTriggerExit(o); });
    }
  }
}

void PhysicsSystem::OnObjectDestroyed(GameObject& go) {
  // The statics keep raw pointers for a step's use: gathered afresh at the next step.
  statics_.clear();
  staticPoses_.clear();
  order_.clear();
  structureSeen_ = 0;
  auto on = [&](Collider* c) { return !c || c->gameObject() == &go; };
  std::erase_if(overlaps_, [&](const Pair& p) { return on(p.a.Get()) || on(p.b.Get()); });
  std::erase_if(colliders_, [&](const Ref<Collider>& r) { return on(r.Get()); });
  std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return !r || r->gameObject() == &go; });
}

}  // namespace engine
