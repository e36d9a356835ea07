// Post-processing volumes: each effect is off until a volume switches it on; volumes blend by
// priority and weight; switched-off volumes and volumes on inactive objects count for nothing.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/PostProcessVolume.h"

using engine::PostProcessSettings;
using engine::PostProcessVolume;

namespace {

// Each call creates its own object, so one case can stack several volumes in the same world. The
// returned pointer lets the case switch on effects after priority and weight are set.
PostProcessVolume* Volume(engine::World& w, float priority, float weight) {
  auto* v = w.CreateObject("Volume")->AddComponent<PostProcessVolume>();
  v->priority = priority;
  v->weight = weight;
  return v;
}

TEST(PostProcessVolume, EffectsResolveByPriorityAndWeight) {
  struct Case {
    const char* what;
    std::function<void(engine::World&)> build;
    // Rows list exposure, motion blur, lens distortion, then chromatic aberration. An empty {}
    // stands for the result when nothing applies.
    PostProcessSettings expected;
  };
  const std::vector<Case> cases = {
      {"no volume: no effect", [](engine::World&) {}, {}},
      {"an effect left off is not applied",
       [](engine::World& w) {
         // The first member is the switch and the second the value, so 2.0 must be ignored here
         // even at full weight.
         Volume(w, 0, 1)->exposure = {false, 2.0f};
       },
       {}},
      {"every effect at full weight",
       [](engine::World& w) {
         auto* v = Volume(w, 0, 1);
         v->exposure = {true, -1.0f};
         v->motionBlur = {true, 0.5f};
         v->lensDistortion = {true, -0.4f};
         v->chromaticAberration = {true, 0.8f};
       },
       {-1.0f, 0.5f, -0.4f, 0.8f}},
      {"half weight goes half way",
       [](engine::World& w) {
         // Blending starts from the neutral 0: 0 + (1 - 0) * 0.5 = 0.5.
         Volume(w, 0, 0.5f)->chromaticAberration = {true, 1.0f};
       },
       {0, 0, 0, 0.5f}},
      {"the higher priority wins, whatever the creation order",
       [](engine::World& w) {
         // The stronger volume is created first, so blending in creation order would end at -2
         // instead of 1.
         Volume(w, 5, 1)->exposure = {true, 1.0f};
         Volume(w, 1, 1)->exposure = {true, -2.0f};
       },
       {1.0f, 0, 0, 0}},
      {"a light touch on top of a base",
       [](engine::World& w) {
         Volume(w, 0, 1)->exposure = {true, 1.0f};
         // Exposure moves a quarter of the way from the base: 1 + (3 - 1) * 0.25 = 1.5. The base
         // leaves chromatic aberration off, so that goes from 0 to 0.25.
         auto* jump = Volume(w, 10, 0.25f);
         jump->exposure = {true, 3.0f};
         jump->chromaticAberration = {true, 1.0f};
       },
       {1.5f, 0, 0, 0.25f}},
      {"a switched-off volume counts for nothing",
       [](engine::World& w) {
         auto* v = Volume(w, 0, 1);
         v->exposure = {true, 1.0f};
         v->SetEnabled(false);
       },
       {}},
      {"nor does one on an inactive object",
       [](engine::World& w) {
         auto* v = Volume(w, 0, 1);
         v->exposure = {true, 1.0f};
         // The component itself stays enabled here; only its object is inactive.
         v->gameObject()->SetActive(false);
       },
       {}},
      {"ranges are kept",
       [](engine::World& w) {
         auto* v = Volume(w, 0, 7.0f);  // a weight above 1 counts as 1
         // Both values lie outside their range: 4 must come back as 1, and -3 as -1.
         v->chromaticAberration = {true, 4.0f};
         v->lensDistortion = {true, -3.0f};
       },
       {0, 0, -1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps volumes of earlier rows out of the blend.
    engine::World w;
    c.build(w);
    const PostProcessSettings got = PostProcessVolume::Resolve(w);
    EXPECT_FLOAT_EQ(got.exposure, c.expected.exposure) << c.what;
    EXPECT_FLOAT_EQ(got.motionBlur, c.expected.motionBlur) << c.what;
    EXPECT_FLOAT_EQ(got.lensDistortion, c.expected.lensDistortion) << c.what;
    EXPECT_FLOAT_EQ(got.chromaticAberration, c.expected.chromaticAberration) << c.what;
  }
}

}  // namespace
