#pragma once
// A rocket in the level scene: the player's, the race rival, or one standing on the desk's pad.
// The base of PlayerRocketController and AIRocketController holds the rocket's modules by side,
// its fuel tank and heat shield, its cells, the booster cells in the order the desk and the
// first-merge offer count them, the start-up loading of the saved levels, and the reactions
// every flying rocket shares: lift-off (full tank, burn rate), boosting and overheating flags,
// the engine repair 0.5 s after the overheat alert ends, and fuel-out (the loop stops, the
// flames pulse out). A component on the rocket's root object, made by the rocket template; it
// lives with its rocket and subscribes while enabled.
#include <string>
#include <vector>

#include "core/SubscriptionSet.h"
#include "desk/RocketShopCameraData.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Quillmark {

class BoosterController;
class FuelTankController;
class HeatShieldController;
class RocketPart;
class RocketSlot;
class Slot;
class RocketManager;
class DistanceManager;
class ScoreManager;
namespace Core {
class RemoteFloatSO;
}

// Where a rocket is in its flight, for the HUD, scripts and tests.
enum class FlightState { Pad, Flying, Coasting, Landing };
const char* NameOf(FlightState s);

class RocketController : public engine::Component {
 public:
  // At most this many boosters of a side get a place in boosterSlots.
  static constexpr int kMaxBoostersPerSide = 12;
  // The flames' fuel-out pulse: seven switches, this long apart.
  static constexpr float kBoosterPulseDelay = 0.15f;
  static constexpr float kRepairDelay = 0.5f;    // seconds after the alert ends
  static constexpr float kOverheatBurn = 1.4f;   // fuel burnt faster while overheated
  static constexpr float kCoastSeconds = 20.0f;  // the glide after the tank runs dry
  static constexpr float kWobbleUntil = 0.15f;   // of the coast: the first 3 s
  static constexpr float kWobbleUpTurn = 0.4f;   // degrees a second about the rocket's up copy
  static constexpr float kWobblePitch = -20.0f;  // degrees a second about its local x
  static constexpr float kWobbleRoll = 10.0f;    // degrees a second about its local z

  // Wired by the template: one entry per booster position, equipped or not.
  std::vector<engine::Ref<BoosterController>> leftBoosters;
  std::vector<engine::Ref<BoosterController>> rightBoosters;
  std::vector<engine::Ref<BoosterController>> midBoosters;
  engine::Ref<FuelTankController> fuelTank;
  engine::Ref<HeatShieldController> heatShield;
  RocketShopCameraData rocketShopCameraData;
  // Score per unit of height (the player's rocket); absent reads as 1.
  const Core::RemoteFloatSO* remoteScoreMultiplier = nullptr;
  // The cruise speed when no planet gives one (the template sets it from the flight asset).
  float defaultBaseSpeed = 10.0f;

  // Made on the rocket's first frame.
  std::vector<engine::Ref<RocketSlot>> rocketSlots;  // every cell under the rocket
  // The booster cells interleaved mid, left, right by index: mid 0, left 0, right 0, mid 1, ...
  std::vector<engine::Ref<Slot>> boosterSlots;
  std::vector<engine::Ref<BoosterController>> allBoosters;  // left, right, mid; made at lift-off
  std::vector<engine::Ref<RocketPart>> rocketParts;         // the player's, for the score keeper

  engine::Ref<RocketManager> _rocketManager;
  engine::Ref<DistanceManager> _distanceManager;
  engine::Ref<ScoreManager> _scoreManager;

  int highScoreModeCollectedCollectableAmount = 0;
  int angle = 0;
  float _baseSpeed = 0.0f;
  float fuelConsume = 0.0f;
  float swerveAngle = 0.0f;
  float currentSpeed = 0.0f;
  float heightDifference = 0.0f;
  float previousHeight = 0.0f;
  float score = 0.0f;
  bool isRocketFlying = false;
  bool isRocketAvailable = false;
  bool isUsingSkill = false;
  bool isHighScoreMode = false;
  bool isPvpMode = false;
  bool isEngineOverHeat = false;
  bool _isBoostActive = false;
  FlightState flightState = FlightState::Pad;

  // Left, then right, then mid boosters that still exist.
  std::vector<BoosterController*> AllBoosterParts() const;
  // Every module under the rocket (inactive ones too) gets this rocket as its owner.
  void InitRocketParts();
  void BuildBoosterSlots();
  // fuelConsume = capacity / (range / base speed), in double: a full tank lasts exactly the
  // seconds the range takes at base speed.
  void CalculateFuelConsume();
  // Stops the loop, then ends boosting (OnBoost false).
  void StopRocket(RocketController* rc);
  void StopLoop();
  bool IsLoopRunning() const { return risingLoop_.IsRunning(); }
  bool IsRepairing() const { return repairRoutine_.IsRunning(); }
  // The fuel tank's fuel, 0 without one.
  float CurrentFuel() const;
  float FuelPercent() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // First frame: managers, base speed, booster cells, burn rate, module owners, then every cell
  // loads its saved level (each raising OnRocketPartLoad); the player's rocket then announces
  // itself with OnRocketSpawned.
  void Start() override;

  virtual void OnLiftOffHandler(RocketController* rc);
  virtual void OnFuelEmptyHandler(RocketController* rc);
  void OnBoostHandler(bool boosting, RocketController* rc);
  void OnHeatMaxHandler(RocketController* rc);
  void OnHeatAlertHandler(bool shown, float remaining, RocketController* rc);

 protected:
  // Subscriptions of the derived rockets go here too, so one Clear removes all.
  Core::SubscriptionSet subscriptions_;
  engine::RoutineHandle risingLoop_;
  engine::RoutineHandle coast_;
  // The glide after fuel-out: slows to a stop over the coast, wobbling at first. speedFactor
  // multiplies the start speed and again every step (3 in the high-score mode); announce
  // raises the level's success 2 s in (the player's rocket only).
  engine::Routine RocketIdleMovement(float duration, float speedFactor, bool announce);
  virtual void AnnounceSuccess() {}
  void MoveAlongUp(float dt);

 private:
  engine::Routine BoosterParticlePulse();
  engine::Routine Repair(RocketController* rc);
  engine::RoutineHandle repairRoutine_;
};

}  // namespace Quillmark
