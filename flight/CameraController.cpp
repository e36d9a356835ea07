#include "flight/CameraController.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

void CameraController::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketLifted, {this, &CameraController::OnRocketLiftedHandler});
  subscriptions_.Add(EventManager::OnStopCameraFollow, {this, &CameraController::OnStopCameraFollowHandler});
}

void CameraController::OnDisable() { subscriptions_.Clear(); }

void CameraController::OnRocketLiftedHandler(RocketController* rc) {
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  // Only the player's rocket is followed; the rival lifts off beside it.
  if (rockets && rockets->userRc.Get() != rc) return;
  followed_ = rc;
}

void CameraController::OnStopCameraFollowHandler() { followed_ = nullptr; }

void CameraController::LateUpdate() {
  const RocketController* rc = followed_.Get();
  engine::Camera* c = cam.Get();
  if (!rc || !c) return;
  // Height only: the camera climbs with the rocket and lets a steered course drift across the
  // frame, so the swerve reads on screen.
  const glm::vec3 at = rc->transform().position();
  c->transform().SetPosition({cameraOffset.x, at.y + cameraOffset.y, cameraOffset.z});
}

}  // namespace Quillmark
