#pragma once
// The heat shield module, the rocket's nose. On the desk it shows its level's look and desk
// pose; on a rocket it takes its level's maximum heat. Heating, cooling and the overheat alert
// join it with the flight. A component on the heat shield object of every cell.
#include "desk/RocketPart.h"

namespace Quillmark {

class HeatShieldController : public RocketPart {
 public:
  HeatShieldController() { rocketPartType = RocketPartType::HeatShield; }

  const HeatShieldSO* Asset() const { return ModuleData ? ModuleData->HeatShield(level) : nullptr; }
  float MaxHeat() const { return _maxHeat; }

  void ResetValues() override { _maxHeat = 0.0f; }
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void ApplyDeskTransform() override;

 private:
  float _maxHeat = 0.0f;
};

}  // namespace Quillmark
