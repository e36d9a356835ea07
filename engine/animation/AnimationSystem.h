#pragma once
// Runs the World's animators, then its particle systems, once a frame in FramePhase::Animation
// (after tweens, before LateUpdate). Both kinds register themselves while enabled and are run in
// the creation order of their objects; one system hosts both so that animators always come
// first, whichever kind a scene happens to create first. Owned by the World (Of() adds it on
// first use) and alive as long as the World.
#include <vector>

#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

class Animator;
class ParticleSystem;

class AnimationSystem final : public FrameSystem {
 public:
  static AnimationSystem& Of(World& world);

  void RunPhase(World& world, FramePhase phase) override;

  void Add(Animator& a);
  void Remove(Animator& a);
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);

  int animatorCount() const { return Live(animators_) + Live(pendingAnimators_); }
  int particleSystemCount() const { return Live(particles_) + Live(pendingParticles_); }

 private:
  // Entries are cleared rather than erased while a pass runs (an animator event may disable
  // another animator), and additions wait in `pending` until the pass is over.
  template <class T>
  void Insert(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending, T* item);
  template <class T>
  void Erase(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending, T* item);
  template <class T>
  void Settle(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pending);
  template <class T>
  static int Live(const std::vector<Ref<T>>& list);

  std::vector<Ref<Animator>> animators_, pendingAnimators_;
  std::vector<Ref<ParticleSystem>> particles_, pendingParticles_;
  bool running_ = false;
};

}  // namespace engine
