/*
 * Keeps two lists of registered components, each ordered by the creation index of their objects,
 * and walks them in turn, animators before particle systems. Add and Remove go through the shared
 * Insert and Erase templates, which change the lists straight away while no pass runs. While
 * running_ is set, a removal just empties its entry and an addition waits in the pending list;
 * Settle applies both once the pass ends.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* s = world.GetSystem<AnimationSystem>()) return *s;
  return world.AddOwnedSystem<AnimationSystem>({FramePhase::Animation});
}

namespace {

template <class T>
uint64_t OrderOf(const Ref<T>& r) {
  return r ? r->gameObject()->creationIndex() : UINT64_MAX;
}

// Keeps `list` in creation order of the objects; equal objects keep the order they came in.
template <class T>
void InsertSorted(std::vector<Ref<T>>& list, T* item) {
  const uint64_t order = item->gameObject()->creationIndex();
  // Indices 2, 5, 9 and a new 5 give 2, 5, 5, 9, with the newcomer as the second five.
  auto at =
      std::upper_bound(list.begin(), list.end(), order, [](uint64_t o, const Ref<T>& r) { return o < OrderOf(r); });
  list.insert(at, Ref<T>(item));
}

}  // namespace

template <class T>
void AnimationSystem::Insert(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending, T* item) {
  // Both lists are searched, so adding a component twice, even within one pass, still runs it once
  // a frame.
  for (auto& r : list)
    if (r == item) return;
  for (auto& r : pending)
    if (r == item) return;
  if (running_)
    pending.emplace_back(item);
  else
    InsertSorted(list, item);
}

template <class T>
void AnimationSystem::Erase(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending, T* item) {
  for (auto& r : pending)
    if (r == item) r.Reset();
  for (auto& r : list)
    if (r == item) r.Reset();
  if (!running_) Settle(list, pending);
}

template <class T>
void AnimationSystem::Settle(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending) {
  // Empty refs go first: OrderOf ranks them as UINT64_MAX, and one left in the middle would break
  // the sorted order that upper_bound relies on.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  for (auto& r : pending)
    if (T* t = r.Get()) InsertSorted(list, t);
  pending.clear();
}

template <class T>
int AnimationSystem::Live(const std::vector<Ref<T>>& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Ref<T>& r) { return bool(r); }));
}

void AnimationSystem::Add(Animator& a) { Insert(animators_, pendingAnimators_, &a); }
void AnimationSystem::Remove(Animator& a) { Erase(animators_, pendingAnimators_, &a); }
void AnimationSystem::Add(ParticleSystem& p) { Insert(particles_, pendingParticles_, &p); }
void AnimationSystem::Remove(ParticleSystem& p) { Erase(particles_, pendingParticles_, &p); }

void AnimationSystem::RunPhase(World& world, FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  // Covers both loops, so a particle system added by an animator's event starts with the next
  // frame's pass.
  running_ = true;
  // Indexed loops: entries may be cleared by callbacks, never moved, while the pass runs.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i].Get(); a && a->isActiveAndEnabled())
      World::Guard("Animator", [&] {
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? world.time.unscaledDeltaTime
                                                                  : world.time.deltaTime);
      });
  for (size_t i = 0; i < particles_.size(); ++i)
    if (ParticleSystem* p = particles_[i].Get(); p && p->isActiveAndEnabled())
      World::Guard("ParticleSystem",
                   [&] { p->Simulate(p->useUnscaledTime ? world.time.unscaledDeltaTime : world.time.deltaTime); });
  running_ = false;
  Settle(animators_, pendingAnimators_);
  Settle(particles_, pendingParticles_);
}

}  // namespace engine
