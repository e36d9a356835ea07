/*
 * Swings one part of a transform around a captured pose with a decaying sine. Startup captures the
 * pose once, and Render then builds each frame from that capture plus OffsetAt, so offsets never
 * pile up from frame to frame. PartPose does the reading and writing for whichever part was
 * chosen.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine {

void PartPose::Capture(const Transform& t) {
  switch (part) {
    case TransformPart::Position: value = t.localPosition; break;
    case TransformPart::Rotation: rotation = t.localRotation; break;
    case TransformPart::Scale: value = t.localScale; break;
  }
}

void PartPose::Restore(Transform& t) const {
  switch (part) {
    case TransformPart::Position: t.localPosition = value; break;
    case TransformPart::Rotation: t.localRotation = rotation; break;
    case TransformPart::Scale: t.localScale = value; break;
  }
}

void PartPose::ApplyOffset(Transform& t, const glm::vec3& offset) const {
  switch (part) {
    case TransformPart::Position: t.localPosition = value + offset; break;
    // Multiplying on the right turns about the captured pose's own axes.
    case TransformPart::Rotation: t.localRotation = rotation * QuatFromEuler(offset); break;
    case TransformPart::Scale: t.localScale = value + offset; break;
  }
}

PunchTween::PunchTween(World& world, Transform& transform, TransformPart part, glm::vec3 strength, float duration,
                       int vibrato, float elasticity)
    : Tween(world, duration),
      transform_(transform),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
  pose_.part = part;
}

// Each swing is half a sine turn, odd ones forwards and even ones back. With vibrato 4 and
// elasticity 0.5, u = 0.125 gives 0.875 of the strength and u = 0.375 gives -0.5 * 0.625 =
// -0.3125.
glm::vec3 PunchTween::OffsetAt(float u) const {
  u = std::clamp(u, 0.0f, 1.0f);
  constexpr float kPi = 3.14159265358979f;
  float swing = std::sin(u * kPi * static_cast<float>(vibrato_));
  if (swing < 0.0f) swing *= elasticity_;
  return strength_ * (swing * (1.0f - u));  // the swings die away linearly
}

void PunchTween::Startup() { pose_.Capture(transform_); }

void PunchTween::Render(float eased, int) {
  // An ease that overshoots also lands here, showing the captured pose while it is outside 0 to 1.
  if (eased <= 0.0f || eased >= 1.0f) pose_.Restore(transform_);
  else pose_.ApplyOffset(transform_, OffsetAt(eased));
}

}  // namespace engine
