#include "desk/HeatShieldController.h"

namespace Quillmark {

void HeatShieldController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (const HeatShieldSO* a = Asset()) _maxHeat = a->maxHeat;
}

void HeatShieldController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

}  // namespace Quillmark
