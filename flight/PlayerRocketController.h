#pragma once
// The player's rocket. On top of the base it runs the flight itself: the rising loop (score
// feed, speed with the boost and overheat multipliers, fuel burn, the climb along its own up,
// steering toward the swerve angle), the 1 s tilt by the booster balance after lift-off, the
// high-score mode's fuel budget, the 20 s coast after the tank runs dry (which raises the
// level's success 2 s in), the halt when a landing starts, and what the desk and cockpit read
// (the balance angle, whether some module can still be merged up, "LiftOff"). A component on
// the rocket's root object, made by the rocket template and enabled by the rocket manager.
#include <glm/gtc/quaternion.hpp>

#include "flight/RocketController.h"

namespace Quillmark {

class Planet;

class PlayerRocketController : public RocketController {
 public:
  // Move step multipliers: overheated, boosting in the race, boosting otherwise (a 0.2 % gain,
  // as the flight was tuned), cruising.
  static constexpr float kOverheatSpeed = 0.8f;
  static constexpr float kRaceBoostSpeed = 1.2f;
  static constexpr float kBoostSpeed = 1.002f;
  static constexpr float kSteerRate = 0.6f;  // of the way to the target turn, per second
  static constexpr float kTiltSeconds = 1.0f;
  static constexpr float kHighScoreSpeed = 20.0f;
  static constexpr float kHighScoreRange = 400.0f;     // 20 s at kHighScoreSpeed
  static constexpr float kHighScoreNoBooster = 66.0f;  // 3.3 s with no booster equipped
  static constexpr float kHighScoreCoastFactor = 3.0f;

  float hsscore = 0.0f;
  bool isReadyToSwerve = false;
  glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float flightDuration = 0.0f;
  bool landing = false;

  // The speed multiplier of one Move step.
  static float SpeedMultiplier(bool overheated, bool boosting, bool pvp);
  // 2 x the left boosters' levels - 2 x the right ones'; raises OnRocketAngleChanged.
  void CalculateAngle();
  // Rebuilds rocketParts; true when any module is below the merge cap.
  bool IsThereAnyRocketSlotAvailable();
  bool IsAllSlotsLoadedFromPrefs() const;
  bool IsTilting() const { return tilt_.IsRunning(); }

  void OnEnable() override;

  void OnLiftOffHandler(RocketController* rc) override;
  void OnFuelEmptyHandler(RocketController* rc) override;
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rc);
  void OnExtraFuelRewardedWatchedHandler(float fraction);
  void OnBoosterBalanceChangedHandler();
  void OnRocketPartLoadHandler();
  void OnRocketModuleChangedHandler();
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);
  void OnHitGroundHandler(RocketController* rc);

  // One frame of the rising loop (public for the benchmarks, which step it by hand).
  void MoveRocket(float dt);
  void Swerve(float dt);

 protected:
  void AnnounceSuccess() override;

 private:
  engine::Routine RisingLoop();
  engine::Routine Tilt(float duration);
  void Score();
  engine::RoutineHandle tilt_;
};

}  // namespace Quillmark
