/*
 * Flies the rival with two routines started at lift-off: one runs each frame for height, score,
 * speed, fuel and movement, the other toggles boosting after random waits. They meet in
 * _isBoostActive, which the rhythm writes and the frame loop reads to pick a speed. When this
 * rocket's own tank runs dry, a coasting routine starts as well.
 */
#include "flight/AIRocketController.h"

#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "desk/FuelTankController.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Quillmark {

using Core::EventManager;

// Overheating outranks boosting: with both flags set the result is 0.9, not 1.18.
float AIRocketController::SpeedMultiplier(bool overheated, bool boosting) {
  if (overheated) return kOverheatSpeed;
  return boosting ? kBoostSpeed : kCruiseSpeed;
}

void AIRocketController::OnLiftOffHandler(RocketController* rc) {
  RocketController::OnLiftOffHandler(rc);
  risingLoop_ = StartRoutine(RisingLoop());
  // Stopped before the restart, so a repeated lift-off cannot leave two rhythms toggling one flag.
  rhythm_.Stop();
  rhythm_ = StartRoutine(BoostRhythm());
}

void AIRocketController::OnFuelEmptyHandler(RocketController* rc) {
  RocketController::OnFuelEmptyHandler(rc);
  // The event names the rocket that ran dry, so the player's empty tank must not start the rival's
  // coast.
  if (rc != this) return;
  coast_ = StartRoutine(RocketIdleMovement(kCoastSeconds, 1.0f, false));
}

engine::Routine AIRocketController::RisingLoop() {
  while (true) {
    const float dt = world().time.deltaTime;
    const float y = transform().position().y;
    heightDifference = y - previousHeight;
    previousHeight = y;
    // The score follows net height: climbing from 10 to 12 adds 2, sinking to 11 takes 1 back.
    score += heightDifference;
    currentSpeed = _baseSpeed * SpeedMultiplier(isEngineOverHeat, _isBoostActive);
    if (FuelTankController* tank = fuelTank.Get())
      tank->SetCurrentFuel(tank->CurrentFuel() - fuelConsume * dt * (isEngineOverHeat ? kOverheatBurn : 1.0f));
    MoveAlongUp(dt);
    co_await engine::NextFrame{};
  }
}

engine::Routine AIRocketController::BoostRhythm() {
  // Endless: it keeps toggling after the rival's fuel-out, until the rival is destroyed.
  while (true) {
    if (_isBoostActive) {
      _isBoostActive = false;
      EventManager::OnBoost.Raise(false, this);
    } else {
      _isBoostActive = true;
      EventManager::OnBoost.Raise(true, this);
      if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->clips.boost, kBoostVolume);
    }
    // Drawn after the toggle, so the flag already names the phase being timed: boosts draw from
    // the longer range, pauses from the shorter.
    const int n = _isBoostActive ? world().random.Range(3, 5) : world().random.Range(1, 3);
    lastRhythmWait = n;
    engine::Log().debug("RandomTime : {}", n);
    co_await engine::WaitForSeconds{static_cast<float>(n)};
  }
}

}  // namespace Quillmark
