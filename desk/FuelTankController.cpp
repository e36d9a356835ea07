#include "desk/FuelTankController.h"

namespace Quillmark {

void FuelTankController::SetCurrentFuel(float value) {
  if (!IsAttachedRocket()) return;
  currentFuel_ = value;
}

void FuelTankController::ResetValues() {
  fuelCapacity = 0.0f;
  currentFuel_ = 0.0f;
}

void FuelTankController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (const FuelTankSO* a = Asset()) {
    fuelCapacity = static_cast<float>(a->FuelCapacity);
    _maxFuelBlendShape = a->MaxFuelBlendShape;
  }
  SetCurrentFuel(fuelCapacity);
}

void FuelTankController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

}  // namespace Quillmark
