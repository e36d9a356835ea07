#pragma once
// Virtual cameras and the brain that drives the real camera from them. A VirtualCamera is a
// wish for a shot: follow a target at an offset, look at a target, a field of view, some handheld
// noise. The CameraBrain on the real Camera's object picks the enabled virtual camera with the
// highest priority each frame in FramePhase::Cameras (after LateUpdate, so targets have moved)
// and moves the camera to its pose, blending over a set time when the choice changes: the flight
// camera hands over to the lift-off arc's close-up and back without a cut.
//
// Both register while enabled with CameraRigSystem (one per World, added on first use). Targets
// are Refs: a destroyed target leaves the camera where it was aiming last.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/tween/Ease.h"

namespace engine {

class Camera;

// Handheld shake as a profile; the camera's gains scale it.
struct CameraNoise {
  glm::vec3 positionAmplitude{0.0f};  // world units at gain 1, along the camera's own axes
  glm::vec3 rotationAmplitude{0.0f};  // degrees of pitch, yaw and roll at gain 1
  float frequency = 1.0f;             // cycles a second at gain 1
};

// Where a camera is and what it sees.
struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;  // the highest enabled one is live; equal ones: the latest enabled
  Ref<GameObject> follow;
  Ref<GameObject> lookAt;
  glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
  bool offsetInTargetSpace = false;  // the offset turns with the follow target
  // Both offsets turn with their target's heading only (its forward flattened onto the ground),
  // so a rocket that turns to face the camera keeps the shot behind it and one that leans or
  // rolls does not swing the camera. offsetInTargetSpace wins for the follow offset.
  bool offsetInTargetHeading = false;
  glm::vec3 lookAtOffset{0.0f};
  // Seconds to close 99 % of a gap, per world axis for the position and for the aim; 0: rigid.
  glm::vec3 damping{0.0f};
  float lookAtDamping = 0.0f;
  float fieldOfView = 60.0f;
  CameraNoise noise;
  float amplitudeGain = 0.0f;
  float frequencyGain = 1.0f;
  std::optional<uint64_t> noiseSeed;  // else from the World's seed and the object's creation index
  // Seconds to blend in when this camera goes live; none: the brain's default.
  std::optional<float> blendIn;

  // The pose asked for at the last step, noise included.
  const CameraPose& pose() const { return pose_; }
  // The next step lands on the targets at once, without damping (a cut).
  void PreviousStateIsInvalid() { valid_ = false; }
  // Moves the shot on by dt. The brains call it for their live camera (and the one they blend
  // from) through StepForFrame, which steps a camera once a frame however many brains use it.
  void Step(float dt);
  void StepForFrame(float dt, int64_t frame) {
    if (frame == steppedFrame_) return;
    steppedFrame_ = frame;
    Step(dt);
  }
  uint64_t activationStamp() const { return stamp_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 NoiseAt(int channel) const;
  void SeedNoise();

  CameraPose pose_;
  glm::vec3 position_{0.0f};  // before noise
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool valid_ = false;
  float noiseTime_ = 0.0f;
  bool noiseSeeded_ = false;
  float phases_[6][3] = {};
  uint64_t stamp_ = 0;
  int64_t steppedFrame_ = -1;
};

class CameraBrain : public Component {
 public:
  float defaultBlend = 1.0f;  // seconds; 0 cuts
  Ease blendEase = Ease::InOutCubic;
  bool ignoreTimeScale = false;

  VirtualCamera* activeCamera() const { return live_.Get(); }
  bool isBlending() const { return blendDuration_ > 0.0f && blendTime_ < blendDuration_; }
  // 0..1 through the current blend (1 when none is running).
  float blendProgress() const;
  // Picks the live camera among `cameras` and moves the Camera on this object; the system calls it.
  void Step(float dt, const std::vector<Ref<VirtualCamera>>& cameras);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const CameraPose& pose);

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the camera blended from, while it lives and is enabled
  CameraPose fromPose_;      // its last pose, or the blended pose when a blend was cut short
  CameraPose output_;
  bool hasOutput_ = false;
  float blendTime_ = 0.0f;
  float blendDuration_ = 0.0f;
};

class CameraRigSystem final : public FrameSystem {
 public:
  static CameraRigSystem& Of(World& world);
  void RunPhase(World& world, FramePhase phase) override;

  void Add(VirtualCamera& c);
  void Remove(VirtualCamera& c);
  void Add(CameraBrain& b);
  void Remove(CameraBrain& b);
  uint64_t NextStamp() { return ++stamps_; }
  const std::vector<Ref<VirtualCamera>>& cameras() const { return cameras_; }

 private:
  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraBrain>> brains_;
  uint64_t stamps_ = 0;
};

}  // namespace engine
