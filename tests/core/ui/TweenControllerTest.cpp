// The idle-attention animation: the moves of each kind, the drawn pause, and pausing that holds
// the object at its start.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/TweenController.h"
#include "engine/Mathf.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::SequenceType;
using Quillmark::TweenController;

// Creates an object with one kind of idle animation, steps it frame by frame and compares the
// extremes it reaches with the expected ones. Make can set the fields after adding the component
// because the sequence is built on the first frame, so that frame must run before the sequence is
// inspected. A sequence is a move followed by a drawn pause. Pausing or disabling puts the object
// back at its start.
class TweenControllerTest : public UiFixture {
 protected:
  TweenController* Make(SequenceType type, float strength, float interval) {
    engine::GameObject* go = world.CreateObject("Icon");
    auto* c = go->AddComponent<TweenController>();
    c->type = type;
    c->strength = strength;
    c->tweenInterval = interval;
    return c;
  }
  // Turns an angle into a signed offset from zero: 348 degrees becomes -12, so swings to either
  // side can be compared.
  static float ZAngle(const engine::Transform& t) { return engine::Mathf::DeltaAngle(0.0f, t.localEulerAngles().z); }
};

TEST_F(TweenControllerTest, EachKindMakesItsMoveThenRests) {
  struct Case {
    SequenceType type;
    float strength;
    float maxScale, minScale, maxAngle, minAngle;
    float moveSeconds;
  };
  // Scaling peaks at a quarter of its strength, 6 x 0.25 = 1.5, while Rotating swings by its
  // strength in degrees to both sides.
  const std::vector<Case> cases = {
      {SequenceType::Scaling, 6.0f, 1.5f, 1.0f, 0.0f, 0.0f, 0.4f},
      {SequenceType::Bubble, 4.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.7f},  // 4 x 0.25 is no change at all
      {SequenceType::Rotating, 12.0f, 1.0f, 1.0f, 12.0f, -12.0f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenController* tc = Make(c.type, c.strength, 1.0f);
    Frames(1);  // first frame: the sequence is built
    ASSERT_TRUE(tc->sequence().IsActive());
    // With an interval of 1 s the pause is drawn, so the test accepts a range and uses the actual
    // value for the duration.
    EXPECT_GE(tc->pauseSeconds(), 0.9f);
    EXPECT_LE(tc->pauseSeconds(), 1.1f);
    EXPECT_NEAR(tc->sequence().Duration(), c.moveSeconds + tc->pauseSeconds(), 1e-4);

    float maxScale = 1.0f, minScale = 1.0f, maxAngle = 0.0f, minAngle = 0.0f;
    // Scaling gets 8 + 2 = 10 frames, 0.5 s. That passes its 0.4 s move but stays inside the pause
    // of at least 0.9 s, so the resting checks run before the move repeats.
    for (int i = 0; i < static_cast<int>(c.moveSeconds / kFrame) + 2; ++i) {
      Frames(1);
      maxScale = std::max(maxScale, tc->transform().localScale.x);
      minScale = std::min(minScale, tc->transform().localScale.x);
      maxAngle = std::max(maxAngle, ZAngle(tc->transform()));
      minAngle = std::min(minAngle, ZAngle(tc->transform()));
    }
    // The extremes are sampled once a frame and can fall slightly beside the true peak, hence the
    // wider tolerances.
    EXPECT_NEAR(maxScale, c.maxScale, 0.02f);
    EXPECT_NEAR(minScale, c.minScale, 0.02f);
    EXPECT_NEAR(maxAngle, c.maxAngle, 0.5f);
    EXPECT_NEAR(minAngle, c.minAngle, 0.5f);
    EXPECT_NEAR(tc->transform().localScale.x, 1.0f, 1e-4f) << "resting after the move";
    EXPECT_NEAR(ZAngle(tc->transform()), 0.0f, 1e-3f);
    world.Destroy(tc->gameObject());
    Frames(1);
  }
}

TEST_F(TweenControllerTest, PausingRewindsAndHoldsResumingStartsOver) {
  TweenController* tc = Make(SequenceType::Scaling, 6.0f, 1.0f);
  Frames(1);
  Frames(3);  // part-way up
  ASSERT_GT(tc->transform().localScale.x, 1.05f);

  tc->PauseTween();
  // No frame runs between the pause and this check, so the rewind must happen within the call
  // itself.
  EXPECT_FLOAT_EQ(tc->transform().localScale.x, 1.0f) << "back at the start";
  Seconds(1.0);
  EXPECT_FLOAT_EQ(tc->transform().localScale.x, 1.0f) << "and held there";

  tc->ResumeTween();
  // Three frames are 0.15 s of the 0.4 s move, enough to pass 1.05 when it starts again from the
  // beginning.
  Frames(3);
  EXPECT_GT(tc->transform().localScale.x, 1.05f);

  tc->SetEnabled(false);
  EXPECT_FLOAT_EQ(tc->transform().localScale.x, 1.0f);
  tc->SetEnabled(true);
  Frames(3);
  EXPECT_GT(tc->transform().localScale.x, 1.05f) << "enabling starts it again";
}

}  // namespace
