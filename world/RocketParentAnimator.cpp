/*
 * Routes named clip events to the lift-off controller: Awake hooks the Animator on the same
 * object, OnAnimationEvent picks the method by name, and that method passes the call on.
 */
#include "world/RocketParentAnimator.h"

#include "engine/animation/Animator.h"
#include "world/IdleRocketLiftOffController.h"

namespace Quillmark {

void RocketParentAnimator::Awake() {
  // Without an Animator nothing is hooked, though the methods can still be called directly.
  if (engine::Animator* animator = GetComponent<engine::Animator>()) {
    engine::Ref<RocketParentAnimator> self(this);
    animator->onEvent.Add(
        [self](const std::string& name) {
          if (self) self->OnAnimationEvent(name);
        },
        this);
  }
}

void RocketParentAnimator::OnAnimationEvent(const std::string& name) {
  if (name == kStartAnim)
    StartAnim();
  else if (name == kStartLandingBoosterParticle)
    StartLandingBoosterParticle();
  else if (name == kStopLandingBoosterParticle)
    StopLandingBoosterParticle();
}

void RocketParentAnimator::StartAnim() {
  // With no controller set, the event is dropped; the two methods below do the same.
  if (auto* c = idleRocketLiftOffController.Get()) c->StartAnim();
}

void RocketParentAnimator::StartLandingBoosterParticle() {
  if (auto* c = idleRocketLiftOffController.Get()) c->StartLandingBoosterParticle();
}

void RocketParentAnimator::StopLandingBoosterParticle() {
  if (auto* c = idleRocketLiftOffController.Get()) c->StopLandingBoosterParticle();
}

}  // namespace Quillmark
