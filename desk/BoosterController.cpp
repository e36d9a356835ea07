#include "desk/BoosterController.h"

#include "engine/particles/ParticleSystem.h"

namespace Quillmark {

void BoosterController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (auto* p = postFireParticle.Get()) p->Stop();
  if (auto* p = preFireParticle.Get()) p->Play();
}

void BoosterController::InitOnDesk() {
  RocketPart::InitOnDesk();
  // A booster dragged off a rocket takes no flame with it.
  if (auto* p = preFireParticle.Get()) p->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  if (auto* p = postFireParticle.Get()) p->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
}

void BoosterController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

}  // namespace Quillmark
