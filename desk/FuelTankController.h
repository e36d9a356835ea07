#pragma once
// The fuel tank module. On the desk it shows its level's look and desk pose; on a rocket it
// holds the flight's fuel: full at initialisation and at lift-off, burnt by its rocket, shown
// by the liquid's fill, blinking red below 20 %, and announcing OnFuelEmpty once when it
// reaches 0. A component on the fuel tank object of every cell; its blinking tweens die with it.
#include <glm/glm.hpp>

#include "desk/RocketPart.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmark {

class FuelTankController : public RocketPart {
 public:
  static constexpr float kLowFuel = 0.2f;     // of the capacity: the blinking starts below it
  static constexpr float kBlinkLeg = 0.5f;    // seconds a leg of the yoyo
  static constexpr int kTankBlinkSlot = 2;    // the tank's stripe
  static constexpr int kLiquidBlinkSlot = 1;  // the liquid's rim

  FuelTankController() { rocketPartType = RocketPartType::FuelTank; }

  float fuelCapacity = 0.0f;  // fuel units of a full tank; 0 after a reset
  float _maxFuelBlendShape = 0.0f;
  // The liquid inside the tank (its fill is the fuel level); set by the rocket template.
  engine::Ref<engine::MeshRenderer> fuelSkinnedMeshRenderer;
  glm::vec4 defaultGreenFuelColor{0.35f, 0.95f, 0.3f, 1.0f};
  glm::vec3 defaultGreenFuelEmission{0.1f, 0.5f, 0.1f};
  bool isFuelEmptyRaise = false;

  const FuelTankSO* Asset() const { return ModuleData ? ModuleData->FuelTank(level) : nullptr; }
  float CurrentFuel() const { return currentFuel_; }
  // Only a tank on a rocket holds fuel; no clamp at either end (the last burn may overshoot,
  // a reward may overfill). Blinks below 20 %, and raises OnFuelEmpty once at 0 or below.
  void SetCurrentFuel(float value);
  bool IsLowFuelAnimationPlaying() const { return _isLowFuelAnimationPlaying; }

  void ResetValues() override;
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void InitOnDesk() override;
  void ApplyDeskTransform() override;
  void OnDisable() override { StopLowFuelAnimation(); }
  void OnDestroy() override { StopLowFuelAnimation(); }

 private:
  void StartLowFuelAnimation();
  void StopLowFuelAnimation();
  void ResetTankColors();
  void ResetLiquidColors();
  float currentFuel_ = 0.0f;
  bool _isLowFuelAnimationPlaying = false;
  engine::TweenHandle _colorYoyoTween, _emissionYoyoTween, _fuelTankColorYoyoTween, _fuelTankEmissionYoyoTween;
};

}  // namespace Quillmark
