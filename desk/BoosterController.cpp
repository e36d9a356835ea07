#include "desk/BoosterController.h"

#include "desk/StandInEffects.h"

namespace Quillmark {

void BoosterController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (auto* p = postFireParticle.Get()) p->Stop();
  if (auto* p = preFireParticle.Get()) p->Play();
}

void BoosterController::InitOnDesk() {
  RocketPart::InitOnDesk();
  // A booster dragged off a rocket takes no flame with it.
  if (auto* p = preFireParticle.Get()) p->Stop();
  if (auto* p = postFireParticle.Get()) p->Stop();
}

void BoosterController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

}  // namespace Quillmark
