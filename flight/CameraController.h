#pragma once
// The level scene's camera rig, reached as Managers.cameraController. It drives the one virtual
// camera of a flight: on every spawn of the player's rocket it follows and aims at the rocket,
// and a per-frame routine eases three targets (the aim offset, the follow offset, the field of
// view) that the flight events set: lift-off, boosting, overheating, the planet coming near, the
// box magnet, landing, running out of fuel. It frames the race and the high-score modes, shakes
// the camera through the virtual camera's noise gains, and shows the "collected" banner with a
// confetti burst. It also holds the scene's real camera, which the desk's pick rays and the
// steering read. A component of the level scene; it subscribes while enabled.
//
// Offsets are in the rocket's heading (the rocket faces the camera on the pad), so a steered
// rocket's lean does not swing the camera. On the pad the virtual camera sits exactly where the
// level's camera was placed: the desk stays where its layout was fitted.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenHandle.h"
#include "flight/CameraRigSettings.h"

namespace engine {
class Label;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace Quillmark {

class Planet;
class RocketController;

class CameraController : public engine::Component {
 public:
  // The shake strengths (frequency gain, amplitude gain) of the three shakes.
  static constexpr float kLiftOffFrequency = 1.0f, kLiftOffAmplitude = 3.0f;
  static constexpr float kLandFrequency = 1.0f, kLandAmplitude = 2.5f;
  static constexpr float kBoostFrequency = 0.5f, kBoostAmplitude = 1.0f;
  // After lift-off the shake fades toward this residue of handheld motion.
  static constexpr float kShakeResidue = 0.1f;
  static constexpr float kPlanetZoomFov = 82.0f;
  static constexpr float kMagnetZoomFov = 90.0f;
  // The "collected" banner: a punch of this strength and length, a rest, then it shrinks away.
  static constexpr float kBannerPunch = 1.1f;
  static constexpr float kBannerPunchSeconds = 1.0f;
  static constexpr float kBannerRestSeconds = 2.0f;
  static constexpr float kBannerHideSeconds = 0.25f;
  static inline const glm::vec3 kLiftOffLookAt{0.0f, 2.5f, 0.0f};
  static inline const glm::vec3 kHighScoreLookAt{0.0f, 3.5f, 0.0f};
  static inline const glm::vec3 kRaceLookAt{-2.5f, 5.0f, 0.0f};
  static inline const glm::vec3 kRaceFollowOffset{5.0f, 5.0f, 20.0f};

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<engine::GameObject> target;  // the player's rocket
  engine::Ref<engine::GameObject> collected;  // the banner
  engine::Ref<engine::Label> collectableText;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::RoutineHandle cameraUpdate;
  CameraRigSettings settings;

  bool isPvpMode = false;
  bool isHighScoreMode = false;
  glm::vec3 lookAtOffset{0.0f};
  glm::vec3 defaultFollowOffset{0.0f, 0.5f, 17.0f};
  glm::vec3 followOffset{0.0f, 0.5f, 17.0f};
  float defaultFov = 55.0f;  // the settings' on enable
  float targetFov = 55.0f;
  int targetFovLerp = 1;
  float lookAtLerpTime = 1.0f;
  float offsetLerpTime = 1.0f;
  float boostFov = 75.0f;
  float landingFov = 82.0f;
  bool _isBoost = false;
  bool _isHeatMax = false;
  bool isZoomOut = false;
  bool isLiftOff = false;
  bool isFuelEmpty = false;
  bool isMagnetZoomOut = false;

  // Takes the authored settings: the lens, the damping and the noise go to the virtual camera.
  void SetSettings(const CameraRigSettings& authored);

  float TargetFov() const { return targetFov; }
  // Ignored once the fuel ran out (the view freezes) and while the magnet zoom holds it.
  void SetTargetFov(float fov);

  // The aim stage's offset from the rocket as eased so far (the settings' aim comes on top).
  glm::vec3 trackedObjectOffset() const { return trackedOffset_; }
  glm::vec3 currentFollowOffset() const;
  float fieldOfView() const;
  float amplitudeGain() const;
  float frequencyGain() const;
  bool isFollowing() const;

  void LiftOffShake();
  void LandShake();
  void BoostShake();
  // Confetti, then the banner with the text ("GIFT BOX COLLECTED"; empty keeps the last text).
  void Collect(const std::string& collectText);
  // Stops the shake, lets go of the rocket and stops the per-frame routine.
  void Disable();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnLiftOffHandler(RocketController* rocket);
  void OnRocketReachedMaxSpeedHandler(RocketController* rocket);
  void OnBoostHandler(bool boosting, RocketController* rocket);
  void OnHeatMaxHandler(RocketController* rocket);
  void OnEngineRepairedHandler(RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnPlanetZoomOutHandler();
  void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  void OnBoxMagnetSkillUseHandler(bool active);
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);
  void OnStopCameraShakeHandler();
  void OnStopCameraFollowHandler();
  void OnStopCameraLookAtHandler();
  void OnHitGroundHandler(RocketController* rocket);

  // One frame of the easing, as the per-frame routine runs it.
  void StepEasing(float dt);

 private:
  engine::Routine CameraUpdate();
  void ApplyModeFraming();
  void SetGains(float frequency, float amplitude);
  void WriteAim();
  static bool IsPlayerRocket(const RocketController* rocket);

  Core::SubscriptionSet subscriptions_;
  glm::vec3 trackedOffset_{0.0f};
  bool hasStages_ = false;  // a rocket has spawned: the stages are the rocket's
  engine::TweenHandle bannerPunch_, bannerShrink_, bannerHide_;
};

}  // namespace Quillmark
