#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// A collider whose object is on its way out is treated as already gone, so nothing is sent to
// or about it in the fixed steps left before the end of the frame.
bool Gone(const Collider* c) { return !c || c->destroyQueued(); }

struct LiveCollider {
  Collider* collider;
  WorldShape shape;
  Aabb box;
  Rigidbody* body;
};

}  // namespace

PhysicsSystem& PhysicsSystem::Of(World& world) {
  if (auto* s = world.GetSystem<PhysicsSystem>()) return *s;
  return world.AddOwnedSystem<PhysicsSystem>({FramePhase::Physics});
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
  Compact();
  Integrate(dt);
  UpdateTriggers();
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

void PhysicsSystem::UpdateTriggers() {
  std::vector<LiveCollider> live;
  live.reserve(colliders_.size());
  for (auto& ref : colliders_) {
    Collider* c = ref.Get();
    if (Gone(c) || !c->isActiveAndEnabled()) continue;
    const WorldShape shape = c->worldShape();
    live.push_back({c, shape, BoundsOf(shape), c->attachedRigidbody()});
  }

  // Sweep along x: only colliders whose x ranges meet are tested further.
  std::vector<size_t> order(live.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return live[a].box.min.x < live[b].box.min.x; });
  std::map<PairKey, Pair> current;
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const LiveCollider& a = live[order[oi]];
    for (size_t oj = oi + 1; oj < order.size(); ++oj) {
      const LiveCollider& b = live[order[oj]];
      if (b.box.min.x > a.box.max.x) break;
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!a.body && !b.body) continue;
      if (a.collider->gameObject() == b.collider->gameObject() || (a.body && a.body == b.body)) continue;
      if (!a.box.Intersects(b.box) || !ShapesOverlap(a.shape, b.shape)) continue;
      const bool aFirst = a.collider->physicsId_ < b.collider->physicsId_;
      Collider* first = aFirst ? a.collider : b.collider;
      Collider* second = aFirst ? b.collider : a.collider;
      current.emplace(PairKey{first->physicsId_, second->physicsId_}, Pair{first, second});
    }
  }

  std::vector<Pair> exits;
  std::vector<std::pair<PairKey, Pair>> enters;
  for (auto& [key, pair] : overlaps_)
    if (!current.count(key) && !Gone(pair.a.Get()) && !Gone(pair.b.Get())) exits.push_back(pair);
  for (auto& [key, pair] : current)
    if (!overlaps_.count(key)) enters.emplace_back(key, pair);
  overlaps_ = std::move(current);

  // Callbacks may disable, deactivate or destroy anything; every send re-checks its colliders.
  for (const Pair& p : exits) {
    Send(p.a, p.b, false);
    Send(p.b, p.a, false);
  }
  for (const auto& [key, p] : enters) {
    if (Gone(p.a.Get()) || Gone(p.b.Get()) || !p.a->isActiveAndEnabled() || !p.b->isActiveAndEnabled()) {
      overlaps_.erase(key);  // switched off by an earlier callback: it never entered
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
  auto on = [&](Collider* c) { return !c || c->gameObject() == &go; };
  std::erase_if(overlaps_, [&](const auto& kv) { return on(kv.second.a.Get()) || on(kv.second.b.Get()); });
  std::erase_if(colliders_, [&](const Ref<Collider>& r) { return on(r.Get()); });
  std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return !r || r->gameObject() == &go; });
}

}  // namespace engine
