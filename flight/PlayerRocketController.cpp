/*
 * Flies the player's rocket from lift-off until the tank runs dry or a landing starts. Lift-off
 * starts a loop that scores the height gained, burns fuel, climbs and, outside the race, steers
 * once the opening tilt is done. An empty tank ends the loop through the base handler and starts
 * the coast; a landing start ends it without one. Desk events refresh the balance angle, burn rate
 * and module list that the flight and the desk read.
 */
#include "flight/PlayerRocketController.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "desk/InputManager.h"
#include "desk/RocketSlot.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "flight/ScoreManager.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;

namespace {

InputManager* Input() {
  auto* managers = InstanceManager::Managers::instance();
  return managers ? managers->inputManager.Get() : nullptr;
}

int LevelSum(const std::vector<engine::Ref<BoosterController>>& list) {
  int sum = 0;
  for (const auto& b : list)
    if (const BoosterController* p = b.Get()) sum += p->Level();
  return sum;
}

}  // namespace

// Overheating outranks boosting, and the race flag counts only while boosting. A base speed of 10
// becomes 8 overheated, 12 boosting in the race and 10.02 boosting elsewhere.
float PlayerRocketController::SpeedMultiplier(bool overheated, bool boosting, bool pvp) {
  if (overheated) return kOverheatSpeed;
  if (boosting) return pvp ? kRaceBoostSpeed : kBoostSpeed;
  return 1.0f;
}

// The base subscribes lift-off and fuel-out, and both are virtual, so the overrides here are
// reached already; adding them again would run them twice per event.
void PlayerRocketController::OnEnable() {
  RocketController::OnEnable();
  auto& s = subscriptions_;
  s.Add(EventManager::OnRocketStartLanding, {this, &PlayerRocketController::OnRocketStartLandingHandler});
  s.Add(EventManager::OnExtraFuelRewardedWatched, {this, &PlayerRocketController::OnExtraFuelRewardedWatchedHandler});
  s.Add(EventManager::OnBoosterBalanceChanged, {this, &PlayerRocketController::OnBoosterBalanceChangedHandler});
  s.Add(EventManager::OnRocketPartLoad, {this, &PlayerRocketController::OnRocketPartLoadHandler});
  s.Add(EventManager::OnRocketModuleChanged, {this, &PlayerRocketController::OnRocketModuleChangedHandler});
  s.Add(EventManager::OnHighScoreMode, {this, &PlayerRocketController::OnHighScoreModeHandler});
  s.Add(EventManager::OnPvpMode, {this, &PlayerRocketController::OnPvpModeHandler});
  s.Add(EventManager::OnHitGround, {this, &PlayerRocketController::OnHitGroundHandler});
}

void PlayerRocketController::CalculateAngle() {
  const int left = LevelSum(leftBoosters);
  const int right = LevelSum(rightBoosters);
  // Mid boosters are left out. Left levels summing to 3 against 1 on the right give 6 - 2 = 4,
  // which Tilt uses as its z angle.
  angle = 2 * left - 2 * right;
  EventManager::OnRocketAngleChanged.Raise(left, right, angle, this);
}

// Empty positions enter rocketParts as null entries but can't make the answer true: only an
// existing module below the cap does.
bool PlayerRocketController::IsThereAnyRocketSlotAvailable() {
  isRocketAvailable = false;
  rocketParts.clear();
  for (const auto* list : {&leftBoosters, &rightBoosters, &midBoosters})
    for (const auto& b : *list) rocketParts.emplace_back(b.Get());
  rocketParts.emplace_back(heatShield.Get());
  rocketParts.emplace_back(fuelTank.Get());
  InputManager* input = Input();
  const int cap = input ? input->MergeLevel() : InputManager::maxMergeLevel;
  for (const auto& p : rocketParts)
    if (const RocketPart* part = p.Get(); part && part->Level() < cap) isRocketAvailable = true;
  return isRocketAvailable;
}

bool PlayerRocketController::IsAllSlotsLoadedFromPrefs() const {
  for (const auto& c : rocketSlots)
    if (const RocketSlot* cell = c.Get(); cell && !cell->isSlotLoadedFromPrefs) return false;
  return true;
}

void PlayerRocketController::OnRocketPartLoadHandler() {
  // Each cell's load comes here, but only a full set passes, so nothing is worked out from a
  // half-loaded rocket. The empty test is needed because IsAllSlotsLoadedFromPrefs is true for no
  // cells.
  if (rocketSlots.empty() || !IsAllSlotsLoadedFromPrefs()) return;
  EventManager::OnRocketPartsLoadComplete.Raise();
  CalculateAngle();
  CalculateFuelConsume();
  IsThereAnyRocketSlotAvailable();
}

void PlayerRocketController::OnBoosterBalanceChangedHandler() {
  CalculateAngle();
  CalculateFuelConsume();
}

void PlayerRocketController::OnRocketModuleChangedHandler() { IsThereAnyRocketSlotAvailable(); }

void PlayerRocketController::OnPvpModeHandler(bool active) { isPvpMode = active; }

void PlayerRocketController::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  if (!active) {
    _baseSpeed = defaultBaseSpeed;
    CalculateFuelConsume();
    return;
  }
  _baseSpeed = kHighScoreSpeed;
  int levels = 0;
  for (const auto& s : boosterSlots)
    if (const Slot* slot = s.Get())
      if (const RocketPart* part = slot->slotPart.Get()) levels += part->Level();
  // 400 units at speed 20 last 20 s; 66 units, with no booster levels, last 3.3 s. A tank of 100
  // then burns 5 a second in the first case. The base's lift-off leaves the burn rate alone in
  // this mode, so this one holds.
  flightDuration = (levels != 0 ? kHighScoreRange : kHighScoreNoBooster) / kHighScoreSpeed;
  const FuelTankController* tank = fuelTank.Get();
  fuelConsume = tank ? tank->fuelCapacity / flightDuration : 0.0f;
}

void PlayerRocketController::OnExtraFuelRewardedWatchedHandler(float fraction) {
  if (FuelTankController* tank = fuelTank.Get())
    tank->SetCurrentFuel(tank->CurrentFuel() + tank->fuelCapacity * fraction);
}

void PlayerRocketController::OnRocketStartLandingHandler(Planet*, RocketController* rc) {
  engine::Log().debug("RocketStartLanding this:{} other: {}", gameObject()->name(),
                      rc ? rc->gameObject()->name() : std::string("(none)"));
  if (rc != this) return;
  landing = true;
  flightState = FlightState::Landing;
  StopLoop();
  EventManager::OnBoost.Raise(false, rc);
}

void PlayerRocketController::OnHitGroundHandler(RocketController* rc) {
  if (rc != this) return;
  StopRocket(rc);
  engine::Tweens(world()).After(
      0.4f, [] { EventManager::OnGameSucceeded.Raise(); }, false, engine::Ref<engine::Object>(this));
}

void PlayerRocketController::OnLiftOffHandler(RocketController* rc) {
  RocketController::OnLiftOffHandler(rc);
  if (!isPvpMode) tilt_ = StartRoutine(Tilt(kTiltSeconds));
  risingLoop_ = StartRoutine(RisingLoop());
  SaveManager::SetInt(SaveManager::LiftOff, SaveManager::GetInt(SaveManager::LiftOff, 0) + 1);
  EventManager::OnRocketLifted.Raise(rc);
}

void PlayerRocketController::OnFuelEmptyHandler(RocketController* rc) {
  RocketController::OnFuelEmptyHandler(rc);
  // The base's check leaves only the base handler; without this one another rocket's empty tank
  // would send this rocket coasting.
  if (rc != this) return;
  engine::Log().debug("FuelEmptyOverride {}", rc->gameObject()->name());
  EventManager::OnStopCameraShake.Raise();
  EventManager::OnStopCameraFollow.Raise();
  coast_ = StartRoutine(RocketIdleMovement(kCoastSeconds, isHighScoreMode ? kHighScoreCoastFactor : 1.0f, true));
}

void PlayerRocketController::AnnounceSuccess() {
  if (isHighScoreMode)
    EventManager::OnHighScoreModeSucceeded.Raise(highScoreModeCollectedCollectableAmount);
  else
    EventManager::OnGameSucceeded.Raise();
  EventManager::OnStopCameraLookAt.Raise();
}

// Blends the Euler angles linearly from the pose at lift-off to a z of angle. The steering angle
// is then set to that value, here and in the input manager, before isReadyToSwerve opens Swerve,
// so steering carries on from the tilt instead of pulling away from it.
engine::Routine PlayerRocketController::Tilt(float duration) {
  const glm::vec3 start = transform().localEulerAngles();
  const glm::vec3 end(start.x, start.y, static_cast<float>(angle));
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float t = engine::Mathf::Clamp01(elapsed / duration);
    transform().SetLocalEulerAngles(start + (end - start) * t);
    elapsed += world().time.deltaTime;
    co_await engine::NextFrame{};
  }
  swerveAngle = static_cast<float>(angle);
  if (InputManager* input = Input()) input->SetAngle(static_cast<float>(angle));
  tilt_ = {};
  isReadyToSwerve = true;
}

// Works on the change since the last call, so sinking lowers the score. From 0, a climb of 0.5 at
// a multiplier of 3 makes 1.5 and the keeper gets 1, while hsscore takes the plain 0.5.
void PlayerRocketController::Score() {
  const float y = transform().position().y;
  heightDifference = y - previousHeight;
  previousHeight = y;
  const float multiplier = remoteScoreMultiplier ? remoteScoreMultiplier->value() : 1.0f;
  score += heightDifference * multiplier;
  ScoreManager* keeper = _scoreManager.Get();
  if (!isPvpMode && keeper) keeper->SetScore(static_cast<int>(std::floor(score)));
  if (isHighScoreMode) {
    hsscore += heightDifference;
    if (keeper) keeper->SetHSScore(hsscore);
  }
}

void PlayerRocketController::MoveRocket(float dt) {
  // Scored before the early return, so height gained while a skill is in use still counts.
  Score();
  if (isUsingSkill || landing) return;
  currentSpeed = _baseSpeed * SpeedMultiplier(isEngineOverHeat, _isBoostActive, isPvpMode);
  if (FuelTankController* tank = fuelTank.Get())
    tank->SetCurrentFuel(tank->CurrentFuel() - fuelConsume * dt * (isEngineOverHeat ? kOverheatBurn : 1.0f));
  // The tank may have run dry in that burn, and fuel-out stops this loop; the step still ends.
  MoveAlongUp(dt);
}

void PlayerRocketController::Swerve(float dt) {
  if (!isReadyToSwerve) return;
  if (const InputManager* input = Input()) swerveAngle = input->swerveAngle;
  const glm::vec3 e = transform().eulerAngles();
  targetRotation = engine::QuatFromEuler({e.x, e.y, swerveAngle});
  // Turns a share of the angle left: 0.02 s * 0.6 is 1.2 % a frame, so the rocket eases in rather
  // than snapping.
  transform().SetRotation(glm::slerp(transform().rotation(), targetRotation, dt * kSteerRate));
}

engine::Routine PlayerRocketController::RisingLoop() {
  while (true) {
    const float dt = world().time.deltaTime;
    MoveRocket(dt);
    if (!isPvpMode) Swerve(dt);
    co_await engine::NextFrame{};
  }
}

}  // namespace Quillmark
