#pragma once
// The heat shield module, the rocket's nose. On the desk it shows its level's look and desk
// pose. On a rocket it heats by one unit a second while its rocket boosts, up to its level's
// maximum, and cools by five a second otherwise; at the maximum a grace countdown runs
// (OnHeatAlert) and, if the player keeps boosting, OnHeatMax overheats the engine once per stay
// at the maximum. It draws the heat as a red overlay, plays the speed burn at the nose, and on
// the player's rocket shows the cooler skill's frost. A component on the heat shield object of
// every cell; it subscribes while enabled and its routines and tweens die with it.
#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "desk/RocketPart.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmark {

class HeadParticle;
class Planet;

class HeatShieldController : public RocketPart {
 public:
  static constexpr float kHeatRate = 1.0f;   // units a second while boosting
  static constexpr float kCoolRate = 5.0f;   // units a second otherwise
  static constexpr float kCheckFrom = 0.1f;  // of the maximum: below it the maximum is not checked
  static constexpr float kFrostIn = 0.8f;    // of the cooler's seconds
  static constexpr float kFrostOut = 0.2f;

  HeatShieldController() { rocketPartType = RocketPartType::HeatShield; }

  float maxHeatTime = 2.0f;  // grace seconds at the maximum (the flight asset); counts down
  float initialMaxHeatTime = 2.0f;
  float currentHeat = 0.0f;
  float heatPercent = 0.0f;
  glm::vec4 _burnColor{1.0f, 0.0f, 0.05f, 0.0f};
  glm::vec4 _iceColor{0.0f, 0.7686667f, 1.0f, 0.0f};
  // Overlays over the shield (slots 0 and 1 take the colour), the nose effects; set by the
  // rocket template, absent on the desk.
  engine::Ref<engine::MeshRenderer> burnEffectMR;
  engine::Ref<engine::MeshRenderer> iceEffectMR;
  engine::Ref<HeadParticle> headParticle;
  bool isHeatShieldCoolerSkillUsing = false;

  const HeatShieldSO* Asset() const { return ModuleData ? ModuleData->HeatShield(level) : nullptr; }
  float MaxHeat() const { return _maxHeat; }
  bool IsGameFinished() const { return _isGameFinished; }
  bool IsHeating() const { return increase_.IsRunning(); }
  bool IsCooling() const { return decrease_.IsRunning(); }

  void ResetValues() override { _maxHeat = 0.0f; }
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void ApplyDeskTransform() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnBoostHandler(bool pressing, RocketController* rc);
  void OnEngineHandler(bool on, RocketController* rc);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rc);
  void OnFuelEmptyHandler(RocketController* rc);
  void OnGameSucceededHandler();
  void OnHeatShieldCoolerHandler(bool active, float seconds);

 private:
  bool IsOwn(const RocketController* rc) const { return rc && rc == rocketController.Get(); }
  bool IsOnPlayerRocket() const;
  void StopHeatParticle();
  void ApplyBurn();
  void ApplyIce();
  void ResetAlert();
  void CheckMaxHeat(float dt);
  void StopHeatRoutines();
  engine::Routine IncreaseHeat();
  engine::Routine DecreaseHeat();

  Core::SubscriptionSet subscriptions_;
  engine::RoutineHandle increase_, decrease_;
  engine::TweenHandle frost_;
  bool _isGameFinished = false;
  bool _isHeatMax = false;
  float _maxHeat = 0.0f;
};

}  // namespace Quillmark
