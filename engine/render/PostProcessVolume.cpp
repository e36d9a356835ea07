/*
 * Folds the world's active volumes into one set of effect values, lowest priority first, each
 * blended over the result so far.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/World.h"

namespace engine {

namespace {

// From 1, an intensity of 3 at weight 0.5 gives 2. A disabled or non-finite effect leaves the
// value from below untouched.
void Blend(float& value, const PostEffect& e, float weight) {
  if (!e.enabled || !std::isfinite(e.intensity)) return;
  value += (e.intensity - value) * weight;
}

}  // namespace

PostProcessSettings PostProcessVolume::Resolve(World& world) {
  std::vector<PostProcessVolume*> volumes;
  for (PostProcessVolume* v : world.FindObjectsOfType<PostProcessVolume>())
    if (v->isActiveAndEnabled()) volumes.push_back(v);
  // FindObjectsOfType lists in creation order; a stable sort keeps it among equal priorities.
  std::stable_sort(volumes.begin(), volumes.end(),
                   [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
  PostProcessSettings s;
  for (const PostProcessVolume* v : volumes) {
    // Clamping alone would let NaN through; any non-finite weight counts as 0.
    const float w = std::isfinite(v->weight) ? std::clamp(v->weight, 0.0f, 1.0f) : 0.0f;
    Blend(s.exposure, v->exposure, w);
    Blend(s.motionBlur, v->motionBlur, w);
    Blend(s.lensDistortion, v->lensDistortion, w);
    Blend(s.chromaticAberration, v->chromaticAberration, w);
  }
  // Intensities are not limited while blending, so the range is applied to the final values;
  // exposure has none.
  s.motionBlur = std::clamp(s.motionBlur, 0.0f, 1.0f);
  s.lensDistortion = std::clamp(s.lensDistortion, -1.0f, 1.0f);
  s.chromaticAberration = std::clamp(s.chromaticAberration, 0.0f, 1.0f);
  return s;
}

}  // namespace engine
