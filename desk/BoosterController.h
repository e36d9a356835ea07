#pragma once
// The booster module. On the desk it shows its level's look and desk pose. On a rocket it owns
// the booster's effects: the glow on the pad, the flame and the shared booster hum from
// lift-off, a sputter while the engine is overheated and a restart sputter when it is
// repaired, and the flame going out at fuel-out or landing. A component on the booster object
// of every cell; it subscribes while enabled, and its sputters stop with it.
#include "core/SubscriptionSet.h"
#include "desk/RocketPart.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Quillmark {

class Planet;

// The orb and flame looks of a booster's level: stubs that keep the level they were set up
// with until their effects are drawn.
struct BoosterOrb {
  int level = 0;
  void Init(int newLevel) { level = newLevel; }
};
struct Flame {
  int level = 0;
  engine::Ref<RocketController> rocketController;
  void Init(int newLevel) { level = newLevel; }
};

class BoosterController : public RocketPart {
 public:
  // The sputters' steps (seconds).
  static constexpr float kFirstPopStart = 0.1f;
  static constexpr float kSecondPopStart = 0.05f;
  static constexpr float kFirstPopStop = 0.2f;
  static constexpr float kSecondPopStop = 0.1f;

  BoosterController() { rocketPartType = RocketPartType::Booster; }

  engine::Ref<engine::ParticleSystem> preFireParticle;   // the glow on the pad
  engine::Ref<engine::ParticleSystem> postFireParticle;  // the flame in flight
  // The drawn effects, where the rocket template made them.
  engine::Ref<engine::ParticleSystem> smoke;
  engine::Ref<engine::ParticleSystem> currentPreFire;
  engine::Ref<engine::ParticleSystem> currentPostFire;
  BoosterOrb currentOrb;
  Flame currentFlame;
  bool isHeatMax = false;

  const BoosterSO* Asset() const { return ModuleData ? ModuleData->Booster(level) : nullptr; }
  bool IsFlameOn() const { return flameOn_; }
  bool IsStartSputtering() const { return startSputter_.IsRunning(); }
  bool IsStopSputtering() const { return stopSputter_.IsRunning(); }
  int flameSwitches() const { return flameSwitches_; }

  void ResetValues() override {}
  void UpdateBaseVisual() override { ShowLevelLook(); }
  void InitOnRocket() override;
  void InitOnDesk() override;
  void ApplyDeskTransform() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Flame and hum on or off; only for a booster on a rocket (the idle rockets' hum is not the
  // player's, so it leaves the shared hum alone).
  void SetLaunchParticleActivity(bool shouldLaunch);
  // The idle rockets' calls.
  void EngineBooster();
  void RocketLandingParticle();
  // Ends the landing sputter with the flame out.
  void StopBooster();

  void OnLiftOffHandler(RocketController* rc);
  void OnEngineHandler(bool on, RocketController* rc);
  void OnFuelEmptyHandler(RocketController* rc);
  void OnHeatMaxHandler(RocketController* rc);
  void OnEngineRepairedHandler(RocketController* rc);
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rc);

 private:
  bool IsOwn(const RocketController* rc) const { return rc && rc == rocketController.Get(); }
  void StopSputters();
  engine::Routine StartSputter();
  engine::Routine StopSputter();

  Core::SubscriptionSet subscriptions_;
  engine::RoutineHandle startSputter_, stopSputter_;
  bool flameOn_ = false;
  // The own tank ran dry: no sputter may light the flame again for this flight.
  bool engineOut_ = false;
  int flameSwitches_ = 0;
};

}  // namespace Quillmark
