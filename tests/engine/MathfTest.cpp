// The shared maths helpers, pinned at their edges: t outside [0, 1], wrap-around angles, equal
// bounds, and the smooth-damp spring settling without overshoot.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Mathf.h"

namespace M = engine::Mathf;

// Each helper call runs while the table is being built, so the loop at the end only compares
// results, and the label is what tells a failing row from the others.
TEST(Mathf, ScalarHelpersTable) {
  struct Case {
    const char* what;
    float got;
    float expected;
  };
  // The rows also fix the choices at ties. DeltaAngle(0, 725) drops two full turns of 360 and
  // leaves 5, while an exact half turn, as from -90 to 90, comes out as +180 and not -180.
  // Repeat(-1, 3) wraps up to 2 where std::fmod would give -1. Sign(0) is 1, which the smooth-damp
  // test below relies on.
  const std::vector<Case> cases = {
      {"Lerp mid", M::Lerp(2, 4, 0.25f), 2.5f},
      {"Lerp t<0 clamps", M::Lerp(2, 4, -1), 2},
      {"Lerp t>1 clamps", M::Lerp(2, 4, 3), 4},
      {"LerpUnclamped t>1", M::LerpUnclamped(2, 4, 1.5f), 5},
      {"LerpUnclamped t<0", M::LerpUnclamped(2, 4, -0.5f), 1},
      {"InverseLerp mid", M::InverseLerp(10, 20, 12.5f), 0.25f},
      {"InverseLerp reversed range", M::InverseLerp(20, 10, 12.5f), 0.75f},
      {"InverseLerp beyond", M::InverseLerp(10, 20, 30), 1},
      {"InverseLerp equal bounds", M::InverseLerp(5, 5, 5), 0},
      {"Clamp below", M::Clamp(-3.0f, -1.0f, 2.0f), -1},
      {"Clamp above", M::Clamp(7.0f, -1.0f, 2.0f), 2},
      {"Clamp inside", M::Clamp(0.5f, -1.0f, 2.0f), 0.5f},
      {"Clamp int", static_cast<float>(M::Clamp(9, 0, 5)), 5},
      {"Clamp01", M::Clamp01(1.2f), 1},
      {"MoveTowards step", M::MoveTowards(0, 10, 3), 3},
      {"MoveTowards down", M::MoveTowards(0, -10, 3), -3},
      {"MoveTowards lands", M::MoveTowards(9, 10, 3), 10},
      {"MoveTowards zero step", M::MoveTowards(1, 10, 0), 1},
      {"DeltaAngle across 0", M::DeltaAngle(350, 10), 20},
      {"DeltaAngle back across 0", M::DeltaAngle(10, 350), -20},
      {"DeltaAngle opposite", M::DeltaAngle(0, 180), 180},
      {"DeltaAngle many turns", M::DeltaAngle(0, 725), 5},
      {"DeltaAngle negative", M::DeltaAngle(-90, 90), 180},
      {"MoveTowardsAngle short way", M::MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle lands on target", M::MoveTowardsAngle(350, 10, 30), 10},
      {"Repeat", M::Repeat(7.5f, 3), 1.5f},
      {"Repeat negative", M::Repeat(-1, 3), 2},
      {"Repeat exact multiple", M::Repeat(6, 3), 0},
      {"PingPong rising", M::PingPong(1.5f, 2), 1.5f},
      {"PingPong falling", M::PingPong(2.5f, 2), 1.5f},
      {"PingPong second lap", M::PingPong(4.5f, 2), 0.5f},
      {"Sign positive", M::Sign(3), 1},
      {"Sign zero", M::Sign(0), 1},
      {"Sign negative", M::Sign(-0.1f), -1},
  };
  // EXPECT_FLOAT_EQ accepts a difference of up to four units in the last place, and a failing row
  // does not stop the rows after it.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

TEST(Mathf, ApproximatelyIsRelativeAndTightNearZero) {
  EXPECT_TRUE(M::Approximately(1.0f, 1.0f + 1e-7f));
  // The gap of 0.5 is a 5e-7 share of a million, so it passes, while the 0.001 beside 1.0 two
  // lines down is a share of 1e-3 and fails.
  EXPECT_TRUE(M::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(M::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(M::Approximately(0.0f, 0.0f));
  // Next to zero there is no fixed allowance that would swallow a small value: even 1e-30 counts
  // as different.
  EXPECT_FALSE(M::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(M::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime, maxSpeed, dt;
  };
  const std::vector<Case> cases = {
      {0, 10, 0.3f, 1e9f, 1 / 30.0f},
      {5, -5, 1.0f, 1e9f, 0.02f},
      {0, 100, 0.5f, 20.0f, 1 / 30.0f},  // speed-limited
      {0, 1, 0.0f, 1e9f, 1 / 30.0f},     // zero smooth time still moves sanely
      {3, 3, 0.3f, 1e9f, 1 / 30.0f},     // already there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    float x = c.from, v = 0;
    float maxSpeedSeen = 0;
    // The direction lets one pair of checks serve both ways: going from 5 to -5, x = 1 gives (-5 -
    // 1) * -1 = 6, still short of the target. For the 3 -> 3 row it is 1 and not 0, so the checks
    // together hold x at exactly 3 instead of passing whatever x does.
    const float dir = M::Sign(c.to - c.from);
    for (int frame = 0; frame < 600; ++frame) {
      const float prev = x;
      // The velocity in v carries over from one call to the next, so each run needs its own v,
      // starting at zero.
      x = M::SmoothDamp(x, c.to, v, c.smoothTime, c.maxSpeed, c.dt);
      ASSERT_GE((c.to - x) * dir, 0.0f) << "overshot at frame " << frame;
      ASSERT_GE((x - prev) * dir, 0.0f) << "moved backwards at frame " << frame;
      maxSpeedSeen = std::max(maxSpeedSeen, std::fabs(x - prev) / c.dt);
    }
    EXPECT_NEAR(x, c.to, 1e-3f);
    // The speed is a difference of two rounded positions divided by dt, hence the 0.1% of slack.
    // At 20 units a second the limited row needs at least 5 s for its 100 units, and 600 frames
    // give it 20 s.
    EXPECT_LE(maxSpeedSeen, c.maxSpeed * 1.001f);
  }
  float v = 1.0f;
  // With dt at zero the position and the velocity must come back exactly as they were, so that
  // motion resumes after a pause at the speed it had.
  EXPECT_EQ(M::SmoothDamp(2.0f, 9.0f, v, 0.3f, 1e9f, 0.0f), 2.0f) << "a paused frame does not move";
  EXPECT_EQ(v, 1.0f);
}

TEST(Mathf, SmoothDampFollowsACriticallyDampedSpring) {
  // From rest, a critically damped spring with omega = 2 / smoothTime covers 1 - 3e^-2 (about
  // 59%) of the way in one smoothTime.
  float x = 0, v = 0;
  for (int i = 0; i < 30; ++i) x = M::SmoothDamp(x, 1.0f, v, 1.0f, 1e9f, 1 / 30.0f);
  // Thirty steps of 1/30 s make one smoothTime, where the formula gives about 0.594; the 0.01
  // leaves room for stepping in frames.
  EXPECT_NEAR(x, 1.0f - 3.0f * std::exp(-2.0f), 0.01f);
}

TEST(Mathf, VectorHelpers) {
  const glm::vec3 a(0, 0, 0), b(3, 4, 0);
  EXPECT_EQ(M::Lerp(a, b, 0.5f), glm::vec3(1.5f, 2, 0));
  EXPECT_EQ(M::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(M::LerpUnclamped(a, b, 2.0f), glm::vec3(6, 8, 0));
  EXPECT_EQ(M::Lerp(glm::vec4(0), glm::vec4(1), -1.0f), glm::vec4(0));

  struct Case {
    glm::vec3 from, to;
    float maxDistance;
    glm::vec3 expected;
  };
  // From a to b is 5 long (a 3-4-5 triangle), so a step of 1 lands on (0.6, 0.8, 0). The a-to-a
  // row has no direction to normalise, and a NaN there would fail the distance check.
  const std::vector<Case> moves = {
      {a, b, 1.0f, {0.6f, 0.8f, 0}},
      {a, b, 5.0f, b},
      {a, b, 50.0f, b},
      {a, a, 1.0f, a},
      {a, b, -1.0f, {-0.6f, -0.8f, 0}},  // a negative step moves away
  };
  for (const auto& m : moves) {
    const glm::vec3 got = M::MoveTowards(m.from, m.to, m.maxDistance);
    EXPECT_NEAR(glm::distance(got, m.expected), 0.0f, 1e-6f) << m.maxDistance;
  }

  glm::vec2 p(0, 0), v(0, 0);
  for (int i = 0; i < 300; ++i) {
    p = M::SmoothDamp(p, glm::vec2(3, -4), v, 0.2f, 10.0f, 1 / 30.0f);
    // The target lies 5 from the starting point, so any position farther out than that has
    // overshot.
    ASSERT_LE(glm::length(p), 5.0f + 1e-4f);
  }
  EXPECT_NEAR(glm::distance(p, glm::vec2(3, -4)), 0.0f, 1e-3f);
}
