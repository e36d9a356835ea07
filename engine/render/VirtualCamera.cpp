#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Looks.h"

namespace engine {

namespace {

// Damping closes all but this share of a gap in the damping time (ln 100: 99 % closed).
constexpr float kNegligibleResidual = 4.605170186f;

float DampFactor(float dampTime, float dt) {
  if (dampTime <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  return 1.0f - std::exp(-kNegligibleResidual * dt / dampTime);
}

// Three octaves per channel at these frequency ratios and weights: irregular but smooth.
constexpr float kOctaveFrequency[3] = {1.0f, 2.13f, 4.57f};
constexpr float kOctaveWeight[3] = {1.0f / 1.75f, 0.5f / 1.75f, 0.25f / 1.75f};

uint64_t MixSeed(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The turn about world up that takes +z onto the transform's forward flattened onto the ground;
// none when the forward points straight up or down.
glm::quat Heading(const Transform& t) {
  glm::vec3 f = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  f.y = 0.0f;
  if (glm::length(f) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// ---------------------------------------------------------------- VirtualCamera

void VirtualCamera::OnEnable() {
  CameraRigSystem& rig = CameraRigSystem::Of(world());
  stamp_ = rig.NextStamp();
  valid_ = false;  // a camera coming back starts from its targets, not from where it was left
  rig.Add(*this);
}

void VirtualCamera::OnDisable() { CameraRigSystem::Of(world()).Remove(*this); }

void VirtualCamera::SeedNoise() {
  noiseSeeded_ = true;
  Random r(noiseSeed ? *noiseSeed : MixSeed(world().random.seed() ^ MixSeed(gameObject()->creationIndex() + 0x5eed)));
  for (auto& channel : phases_)
    for (float& phase : channel) phase = r.Range(0.0f, glm::two_pi<float>());
}

glm::vec3 VirtualCamera::NoiseAt(int group) const {
  glm::vec3 out(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    float v = 0.0f;
    for (int o = 0; o < 3; ++o)
      v += kOctaveWeight[o] *
           std::sin(glm::two_pi<float>() * kOctaveFrequency[o] * noiseTime_ + phases_[group * 3 + axis][o]);
    out[axis] = v;  // within -1..1
  }
  return out;
}

void VirtualCamera::Step(float dt) {
  dt = std::max(0.0f, dt);
  const Transform& own = transform();
  const bool snap = !valid_;

  // Position: the follow target plus the offset, damped per world axis; else the object's own.
  if (GameObject* target = follow.Get()) {
    const Transform& t = target->transform();
    const glm::vec3 offset = offsetInTargetSpace     ? t.rotation() * followOffset
                             : offsetInTargetHeading ? Heading(t) * followOffset
                                                     : followOffset;
    const glm::vec3 desired = t.position() + offset;
    if (snap) {
      position_ = desired;
    } else {
      for (int i = 0; i < 3; ++i) position_[i] += (desired[i] - position_[i]) * DampFactor(damping[i], dt);
    }
    transform().SetPosition(position_);
  } else {
    position_ = own.position();
  }

  // Aim: at the look-at target, damped; else the object's own rotation.
  if (GameObject* target = lookAt.Get()) {
    const Transform& t = target->transform();
    const glm::vec3 aimPoint = t.position() + (offsetInTargetHeading ? Heading(t) * lookAtOffset : lookAtOffset);
    const glm::vec3 dir = aimPoint - position_;
    const glm::quat desired = glm::length(dir) > 1e-6f ? LookRotation(dir) : rotation_;
    rotation_ = snap ? desired : glm::normalize(glm::slerp(rotation_, desired, DampFactor(lookAtDamping, dt)));
    transform().SetRotation(rotation_);
  } else {
    rotation_ = own.rotation();
  }
  valid_ = true;

  // Noise on top, in the camera's own axes; its clock runs at the frequency gain.
  pose_ = {position_, rotation_, fieldOfView};
  if (amplitudeGain != 0.0f &&
      (noise.positionAmplitude != glm::vec3(0.0f) || noise.rotationAmplitude != glm::vec3(0.0f))) {
    if (!noiseSeeded_) SeedNoise();
    noiseTime_ += dt * std::max(0.0f, frequencyGain) * std::max(0.0f, noise.frequency);
    pose_.position += rotation_ * (noise.positionAmplitude * amplitudeGain * NoiseAt(0));
    pose_.rotation = glm::normalize(rotation_ * QuatFromEuler(noise.rotationAmplitude * amplitudeGain * NoiseAt(1)));
  }
}

// ---------------------------------------------------------------- CameraBrain

void CameraBrain::OnEnable() { CameraRigSystem::Of(world()).Add(*this); }

void CameraBrain::OnDisable() {
  CameraRigSystem::Of(world()).Remove(*this);
  live_.Reset();
  from_.Reset();
  hasOutput_ = false;
  blendDuration_ = 0.0f;
}

float CameraBrain::blendProgress() const {
  if (!isBlending()) return 1.0f;
  return std::clamp(blendTime_ / blendDuration_, 0.0f, 1.0f);
}

void CameraBrain::Apply(const CameraPose& pose) {
  output_ = pose;
  hasOutput_ = true;
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
  if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Step(float dt, const std::vector<Ref<VirtualCamera>>& cameras) {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : cameras) {
    VirtualCamera* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp() > best->activationStamp()))
      best = c;
  }
  const int64_t frame = world().time.frameCount;

  if (best != live_.Get()) {
    VirtualCamera* previous = live_.Get();
    const float blend = best && best->blendIn ? *best->blendIn : defaultBlend;
    if (best && hasOutput_ && blend > 0.0f) {
      // Blend from the outgoing camera while it is still around; a blend cut short by another
      // change starts from wherever the camera was.
      if (previous && previous->isActiveAndEnabled() && !isBlending()) {
        from_ = previous;
      } else {
        from_.Reset();
      }
      fromPose_ = output_;
      blendTime_ = 0.0f;
      blendDuration_ = blend;
    } else {
      from_.Reset();
      blendDuration_ = 0.0f;
    }
    live_ = best;
    if (best) best->PreviousStateIsInvalid();
  }
  VirtualCamera* live = live_.Get();
  if (!live) return;  // nothing to follow: the camera stays as it is

  live->StepForFrame(dt, frame);
  if (!isBlending()) {
    from_.Reset();
    Apply(live->pose());
    return;
  }
  blendTime_ += dt;
  if (VirtualCamera* from = from_.Get(); from && from->isActiveAndEnabled()) {
    from->StepForFrame(dt, frame);
    fromPose_ = from->pose();
  } else {
    from_.Reset();
  }
  const float t = ApplyEase(blendEase, std::clamp(blendTime_ / blendDuration_, 0.0f, 1.0f));
  const CameraPose& to = live->pose();
  Apply({glm::mix(fromPose_.position, to.position, t), glm::normalize(glm::slerp(fromPose_.rotation, to.rotation, t)),
         fromPose_.fieldOfView + (to.fieldOfView - fromPose_.fieldOfView) * t});
  if (blendTime_ >= blendDuration_) {
    blendDuration_ = 0.0f;
    from_.Reset();
  }
}

// ---------------------------------------------------------------- CameraRigSystem

CameraRigSystem& CameraRigSystem::Of(World& world) {
  if (auto* s = world.GetSystem<CameraRigSystem>()) return *s;
  return world.AddOwnedSystem<CameraRigSystem>({FramePhase::Cameras});
}

void CameraRigSystem::Add(VirtualCamera& c) {
  for (auto& r : cameras_)
    if (r == &c) return;
  cameras_.emplace_back(&c);
}

void CameraRigSystem::Remove(VirtualCamera& c) {
  std::erase_if(cameras_, [&](const Ref<VirtualCamera>& r) { return !r || r == &c; });
}

void CameraRigSystem::Add(CameraBrain& b) {
  for (auto& r : brains_)
    if (r == &b) return;
  brains_.emplace_back(&b);
}

void CameraRigSystem::Remove(CameraBrain& b) {
  std::erase_if(brains_, [&](const Ref<CameraBrain>& r) { return !r || r == &b; });
}

void CameraRigSystem::RunPhase(World& world, FramePhase phase) {
  if (phase != FramePhase::Cameras) return;
  // Copies of the handles: a camera's step never enables or disables others, but a brain's
  // Camera component could be destroyed meanwhile, which the Refs absorb.
  for (size_t i = 0; i < brains_.size(); ++i)
    if (CameraBrain* b = brains_[i].Get(); b && b->isActiveAndEnabled())
      World::Guard("CameraBrain", [&] {
        b->Step(b->ignoreTimeScale ? world.time.unscaledDeltaTime : world.time.deltaTime, cameras_);
      });
}

}  // namespace engine
