/*
 * Keeps the state a rocket carries through its flight and reacts to the flight events. Start wires
 * modules and cells and loads the saved levels; lift-off then fills the tank and clears the way
 * for the loop that a derived class runs. Boost, overheat and fuel-out set flags or stop that
 * loop, while the repair, the flame pulse and the coast play out over time as routines. The events
 * are shared between rockets, so the handlers compare the rocket named in them with this one,
 * except at lift-off.
 */
#include "flight/RocketController.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/audio/AudioManager.h"
#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "desk/RocketSlot.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "flight/DistanceManager.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"

namespace Quillmark {

using Core::EventManager;

const char* NameOf(FlightState s) {
  switch (s) {
    case FlightState::Pad:
      return "pad";
    case FlightState::Flying:
      return "flying";
    case FlightState::Coasting:
      return "coasting";
    case FlightState::Landing:
      return "landing";
  }
  return "pad";
}

std::vector<BoosterController*> RocketController::AllBoosterParts() const {
  std::vector<BoosterController*> out;
  for (const auto* list : {&leftBoosters, &rightBoosters, &midBoosters})
    for (const auto& b : *list)
      if (BoosterController* p = b.Get()) out.push_back(p);
  return out;
}

void RocketController::InitRocketParts() {
  for (RocketPart* part : gameObject()->GetComponentsInChildren<RocketPart>(true)) part->rocketController = this;
}

void RocketController::BuildBoosterSlots() {
  boosterSlots.clear();
  auto slotOf = [](const std::vector<engine::Ref<BoosterController>>& list, int i) -> Slot* {
    const BoosterController* b = list[static_cast<size_t>(i)].Get();
    return b ? b->mySlot.Get() : nullptr;
  };
  // Goes by index first and side second, and a side that has run out is passed over: one mid, two
  // left and two right give mid 0, left 0, right 0, left 1, right 1. Positions without a booster
  // stay as null entries, so the later ones keep their places.
  for (int i = 0; i < kMaxBoostersPerSide; ++i)
    for (const auto* list : {&midBoosters, &leftBoosters, &rightBoosters})
      if (i < static_cast<int>(list->size())) boosterSlots.emplace_back(slotOf(*list, i));
}

void RocketController::CalculateFuelConsume() {
  const FuelTankController* tank = fuelTank.Get();
  DistanceManager* distance = _distanceManager.Get();
  // The range follows what is equipped now (the desk may have changed it since the last burn).
  if (distance) distance->CalculateTargetDistance(*this);
  const double capacity = tank ? tank->fuelCapacity : 0.0;
  const double range = distance ? distance->TargetDistance : 0.0;
  const double speed = _baseSpeed;
  // No range or no speed: nothing to burn toward; a zero burn keeps the tank full rather than
  // dividing by zero.
  if (range <= 0.0 || speed <= 0.0) {
    fuelConsume = 0.0f;
    return;
  }
  // Capacity 100, range 500 and speed 10 make a 50 s flight, so 2 units burn each second.
  fuelConsume = static_cast<float>(capacity / (range / speed));
}

float RocketController::CurrentFuel() const {
  const FuelTankController* tank = fuelTank.Get();
  return tank ? tank->CurrentFuel() : 0.0f;
}

float RocketController::FuelPercent() const {
  const FuelTankController* tank = fuelTank.Get();
  if (!tank || tank->fuelCapacity <= 0.0f) return 0.0f;
  return tank->CurrentFuel() / tank->fuelCapacity * 100.0f;
}

void RocketController::OnEnable() {
  subscriptions_.Add(EventManager::OnLiftOff, {this, &RocketController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnHeatMax, {this, &RocketController::OnHeatMaxHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &RocketController::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnBoost, {this, &RocketController::OnBoostHandler});
  // Raised every frame the shield cools: the direct call.
  subscriptions_.Add(EventManager::OnHeatAlert, Core::Bind<&RocketController::OnHeatAlertHandler>(this));
}

void RocketController::OnDisable() {
  subscriptions_.Clear();
  repairRoutine_.Stop();
}

void RocketController::OnDestroy() { repairRoutine_.Stop(); }

void RocketController::Start() {
  if (auto* managers = InstanceManager::Managers::instance()) {
    _rocketManager = managers->rocketManager;
    _distanceManager = managers->distanceManager;
    _scoreManager = managers->scoreManager;
  }
  // The burn rate below needs both this speed and the distance manager fetched above; before them
  // it would come out as 0.
  _baseSpeed = defaultBaseSpeed;
  BuildBoosterSlots();
  CalculateFuelConsume();
  InitRocketParts();
  rocketSlots.clear();
  // All cells are listed before the first one loads, since each load makes the player's rocket
  // check the whole list; listing and loading in one pass would report the rocket complete after
  // its first cell.
  for (RocketSlot* cell : gameObject()->GetComponentsInChildren<RocketSlot>(true)) rocketSlots.emplace_back(cell);
  for (auto& cell : rocketSlots) {
    if (RocketSlot* c = cell.Get()) {
      c->rocketController = this;
      c->LoadFromPrefs();
    }
  }
  const RocketManager* rockets = _rocketManager.Get();
  if (rockets && rockets->userRc.Get() == this) EventManager::OnRocketSpawned.Raise(this);
}

void RocketController::StopLoop() {
  engine::Log().debug("rocket {}: rising loop stopped", gameObject()->name());
  risingLoop_.Stop();
}

void RocketController::StopRocket(RocketController* rc) {
  StopLoop();
  EventManager::OnBoost.Raise(false, rc);
}

void RocketController::OnLiftOffHandler(RocketController* rc) {
  // Ends a loop left from an earlier flight, which would otherwise run beside the one the derived
  // class starts next.
  StopLoop();
  EventManager::OnEngine.Raise(true, rc);
  EventManager::OnLiftOffParticle.Raise();
  allBoosters.clear();
  for (const auto* list : {&leftBoosters, &rightBoosters, &midBoosters})
    for (const auto& b : *list) allBoosters.push_back(b);
  if (!isHighScoreMode) CalculateFuelConsume();
  if (FuelTankController* tank = fuelTank.Get()) tank->SetCurrentFuel(tank->fuelCapacity);
  isRocketFlying = true;
  flightState = FlightState::Flying;
}

void RocketController::OnFuelEmptyHandler(RocketController* rc) {
  engine::Log().debug("FuelEmptyBase {} this {}", rc ? rc->gameObject()->name() : std::string("(none)"),
                      gameObject()->name());
  if (rc != this) return;
  StopRocket(rc);
  StartRoutine(BoosterParticlePulse());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->clips.fuelDepleted, 0.3f, 1.0f, false);
}

void RocketController::OnBoostHandler(bool boosting, RocketController* rc) {
  if (rc == this) _isBoostActive = boosting;
}

void RocketController::OnHeatMaxHandler(RocketController* rc) {
  if (rc == this) isEngineOverHeat = true;
}

void RocketController::OnHeatAlertHandler(bool shown, float, RocketController* rc) {
  // The alert event comes every cooling frame, so a repair starts only when the engine is
  // overheated, the alert is off and no repair is running; without the last test each frame would
  // start another.
  if (rc != this || !isEngineOverHeat || shown || repairRoutine_.IsRunning()) return;
  repairRoutine_ = StartRoutine(Repair(rc));
}

engine::Routine RocketController::Repair(RocketController* rc) {
  co_await engine::WaitForSeconds{kRepairDelay};
  // Flag and handle are reset before the event, so a listener finds the engine already repaired.
  isEngineOverHeat = false;
  repairRoutine_ = {};
  EventManager::OnEngineRepaired.Raise(rc);
}

// Switches off, on, off and so on; the odd count of seven makes the last switch an off. Six waits
// of 0.15 s make 0.9 s. The rocket keeps no handle, so StopLoop doesn't cut the pulse short.
engine::Routine RocketController::BoosterParticlePulse() {
  bool on = false;
  for (int i = 0; i < 7; ++i) {
    for (auto& b : allBoosters)
      if (BoosterController* booster = b.Get()) booster->SetLaunchParticleActivity(on);
    on = !on;
    if (i < 6) co_await engine::WaitForSeconds{kBoosterPulseDelay};
  }
}

void RocketController::MoveAlongUp(float dt) {
  engine::Transform& t = transform();
  t.SetPosition(t.position() + t.up() * dt * currentSpeed);
}

engine::Routine RocketController::RocketIdleMovement(float duration, float speedFactor, bool announce) {
  flightState = FlightState::Coasting;
  const float side = transform().position().x >= 0.0f ? 1.0f : -1.0f;
  float timer = 0.0f;
  bool isGameSuccess = false;
  // currentSpeed is taken over from the last powered step, boost or overheat included, and falls
  // toward 0 in a straight line: 10 is down to 5 after 10 of 20 s. With a factor of 3, a speed of
  // 20 starts at 60, and the stretched step below moves it at 180 units a second.
  const float startCurrent = currentSpeed * speedFactor;
  while (timer < duration) {
    const float dt = world().time.deltaTime;
    const float progress = timer / duration;
    if (announce && !isGameSuccess && progress >= 0.1f) {
      isGameSuccess = true;
      AnnounceSuccess();
    }
    currentSpeed = startCurrent + (0.0f - startCurrent) * progress;
    if (progress <= kWobbleUntil) {
      engine::Transform& t = transform();
      // The up vector read as local coordinates, as the wobble was tuned with.
      t.Rotate(t.up(), side * kWobbleUpTurn * dt, engine::Transform::Space::Self);
      t.Rotate({1.0f, 0.0f, 0.0f}, kWobblePitch * dt, engine::Transform::Space::Self);
      t.Rotate({0.0f, 0.0f, 1.0f}, side * kWobbleRoll * dt, engine::Transform::Space::Self);
    }
    MoveAlongUp(dt * speedFactor);
    timer += dt;
    co_await engine::NextFrame{};
  }
}

}  // namespace Quillmark
