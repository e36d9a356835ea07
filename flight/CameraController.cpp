/*
 * Eases a virtual camera toward targets set by game events: the handlers write the field of view,
 * the offsets and their rates, and a routine moves the camera's own values part of the way each
 * frame. The routine starts when a rocket spawns and stops when the player's rocket hits the
 * ground or the rig is disabled or destroyed. Most field-of-view changes pass through
 * SetTargetFov, which refuses them once fuel is out or while the magnet holds its zoom. Shakes and
 * mode framing skip the easing and are written to the camera directly. Collect runs a banner
 * sequence of its own, apart from all this.
 */
#include "flight/CameraController.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/RocketsData.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

namespace {

RocketManager* SceneRockets() {
  auto* managers = InstanceManager::Managers::instance();
  return managers ? managers->rocketManager.Get() : nullptr;
}

// Does not limit t; StepEasing clamps it before calling.
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

// The race rival raises the same events, so handlers that concern the player alone ask here first.
// A null rocket is refused before the comparison, so it cannot match a missing player rocket.
bool CameraController::IsPlayerRocket(const RocketController* rocket) {
  const RocketManager* rockets = SceneRockets();
  return rocket && rockets && rockets->userRc.Get() == rocket;
}

void CameraController::Awake() { SetSettings(settings); }

// Resets the targets and the camera's field of view, but not the camera's follow offset, which is
// set at spawn or eased there by the routine. The amplitude starts at 0, so the noise profile
// stays still until a shake raises it.
void CameraController::SetSettings(const CameraRigSettings& authored) {
  settings = authored;
  defaultFov = settings.defaultFov;
  targetFov = defaultFov;
  defaultFollowOffset = followOffset = settings.followOffset;
  if (engine::VirtualCamera* v = virtualCamera.Get()) {
    v->fieldOfView = defaultFov;
    v->offsetInTargetHeading = true;
    v->damping = settings.damping;
    v->lookAtDamping = settings.lookAtDamping;
    v->noise = settings.noise;
    v->amplitudeGain = 0.0f;
  }
}

void CameraController::OnEnable() {
  auto& s = subscriptions_;
  s.Add(EventManager::OnRocketSpawned, {this, &CameraController::OnRocketSpawnedHandler});
  s.Add(EventManager::OnLiftOff, {this, &CameraController::OnLiftOffHandler});
  s.Add(EventManager::OnRocketReachedMaxSpeed, {this, &CameraController::OnRocketReachedMaxSpeedHandler});
  s.Add(EventManager::OnBoost, {this, &CameraController::OnBoostHandler});
  s.Add(EventManager::OnHeatMax, {this, &CameraController::OnHeatMaxHandler});
  s.Add(EventManager::OnEngineRepaired, {this, &CameraController::OnEngineRepairedHandler});
  s.Add(EventManager::OnFuelEmpty, {this, &CameraController::OnFuelEmptyHandler});
  s.Add(EventManager::OnPlanetZoomOut, {this, &CameraController::OnPlanetZoomOutHandler});
  s.Add(EventManager::OnRocketStartLanding, {this, &CameraController::OnRocketStartLandingHandler});
  s.Add(EventManager::OnBoxMagnetSkillUse, {this, &CameraController::OnBoxMagnetSkillUseHandler});
  s.Add(EventManager::OnHighScoreMode, {this, &CameraController::OnHighScoreModeHandler});
  s.Add(EventManager::OnPvpMode, {this, &CameraController::OnPvpModeHandler});
  s.Add(EventManager::OnStopCameraShake, {this, &CameraController::OnStopCameraShakeHandler});
  s.Add(EventManager::OnStopCameraFollow, {this, &CameraController::OnStopCameraFollowHandler});
  s.Add(EventManager::OnStopCameraLookAt, {this, &CameraController::OnStopCameraLookAtHandler});
  s.Add(EventManager::OnHitGround, {this, &CameraController::OnHitGroundHandler});
}

void CameraController::OnDisable() {
  subscriptions_.Clear();
  Disable();
}

void CameraController::OnDestroy() { Disable(); }

void CameraController::SetTargetFov(float fov) {
  // A refused request is dropped, not kept for later: after fuel-out the view goes on easing to
  // the last accepted target. Handlers still set targetFovLerp afterwards, which then changes just
  // the pace.
  if (isFuelEmpty || isMagnetZoomOut) return;
  targetFov = fov;
}

// The getters report the camera's present, eased values; without a camera this one and fieldOfView
// fall back to the targets, the gains to 0.
glm::vec3 CameraController::currentFollowOffset() const {
  const engine::VirtualCamera* v = virtualCamera.Get();
  return v ? v->followOffset : followOffset;
}
float CameraController::fieldOfView() const {
  const engine::VirtualCamera* v = virtualCamera.Get();
  return v ? v->fieldOfView : targetFov;
}
float CameraController::amplitudeGain() const {
  const engine::VirtualCamera* v = virtualCamera.Get();
  return v ? v->amplitudeGain : 0.0f;
}
float CameraController::frequencyGain() const {
  const engine::VirtualCamera* v = virtualCamera.Get();
  return v ? v->frequencyGain : 0.0f;
}
bool CameraController::isFollowing() const {
  const engine::VirtualCamera* v = virtualCamera.Get();
  return v && v->follow;
}

// Takes effect at once, which gives a shake its sudden start; the fading is left to StepEasing.
void CameraController::SetGains(float frequency, float amplitude) {
  if (engine::VirtualCamera* v = virtualCamera.Get()) {
    v->frequencyGain = frequency;
    v->amplitudeGain = amplitude;
  }
}

void CameraController::LiftOffShake() { SetGains(kLiftOffFrequency, kLiftOffAmplitude); }
void CameraController::LandShake() { SetGains(kLandFrequency, kLandAmplitude); }
void CameraController::BoostShake() { SetGains(kBoostFrequency, kBoostAmplitude); }

// The aim is the authored offset plus the eased one, so this has to run after each change to
// trackedOffset_ for the camera to see it.
void CameraController::WriteAim() {
  if (engine::VirtualCamera* v = virtualCamera.Get()) v->lookAtOffset = settings.aimOffset + trackedOffset_;
}

// Each step covers dt times the rate of the remaining distance: at a rate of 2, a 0.02 s frame
// closes 4 % of the gap. A 0.6 s frame would give 1.2, which is clamped to 1 and lands exactly on
// the target.
void CameraController::StepEasing(float dt) {
  engine::VirtualCamera* v = virtualCamera.Get();
  if (!v) return;
  trackedOffset_ = Lerp(trackedOffset_, lookAtOffset, engine::Mathf::Clamp01(dt * lookAtLerpTime));
  WriteAim();
  v->followOffset = Lerp(v->followOffset, followOffset, engine::Mathf::Clamp01(dt * offsetLerpTime));
  // Clamped like the offsets: a long frame at the boost's speed factor of 10 would overshoot
  // the target and ring.
  v->fieldOfView = engine::Mathf::Lerp(v->fieldOfView, targetFov, engine::Mathf::Clamp01(dt * targetFovLerp));
  // Gains set before lift-off stay as they are. Afterwards they fade toward kShakeResidue at a
  // rate of 1, so a later boost or landing shake dies down without a call to end it.
  if (isLiftOff) {
    v->frequencyGain = engine::Mathf::Lerp(v->frequencyGain, kShakeResidue, engine::Mathf::Clamp01(dt));
    v->amplitudeGain = engine::Mathf::Lerp(v->amplitudeGain, kShakeResidue, engine::Mathf::Clamp01(dt));
  }
}

engine::Routine CameraController::CameraUpdate() {
  while (true) {
    StepEasing(world().time.deltaTime);
    co_await engine::NextFrame{};
  }
}

void CameraController::OnRocketSpawnedHandler(RocketController* rocket) {
  if (!rocket) return;
  target = rocket->gameObject();
  hasStages_ = virtualCamera.Get() != nullptr;
  glm::vec3 offset = settings.followOffset;
  // The rocket model's own offset is preferred; the authored one stands in when the manager, its
  // table or the model is missing.
  if (const RocketManager* rockets = SceneRockets(); rockets && rockets->rocketsData)
    if (const RocketsData::RocketData* model = rockets->rocketsData->At(rockets->CurrentRocketIndex()))
      offset = model->CameraOffset();
  defaultFollowOffset = followOffset = offset;
  offsetLerpTime = 1.0f;
  if (engine::VirtualCamera* v = virtualCamera.Get()) {
    v->follow = rocket->gameObject();
    v->lookAt = rocket->gameObject();
    // Written to the camera as well as to the target, so there is no gap to ease across on the
    // first frame.
    v->followOffset = offset;
    WriteAim();
    v->PreviousStateIsInvalid();  // a new rocket: cut to it, do not drift in from the old one
  }
  // A second spawn without this stop would leave two routines running, each easing the camera
  // every frame.
  StopRoutine(cameraUpdate);
  cameraUpdate = StartRoutine(CameraUpdate());
  SetGains(0.0f, 0.0f);
  // A mode announced before the rocket stood on its pad still frames this rocket.
  if (isPvpMode || isHighScoreMode) ApplyModeFraming();
}

void CameraController::OnLiftOffHandler(RocketController*) {
  // Every mode lifts off, so the shake of a later boost or landing fades in every mode; the
  // race and the high-score mode keep their framing and start without the lift-off shake.
  isLiftOff = true;
  if (isPvpMode || isHighScoreMode) return;
  lookAtOffset = kLiftOffLookAt;
  LiftOffShake();
}

void CameraController::OnRocketReachedMaxSpeedHandler(RocketController* rocket) {
  if (!IsPlayerRocket(rocket) || isPvpMode || isHighScoreMode) return;
  lookAtOffset = kLiftOffLookAt;
  lookAtLerpTime = 1.0f;
}

void CameraController::OnBoostHandler(bool boosting, RocketController* rocket) {
  if (!IsPlayerRocket(rocket)) return;
  // A repeat of the present state is dropped here, and so is a boost during a zoom-out, which
  // would otherwise replace the wider framing's target.
  if (isFuelEmpty || isZoomOut || boosting == _isBoost) return;
  _isBoost = boosting;
  if (boosting) {
    // An overheated rocket keeps the default view even while boosting. The change into a boost
    // runs at twice the rate of the way back, 10 against 5.
    SetTargetFov(_isHeatMax ? defaultFov : boostFov);
    targetFovLerp = 10;
  } else {
    SetTargetFov(defaultFov);
    targetFovLerp = 5;
  }
}

void CameraController::OnHeatMaxHandler(RocketController* rocket) {
  if (!IsPlayerRocket(rocket) || isFuelEmpty) return;
  // The flag outlasts this event, so boosts begun before the repair also keep the default view.
  _isHeatMax = true;
  SetTargetFov(defaultFov);
}

void CameraController::OnEngineRepairedHandler(RocketController* rocket) {
  // Clears the flag and leaves the view alone; the next boost picks its target afresh.
  if (IsPlayerRocket(rocket)) _isHeatMax = false;
}

void CameraController::OnFuelEmptyHandler(RocketController* rocket) {
  if (IsPlayerRocket(rocket)) isFuelEmpty = true;
}

void CameraController::OnPlanetZoomOutHandler() {
  if (isFuelEmpty) return;
  SetTargetFov(kPlanetZoomFov);
  // From here the boost handler ignores its events, so they cannot pull the view back in.
  isZoomOut = true;
  targetFovLerp = 2;
}

void CameraController::OnRocketStartLandingHandler(Planet*, RocketController*) {
  SetTargetFov(landingFov);
  targetFovLerp = 5;
}

void CameraController::OnBoxMagnetSkillUseHandler(bool active) {
  engine::Log().debug("isActive{}", active);
  if (active) {
    SetTargetFov(kMagnetZoomFov);  // before the flag: the magnet's own zoom gets through
    isMagnetZoomOut = true;
    targetFovLerp = 5;
    isZoomOut = true;
    return;
  }
  // Both flags must fall together, or boosts or later view changes would stay blocked. The default
  // view returns unless the fuel is out, in which case the last target stands.
  isZoomOut = false;
  isMagnetZoomOut = false;
  if (!isFuelEmpty) targetFov = defaultFov;
  targetFovLerp = 2;
}

void CameraController::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  ApplyModeFraming();
}

void CameraController::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  ApplyModeFraming();
}

// Runs on each mode event and reads both flags, so switching one mode off while the other is on
// falls through to the one that remains.
void CameraController::ApplyModeFraming() {
  // The race wins when both modes are on: its rival must stay in the frame.
  if (isPvpMode) {
    lookAtOffset = kRaceLookAt;
    followOffset = kRaceFollowOffset;
  } else if (isHighScoreMode) {
    lookAtOffset = kHighScoreLookAt;
  } else {
    lookAtOffset = glm::vec3(0.0f);
    followOffset = defaultFollowOffset;
  }
  // Before the first spawn there are no stages to set: the targets wait for the rocket.
  engine::VirtualCamera* v = virtualCamera.Get();
  // The targets set above are enough here: the spawn handler calls this again if a mode is on.
  if (!hasStages_ || !v) return;
  // Set to the target outright, so a mode change cuts to its aim instead of drifting there.
  trackedOffset_ = lookAtOffset;
  WriteAim();
  // The high-score mode changes just the aim, so the camera's own follow offset is left where it
  // is.
  if (isPvpMode || !isHighScoreMode) v->followOffset = followOffset;
}

void CameraController::OnStopCameraShakeHandler() { SetGains(0.0f, 0.0f); }

void CameraController::OnStopCameraFollowHandler() {
  // The look-at reference is untouched; it has its own event, so the two can be released at
  // different moments.
  if (engine::VirtualCamera* v = virtualCamera.Get()) v->follow.Reset();
}

void CameraController::OnStopCameraLookAtHandler() {
  if (engine::VirtualCamera* v = virtualCamera.Get()) v->lookAt.Reset();
}

void CameraController::OnHitGroundHandler(RocketController* rocket) {
  // The rival reaching the ground must not release a camera that is still on the player.
  if (IsPlayerRocket(rocket)) Disable();
}

// Reached from several paths, sometimes more than once, so each step only clears state. With
// isLiftOff cleared, the shake fade waits for a new lift-off after another spawn.
void CameraController::Disable() {
  SetGains(0.0f, 0.0f);
  if (engine::VirtualCamera* v = virtualCamera.Get()) {
    v->follow.Reset();
    v->lookAt.Reset();
  }
  isLiftOff = false;
  StopRoutine(cameraUpdate);
}

void CameraController::Collect(const std::string& collectText) {
  // The particles come before the banner test, so a rig without a banner still gives its burst.
  for (auto& p : particles)
    if (engine::ParticleSystem* system = p.Get()) {
      system->Play();
      system->Emit(settings.bannerBurst);
    }
  engine::GameObject* banner = collected.Get();
  if (!banner) return;
  // An empty text leaves the label's last words in place.
  if (engine::Label* label = collectableText.Get(); label && !collectText.empty()) label->text = collectText;
  // A banner still showing starts over from its full size: its punch, its rest and its shrink
  // are dropped, so the new punch never runs from the shrunken scale of the last one.
  bannerPunch_.Kill();
  bannerShrink_.Kill();
  bannerHide_.Kill();
  engine::Transform& t = banner->transform();
  // Has to come before the scale is written, or a tween still running on this transform could
  // overwrite the 1.
  engine::Tweens(world()).KillTweensOf(t);
  t.localScale = glm::vec3(1.0f);
  banner->SetActive(true);
  engine::Ref<CameraController> self(this);
  bannerPunch_ = engine::Tweens(world()).PunchScale(t, glm::vec3(kBannerPunch), kBannerPunchSeconds, 10, 1.0f);
  // The banner runs as a chain of punch, rest, shrink and hide, each link started by the one
  // before. The rig keeps a handle to each timed link, which lets a new Collect cut the chain
  // wherever it stands.
  bannerPunch_.OnComplete([self] {
    CameraController* rig = self.Get();
    if (!rig) return;
    rig->bannerHide_ = engine::After(
        rig->world(), kBannerRestSeconds,
        [self] {
          CameraController* r = self.Get();
          // Looked up again after the rest, since the rig or its banner may have been destroyed
          // meanwhile.
          engine::GameObject* b = r ? r->collected.Get() : nullptr;
          if (!b) return;
          r->bannerShrink_ = engine::Tweens(r->world()).Scale(b->transform(), 0.0f, kBannerHideSeconds);
          engine::Ref<engine::GameObject> bannerRef(b);
          // Captures the banner alone, so hiding it does not depend on the rig still being there.
          r->bannerShrink_.OnComplete([bannerRef] {
            if (engine::GameObject* g = bannerRef.Get()) g->SetActive(false);
          });
        },
        false, self);
  });
}

}  // namespace Quillmark
