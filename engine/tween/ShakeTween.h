#pragma once
// A shake: the transform's local position, rotation or scale jumps between random offsets around
// where it started and ends exactly there. The offsets come from the world's seeded Random when the
// shake starts, so a run with the same seed shakes the same way. Owned by the TweenSystem or a
// sequence; it dies with its transform's object.
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/PunchTween.h"

namespace engine {

class ShakeTween final : public Tween {
 public:
  // vibrato: offsets per second; randomness: degrees each new direction may stray from straight
  // back; fadeOut: the offsets shrink to nothing over the shake.
  ShakeTween(World& world, Transform& transform, TransformPart part, glm::vec3 strength, float duration,
             int vibrato, float randomness, bool fadeOut);

  // The path, known once started: zero first and last.
  const std::vector<glm::vec3>& waypoints() const { return waypoints_; }

 protected:
  void Startup() override;
  void Render(float eased, int loopIndex) override;

 private:
  Transform& transform_;
  PartPose pose_;
  glm::vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::vector<glm::vec3> waypoints_;
};

}  // namespace engine
