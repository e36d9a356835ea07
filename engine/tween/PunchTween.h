#pragma once
// A punch: the transform's local position, rotation or scale swings around where it started and
// settles back exactly there, like a hit. Owned by the TweenSystem or a sequence; its target is the
// transform's object, so it dies with it and never touches a destroyed transform.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class TransformPart { Position, Rotation, Scale };

// The local pose of one part of a transform, and offsets from it (Euler degrees for rotation).
struct PartPose {
  TransformPart part = TransformPart::Position;
  glm::vec3 value{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  void Capture(const Transform& t);
  void Restore(Transform& t) const;
  void ApplyOffset(Transform& t, const glm::vec3& offset) const;
};

class PunchTween final : public Tween {
 public:
  // vibrato: swings over the whole punch; elasticity 0..1: how far it swings back past the start.
  PunchTween(World& world, Transform& transform, TransformPart part, glm::vec3 strength, float duration,
             int vibrato, float elasticity);

  // The offset at linear progress u in [0, 1]: zero at both ends.
  glm::vec3 OffsetAt(float u) const;

 protected:
  void Startup() override;
  void Render(float eased, int loopIndex) override;

 private:
  Transform& transform_;
  PartPose pose_;
  glm::vec3 strength_;
  int vibrato_;
  float elasticity_;
};

}  // namespace engine
