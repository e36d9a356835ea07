#pragma once
// Plays the idle rocket model's demonstration flight on the idle planet when the planets
// canvas's loop says so: at lift-off the model goes under the animated parent, which rises on the
// "LiftOff" clip with every booster's flame on; at arrival it comes down on the "Landing" clip,
// its boosters sputtering near the pad and going out once it stands. Only a show: the missions
// that pay are the idle economy's timers. Made from its template under the idle planet by the
// planet's spawn, which builds it inactive, sets `planetIndex`, `rocketController` and
// `_rocketScale`, and then activates it, so its creation step sees the model. It lives with the
// planet and listens while enabled (while the planet is shown).
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Quillmark {

class BoosterController;
class RocketController;

class IdleRocketLiftOffController : public engine::Component {
 public:
  static constexpr const char* kLiftOffState = "LiftOff";
  static constexpr const char* kLandingState = "Landing";

  std::vector<engine::Ref<BoosterController>> boosterControllers;
  engine::Ref<engine::Animator> animator;           // on insRocketParent
  engine::Ref<engine::GameObject> insRocketParent;  // the animated parent
  engine::Ref<RocketController> rocketController;   // the model
  int planetIndex = 0;
  glm::vec3 _rocketScale{1.0f};  // the model's normal local scale

  // Stands where the model stands, unturned, and collects the model's boosters.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnIdleRocketLiftOffHandler();
  void OnIdleRocketArriveHandler();
  void OnRocketMiningHandler(int planet, bool mining);

  // The clips' events, relayed by RocketParentAnimator.
  void StartAnim();
  void StartLandingBoosterParticle();
  void StopLandingBoosterParticle();

 private:
  // The model at its scale, under the animated parent (its world pose kept).
  void TakeModel();
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
