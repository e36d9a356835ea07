#pragma once
// The fuel tank module. On the desk it shows its level's look and desk pose; on a rocket it
// takes its level's capacity and starts full. Burning and the low-fuel warning join it with the
// flight. A component on the fuel tank object of every cell.
#include "desk/RocketPart.h"

namespace Quillmark {

class FuelTankController : public RocketPart {
 public:
  FuelTankController() { rocketPartType = RocketPartType::FuelTank; }

  float fuelCapacity = 0.0f;  // fuel units of a full tank; 0 after a reset
  float _maxFuelBlendShape = 0.0f;

  const FuelTankSO* Asset() const { return ModuleData ? ModuleData->FuelTank(level) : nullptr; }
  float CurrentFuel() const { return currentFuel_; }
  // Only a tank on a rocket holds fuel; no clamp at either end (the flight may overshoot).
  void SetCurrentFuel(float value);

  void ResetValues() override;
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void ApplyDeskTransform() override;

 private:
  float currentFuel_ = 0.0f;
};

}  // namespace Quillmark
