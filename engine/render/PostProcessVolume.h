#pragma once
// Full-screen effects over the 3D scene, as data: exposure, motion blur, lens distortion and
// chromatic aberration, each switched on with an intensity. The hyper-jump and the collectables'
// screen punch set these; the renderer draws the resolved values after the scene and before the
// UI. Volumes are global (they cover the whole view); several blend by priority and weight.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace engine {

class World;

struct PostEffect {
  bool enabled = false;
  float intensity = 0.0f;
};

// What the renderer applies this frame, after every volume has had its say.
struct PostProcessSettings {
  float exposure = 0.0f;             // stops: colours x 2^exposure
  float motionBlur = 0.0f;           // 0..1
  float lensDistortion = 0.0f;       // -1..1, barrel below 0, pincushion above
  float chromaticAberration = 0.0f;  // 0..1
  bool operator==(const PostProcessSettings&) const = default;
};

class PostProcessVolume : public Component {
 public:
  float priority = 0.0f;  // higher volumes override lower ones
  float weight = 1.0f;    // 0..1: how far this volume's values pull from those below it
  PostEffect exposure;
  PostEffect motionBlur;
  PostEffect lensDistortion;
  PostEffect chromaticAberration;

  // Starting from no effect, each enabled volume on an active object, lowest priority first
  // (equal ones in creation order), moves every effect it switches on toward its intensity by its
  // weight. Effects no volume switches on stay at no effect.
  static PostProcessSettings Resolve(World& world);
};

}  // namespace engine
