#include "desk/BoosterController.h"

#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Quillmark {

using Core::EventManager;

void BoosterController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (auto* p = postFireParticle.Get()) p->Stop();
  if (auto* p = currentPostFire.Get()) p->Stop();
  flameOn_ = false;
  currentFlame.rocketController = rocketController;
  currentOrb.Init(level);
  currentFlame.Init(level);
  if (auto* p = preFireParticle.Get()) p->Play();
  if (auto* p = currentPreFire.Get()) p->Play();
}

void BoosterController::InitOnDesk() {
  RocketPart::InitOnDesk();
  // A booster dragged off a rocket takes no flame with it.
  for (auto* p : {preFireParticle.Get(), postFireParticle.Get(), currentPreFire.Get(), currentPostFire.Get()})
    if (p) p->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  flameOn_ = false;
}

void BoosterController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

void BoosterController::OnEnable() {
  subscriptions_.Add(EventManager::OnLiftOff, {this, &BoosterController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnEngine, {this, &BoosterController::OnEngineHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &BoosterController::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnHeatMax, {this, &BoosterController::OnHeatMaxHandler});
  subscriptions_.Add(EventManager::OnEngineRepaired, {this, &BoosterController::OnEngineRepairedHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &BoosterController::OnRocketStartLandingHandler});
}

void BoosterController::OnDisable() {
  subscriptions_.Clear();
  StopSputters();
}

void BoosterController::OnDestroy() {
  if (AudioManager* audio = AudioManager::Instance())
    if (engine::AudioSource* hum = audio->boosterSource.Get()) hum->mute = true;
}

void BoosterController::SetLaunchParticleActivity(bool shouldLaunch) {
  if (!IsAttachedRocket()) return;
  if (!isIdleRocket)
    if (AudioManager* audio = AudioManager::Instance())
      if (engine::AudioSource* hum = audio->boosterSource.Get()) hum->mute = !shouldLaunch;
  if (auto* p = smoke.Get()) p->Stop();
  if (auto* p = currentPreFire.Get()) p->Stop();
  if (auto* p = preFireParticle.Get()) p->Stop();
  if (shouldLaunch) {
    if (auto* p = postFireParticle.Get()) p->Play();
    if (auto* p = currentPostFire.Get()) p->Play();
  } else {
    if (auto* p = postFireParticle.Get()) p->Stop();
    // Live flame particles finish their lives: the flame dies out rather than vanishing.
    if (auto* p = currentPostFire.Get()) p->Stop();
  }
  flameOn_ = shouldLaunch;
  ++flameSwitches_;
}

void BoosterController::StopSputters() {
  startSputter_.Stop();
  stopSputter_.Stop();
  startSputter_ = {};
  stopSputter_ = {};
}

void BoosterController::EngineBooster() { OnEngineHandler(true, rocketController.Get()); }

void BoosterController::RocketLandingParticle() {
  isHeatMax = true;
  if (!stopSputter_.IsRunning()) stopSputter_ = StartRoutine(StopSputter());
}

// The idle rocket stands again: the landing's sputter ends with the flame out, wherever the sputter
// was in its steps (cut anywhere else it could leave the flame burning on the pad).
void BoosterController::StopBooster() {
  StopSputters();
  isHeatMax = false;
  SetLaunchParticleActivity(false);
}

void BoosterController::OnLiftOffHandler(RocketController*) {
  engineOut_ = false;
  SetLaunchParticleActivity(true);
}

void BoosterController::OnEngineHandler(bool on, RocketController* rc) {
  if (IsAttachedRocket() && IsOwn(rc)) SetLaunchParticleActivity(on);
}

// The own tank ran dry: the flame goes out and stays out. Both sputters stop and the overheat
// is forgotten, so neither a running stop sputter nor a later repair relights the flame and the
// hum through the coast, whichever of this booster and its rocket hears fuel-out first.
void BoosterController::OnFuelEmptyHandler(RocketController* rc) {
  if (!IsOwn(rc)) return;
  engineOut_ = true;
  isHeatMax = false;
  StopSputters();
  SetLaunchParticleActivity(false);
}

void BoosterController::OnHeatMaxHandler(RocketController* rc) {
  if (!IsAttachedRocket() || !IsOwn(rc) || engineOut_) return;
  StopSputters();
  isHeatMax = true;
  stopSputter_ = StartRoutine(StopSputter());
}

void BoosterController::OnEngineRepairedHandler(RocketController* rc) {
  if (!IsAttachedRocket() || !IsOwn(rc)) return;
  isHeatMax = false;
  StopSputters();
  if (!engineOut_) startSputter_ = StartRoutine(StartSputter());
}

void BoosterController::OnRocketStartLandingHandler(Planet*, RocketController* rc) {
  if (IsOwn(rc)) StopSputters();
}

engine::Routine BoosterController::StartSputter() {
  SetLaunchParticleActivity(true);
  co_await engine::WaitForSeconds{kFirstPopStart};
  SetLaunchParticleActivity(false);
  co_await engine::WaitForSeconds{kFirstPopStart};
  SetLaunchParticleActivity(true);
  co_await engine::WaitForSeconds{kSecondPopStart};
  SetLaunchParticleActivity(false);
  co_await engine::WaitForSeconds{kSecondPopStart};
  SetLaunchParticleActivity(true);
  startSputter_ = {};
}

engine::Routine BoosterController::StopSputter() {
  while (isHeatMax) {
    SetLaunchParticleActivity(false);
    co_await engine::WaitForSeconds{kFirstPopStop};
    SetLaunchParticleActivity(true);
    co_await engine::WaitForSeconds{kFirstPopStop};
    SetLaunchParticleActivity(false);
    co_await engine::WaitForSeconds{kSecondPopStop};
    SetLaunchParticleActivity(true);
    co_await engine::WaitForSeconds{kSecondPopStop};
    SetLaunchParticleActivity(false);
    co_await engine::NextFrame{};
  }
  stopSputter_ = {};
}

}  // namespace Quillmark
