/*
 * Drives the shield's heat from events. A boost press replaces the cooling routine with the
 * heating one and a release does the reverse, so at most one of them runs; both move currentHeat
 * at the end of a frame, announce it and use it as the red overlay's alpha. Heating also consults
 * CheckMaxHeat, which runs the grace countdown and raises OnHeatMax. Landing, an empty tank or
 * success sets _isGameFinished, after which a boost event shuts the heat effects down. The cooler
 * skill is a chain of two frost tweens, and while its flag is up a press cools instead of heating.
 */
#include "desk/HeatShieldController.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"
#include "flight/HeadParticle.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

void HeatShieldController::InitOnRocket() {
  RocketPart::InitOnRocket();
  if (const HeatShieldSO* a = Asset()) _maxHeat = a->maxHeat;
  // The overlays take the shape of the level's shield.
  const engine::MeshRenderer* look = meshRenderer.Get();
  for (engine::MeshRenderer* overlay : {burnEffectMR.Get(), iceEffectMR.Get()})
    if (overlay && look) overlay->mesh = look->mesh;
  // The countdown eats into maxHeatTime, so its full value is kept here for ResetAlert. A grace
  // time assigned after this call would be overwritten by the next ResetAlert.
  initialMaxHeatTime = maxHeatTime;
}

void HeatShieldController::ApplyDeskTransform() {
  RocketPart::ApplyDeskTransform();
  ApplyLevelDeskPose();
}

void HeatShieldController::OnEnable() {
  subscriptions_.Add(EventManager::OnBoost, {this, &HeatShieldController::OnBoostHandler});
  subscriptions_.Add(EventManager::OnEngine, {this, &HeatShieldController::OnEngineHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &HeatShieldController::OnRocketStartLandingHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &HeatShieldController::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &HeatShieldController::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnHeatShieldCooler, {this, &HeatShieldController::OnHeatShieldCoolerHandler});
}

void HeatShieldController::OnDisable() {
  subscriptions_.Clear();
  StopHeatRoutines();
  frost_.Kill();
}

void HeatShieldController::Start() {
  // Gives listeners a first reading of 0 for this rocket and level before any boost; a shield on
  // the desk stays silent.
  if (IsAttachedRocket()) EventManager::OnHeatChanged.Raise(0.0f, level, true, rocketController.Get());
}

bool HeatShieldController::IsOnPlayerRocket() const {
  if (!IsAttachedRocket() || !rocketController) return false;
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rockets && rockets->userRc.Get() == rocketController.Get();
}

void HeatShieldController::StopHeatParticle() {
  if (!IsAttachedRocket()) return;
  if (HeadParticle* nose = headParticle.Get())
    if (engine::ParticleSystem* burn = nose->SpeedBurnParticle.Get()) burn->Stop();
}

void HeatShieldController::ApplyBurn() {
  if (engine::MeshRenderer* r = burnEffectMR.Get()) {
    r->SetSlotColor(0, _burnColor);
    r->SetSlotColor(1, _burnColor);
  }
}

void HeatShieldController::ApplyIce() {
  if (engine::MeshRenderer* r = iceEffectMR.Get()) {
    r->SetSlotColor(0, _iceColor);
    r->SetSlotColor(1, _iceColor);
  }
}

void HeatShieldController::StopHeatRoutines() {
  increase_.Stop();
  decrease_.Stop();
  increase_ = {};
  decrease_ = {};
}

// Restores the whole grace time, so it does not add up over visits to the maximum: with 0.5 s of 2
// s left, a single cooling frame brings back 2 s.
void HeatShieldController::ResetAlert() {
  EventManager::OnHeatAlert.Raise(false, 0.0f, rocketController.Get());
  maxHeatTime = initialMaxHeatTime;
}

void HeatShieldController::OnBoostHandler(bool pressing, RocketController* rc) {
  if (!IsOwn(rc) || !IsAttachedRocket()) return;
  if (_isGameFinished) {
    _burnColor.a = 0.0f;
    heatPercent = 0.0f;
    ApplyBurn();
    StopHeatParticle();
    StopHeatRoutines();
    return;
  }
  HeadParticle* nose = headParticle.Get();
  engine::ParticleSystem* burn = nose ? nose->SpeedBurnParticle.Get() : nullptr;
  // Press events may repeat, so a routine that is already running is kept; a second one beside it
  // would count the heat twice a frame.
  if (pressing && !isHeatShieldCoolerSkillUsing) {
    if (burn) burn->Play();
    decrease_.Stop();
    decrease_ = {};
    if (!increase_.IsRunning()) increase_ = StartRoutine(IncreaseHeat());
  } else {
    if (burn) burn->Stop();
    increase_.Stop();
    increase_ = {};
    if (!decrease_.IsRunning()) decrease_ = StartRoutine(DecreaseHeat());
  }
}

void HeatShieldController::OnEngineHandler(bool on, RocketController* rc) {
  if (!IsOwn(rc) || on) return;
  StopHeatParticle();
  EventManager::OnHeatReset.Raise(rc);
}

void HeatShieldController::OnRocketStartLandingHandler(Planet*, RocketController* rc) {
  if (!IsOwn(rc)) return;
  _isGameFinished = true;
  // Disabling stops the routines through OnDisable but does not touch the nose effect, so that is
  // stopped here.
  StopHeatParticle();
  SetEnabled(false);
}

void HeatShieldController::OnFuelEmptyHandler(RocketController* rc) {
  // Only the flag changes; the next boost event or maximum check sees it and clears the overlay
  // and the burn.
  if (IsOwn(rc)) _isGameFinished = true;
}

void HeatShieldController::OnGameSucceededHandler() {
  _isGameFinished = true;
  StopHeatParticle();
}

// With 2 s of grace and frames of 0.5 s, four checks at the maximum raise the alert with 0.75,
// 0.5, 0.25 and 0, and the fifth raises OnHeatMax. _isHeatMax then blocks repeats until a new
// countdown clears it, which takes a drop below the maximum first.
void HeatShieldController::CheckMaxHeat(float dt) {
  if (_isGameFinished) {
    _burnColor.a = 0.0f;
    heatPercent = 0.0f;
    ApplyBurn();
    StopHeatParticle();
    return;
  }
  if (currentHeat < _maxHeat) {
    ResetAlert();
    return;
  }
  if (maxHeatTime > 0.0f) {
    maxHeatTime -= dt;
    EventManager::OnHeatAlert.Raise(true, initialMaxHeatTime > 0.0f ? maxHeatTime / initialMaxHeatTime : 0.0f,
                                    rocketController.Get());
    _isHeatMax = false;
    return;
  }
  if (!_isHeatMax) {
    _isHeatMax = true;
    EventManager::OnHeatMax.Raise(rocketController.Get());
  }
}

engine::Routine HeatShieldController::IncreaseHeat() {
  while (true) {
    co_await engine::EndOfFrame{};
    const float dt = world().time.deltaTime;
    // The clamp lands exactly on _maxHeat, which is what ends the "below the maximum" case in
    // CheckMaxHeat.
    currentHeat = std::min(currentHeat + kHeatRate * dt, _maxHeat);
    heatPercent = _maxHeat > 0.0f ? currentHeat / _maxHeat : 0.0f;
    // Runs before the announcement and the overlay, because a finished game makes it set
    // heatPercent to 0 and both must show that.
    if (heatPercent >= kCheckFrom) CheckMaxHeat(dt);
    EventManager::OnHeatChanged.Raise(heatPercent, level, true, rocketController.Get());
    _burnColor.a = heatPercent;
    ApplyBurn();
  }
}

// Keeps announcing after the heat is gone, until a boost or a stop ends it. At 5 units a second a
// frame of 0.02 s takes 0.1, so a heat of 0.06 ends at -0.04 and stays there.
engine::Routine HeatShieldController::DecreaseHeat() {
  while (true) {
    co_await engine::EndOfFrame{};
    const float dt = world().time.deltaTime;
    // No clamp: the last step may leave the heat a little below 0, as the gauge was tuned with.
    if (currentHeat > 0.0f) currentHeat -= kCoolRate * dt;
    heatPercent = _maxHeat > 0.0f ? currentHeat / _maxHeat : 0.0f;
    ResetAlert();
    EventManager::OnHeatChanged.Raise(heatPercent, level, false, rocketController.Get());
    _burnColor.a = heatPercent;
    ApplyBurn();
  }
}

// The cooler skill is the player's: only the shield on the player's rocket frosts over. The
// rival's and the desk's shields (the desk ones have no nose effects) ignore it, so the skill's
// end is announced once.
void HeatShieldController::OnHeatShieldCoolerHandler(bool active, float seconds) {
  // The closing OnHeatShieldCooler(false) raised at the end of the frost also arrives here and
  // stops at this test.
  if (!active || !IsOnPlayerRocket()) return;
  // Raised before the release is announced below, so a boost event that follows cannot start the
  // heating.
  isHeatShieldCoolerSkillUsing = true;
  HeadParticle* nose = headParticle.Get();
  engine::ParticleSystem* burn = nose ? nose->SpeedBurnParticle.Get() : nullptr;
  engine::ParticleSystem* ice = nose ? nose->IceSkillParticle.Get() : nullptr;
  if (burn) burn->Stop();
  if (ice) ice->Play();
  EventManager::OnPressed.Raise(false);
  if (ice) ice->emissionEnabled = true;
  _iceColor.a = 0.0f;
  // A second use during the first starts over from alpha 0; two live tweens would both write the
  // alpha.
  frost_.Kill();
  auto& tweens = engine::Tweens(world());
  engine::Ref<HeatShieldController> self(this);
  engine::Ref<engine::ParticleSystem> iceRef(ice);
  // For a cooler of 5 s the frost grows for 4 s and fades for 1 s, and the skill's flag stays up
  // through both.
  frost_ = tweens
               .To<float>([self] { return self ? self->_iceColor.a : 0.0f; },
                          [self](float a) {
                            if (!self) return;
                            self->_iceColor.a = a;
                            self->ApplyIce();
                          },
                          1.0f, kFrostIn * seconds)
               .SetTarget(this)
               .OnComplete([self, iceRef, seconds] {
                 if (!self) return;
                 self->_iceColor.a = 1.0f;
                 self->ApplyIce();
                 if (iceRef) iceRef->emissionEnabled = false;
                 // The fade takes over the same handle, so OnDisable can kill whichever stage is
                 // running.
                 self->frost_ = engine::Tweens(self->world())
                                    .To<float>([self] { return self ? self->_iceColor.a : 0.0f; },
                                               [self](float a) {
                                                 if (!self) return;
                                                 self->_iceColor.a = a;
                                                 self->ApplyIce();
                                               },
                                               0.0f, kFrostOut * seconds)
                                    .SetTarget(self.Get())
                                    .OnComplete([self, iceRef] {
                                      if (!self) return;
                                      self->_iceColor.a = 0.0f;
                                      self->ApplyIce();
                                      EventManager::OnPressed.Raise(false);
                                      if (iceRef) iceRef->Stop();
                                      // Lowered before the end is announced, so listeners to that
                                      // event already find the shield able to heat again.
                                      self->isHeatShieldCoolerSkillUsing = false;
                                      EventManager::OnHeatShieldCooler.Raise(false, 0.0f);
                                    });
               });
}

}  // namespace Quillmark
