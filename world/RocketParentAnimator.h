#pragma once
// Hands the idle rocket's lift-off and landing clip events to its lift-off controller: "StartAnim"
// (the flames on as the rocket leaves the pad), "StartLandingBoosterParticle" (the sputter near
// the pad) and "StopLandingBoosterParticle" (the rocket stands). A scene component on the
// animated parent, next to its Animator; it listens to the animator from its creation and the
// handler goes with it.
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class IdleRocketLiftOffController;

class RocketParentAnimator : public engine::Component {
 public:
  static constexpr const char* kStartAnim = "StartAnim";
  static constexpr const char* kStartLandingBoosterParticle = "StartLandingBoosterParticle";
  static constexpr const char* kStopLandingBoosterParticle = "StopLandingBoosterParticle";

  engine::Ref<IdleRocketLiftOffController> idleRocketLiftOffController;

  void Awake() override;

  void StartAnim();
  void StartLandingBoosterParticle();
  void StopLandingBoosterParticle();
  // A clip event by name; names it does not know are someone else's.
  void OnAnimationEvent(const std::string& name);
};

}  // namespace Quillmark
