#pragma once
// The race rival: a second rocket with the player's model and modules, 5 units to the right.
// It launches with the player, climbs straight up (no tilt, no steering, no score keeper, no
// pause for skills), boosts on a random rhythm drawn from the world's generator, heats and
// overheats through its own shield, burns its own tank and coasts when it runs dry, raising
// no success. Added by the rocket manager to the rival's rocket object in place of the player
// controller; it lives with that object.
#include "flight/RocketController.h"

namespace Quillmark {

class AIRocketController : public RocketController {
 public:
  static constexpr float kOverheatSpeed = 0.9f;
  static constexpr float kBoostSpeed = 1.18f;
  static constexpr float kCruiseSpeed = 1.05f;  // the rival cruises 5 % faster than base
  static constexpr float kBoostVolume = 0.25f;

  static float SpeedMultiplier(bool overheated, bool boosting);
  bool IsBoostRhythmRunning() const { return rhythm_.IsRunning(); }
  int lastRhythmWait = 0;  // seconds of the latest wait, for the logs and tests

  void OnLiftOffHandler(RocketController* rc) override;
  void OnFuelEmptyHandler(RocketController* rc) override;

 private:
  engine::Routine RisingLoop();
  engine::Routine BoostRhythm();
  engine::RoutineHandle rhythm_;
};

}  // namespace Quillmark
