// The pointer as game code reads it: edges of a press, and movement for steering measured in the
// UI's 1080-wide reference frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"

namespace {

// Fault: horizontalDelta was in window pixels, so the same drag steered twice as far at 1080 wide
// as at 540, and it held the pointer's jump on the press frame.
TEST(InputTest, SteeringInputDependsOnTheWindowSize) {
  struct Case {
    const char* window;
    glm::ivec2 size;
  };
  const std::vector<Case> cases = {{"540x960", {540, 960}}, {"1080x1920", {1080, 1920}}, {"720x1280", {720, 1280}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    engine::World world;
    world.screenSize = c.size;
    const float w = static_cast<float>(c.size.x);
    auto frame = [&](float shareAcross, bool held) {
      world.input.FeedPointer({shareAcross * w, 0.5f * static_cast<float>(c.size.y)}, held);
      world.Tick(1.0 / 30.0);
    };
    frame(0.1f, false);
    frame(0.5f, true);  // the press lands far from where the pointer was: no steering from that
    EXPECT_TRUE(world.input.GetMouseButtonDown());
    EXPECT_EQ(world.input.horizontalDelta(), 0.0f);
    EXPECT_EQ(world.input.pointerDelta(), glm::vec2(0.0f));
    frame(0.6f, true);  // a tenth of the screen to the right
    EXPECT_NEAR(world.input.horizontalDelta(), 108.0f, 1e-3f);
    frame(0.55f, true);
    EXPECT_NEAR(world.input.horizontalDelta(), -54.0f, 1e-3f);
    frame(0.55f, false);
    EXPECT_EQ(world.input.horizontalDelta(), 0.0f);
  }
}

}  // namespace
