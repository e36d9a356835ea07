#pragma once
// The level scene's camera rig, reached as Managers.cameraController. It holds the game camera
// the desk's pick rays and the steering read, and follows the player's rocket up from lift-off
// at a fixed offset until the flight asks it to stop (OnStopCameraFollow). The look-at, the
// shakes and the blends of the full rig join it with the cockpit. A component of the level
// scene; it subscribes while enabled.
#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/render/Looks.h"

namespace Quillmark {

class RocketController;

class CameraController : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  // Where the camera sits from the rocket while it follows (the pad view's own offset, so the
  // follow starts without a jump).
  glm::vec3 cameraOffset{0.0f, 0.5f, -17.0f};
  bool isFollowing() const { return static_cast<bool>(followed_); }
  int boostShakes() const { return boostShakes_; }

  // A short shake when boosting starts; counted until the rig's shakes land.
  void BoostShake() { ++boostShakes_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnRocketLiftedHandler(RocketController* rc);
  void OnStopCameraFollowHandler();

 private:
  Core::SubscriptionSet subscriptions_;
  engine::Ref<RocketController> followed_;
  int boostShakes_ = 0;
};

}  // namespace Quillmark
