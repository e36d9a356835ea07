// Sequences: where appended, joined and inserted tweens, intervals and callbacks fall on the
// timeline; sequence loops; nesting; and who controls the tweens inside.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

// A quarter is exact in binary, so the summed frame times hit marks such as 1.5 exactly and can be
// compared with ==.
constexpr double kDt = 0.25;

struct TweenSequence : ::testing::Test {
  engine::World world{7};
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  // The tween keeps a reference to v, so the variable must outlive any frame in which the tween
  // can run. The setter writes straight into it, which is how the tests observe progress.
  engine::TweenHandle Linear(float& v, float duration, float end = 1.0f) {
    return Tweens(world).To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbacksFallWhereTheySay) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::pair<std::string, double>> calls;
  auto seq = Tweens(world)
                 .Sequence()
                 .Append(Linear(a, 1.0f))     // 0 .. 1
                 .Join(Linear(b, 0.5f))       // 0 .. 0.5
                 .AppendInterval(0.5f)        // 1 .. 1.5 nothing
                 .AppendCallback([&] {        // 1.5, just before c starts: c starts from 3
                   // Changing c here shows that a tween inside a sequence reads its start value
                   // when its turn comes, not when it is appended.
                   calls.push_back({"x", world.time.time});
                   c = 3.0f;
                 })
                 .Append(Linear(c, 1.0f))     // 1.5 .. 2.5
                 .Insert(0.25f, Linear(d, 0.5f))  // 0.25 .. 0.75
                 .InsertCallback(2.0f, [&] { calls.push_back({"y", world.time.time}); })
                 .OnComplete([&] { calls.push_back({"done", world.time.time}); });
  // Only the appended parts add up: 1 + 0.5 + 1. The joined and inserted items all end before 2.5
  // and so do not lengthen the sequence.
  EXPECT_EQ(seq.Duration(), 2.5f);
  struct Frame {
    float a, b, c, d;
  };
  // Row i holds the values after (i + 1) * 0.25 s. In the sixth row, at 1.5 s, the callback has
  // just set c to 3; from there it falls by 0.5 a frame to its end value 1.
  const std::vector<Frame> frames = {
      {0.25f, 0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.5f}, {0.75f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f},
      {1.0f, 1.0f, 0.0f, 1.0f},  {1.0f, 1.0f, 3.0f, 1.0f}, {1.0f, 1.0f, 2.5f, 1.0f}, {1.0f, 1.0f, 2.0f, 1.0f},
      {1.0f, 1.0f, 1.5f, 1.0f},  {1.0f, 1.0f, 1.0f, 1.0f},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    Run(1);
    EXPECT_FLOAT_EQ(a, frames[i].a);
    EXPECT_FLOAT_EQ(b, frames[i].b);
    EXPECT_FLOAT_EQ(c, frames[i].c);
    EXPECT_FLOAT_EQ(d, frames[i].d);
  }
  // Pair equality also compares the times exactly, and the vector order shows that completion is
  // reported after the callbacks on the timeline.
  const std::vector<std::pair<std::string, double>> expected = {{"x", 1.5}, {"y", 2.0}, {"done", 2.5}};
  EXPECT_EQ(calls, expected);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, LoopsReplayTheTimeline) {
  struct Case {
    LoopType type;
    float aMid, bMid;  // 2.25 s in: a quarter into the second loop
    float aEnd, bEnd;
  };
  // One pass lasts 2 s. With Restart, 2.25 s is 0.25 s into a fresh pass, so b is back at 0. With
  // Yoyo the timeline runs backwards from 2 s and stands at 1.75, so a is still 1 and b is 0.75.
  const std::vector<Case> cases = {
      {LoopType::Restart, 0.25f, 0.0f, 1.0f, 1.0f},
      {LoopType::Yoyo, 1.0f, 0.75f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
    float a = 0, b = 0;
    int calls = 0, steps = 0, completes = 0, kills = 0;
    auto seq = Tweens(world)
                   .Sequence()
                   .Append(Linear(a, 1.0f))
                   .AppendCallback([&] { ++calls; })
                   .Append(Linear(b, 1.0f))
                   .SetLoops(2, c.type)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
    Run(9);
    EXPECT_FLOAT_EQ(a, c.aMid);
    EXPECT_FLOAT_EQ(b, c.bMid);
    // Nine and seven frames make 16, or 4 s, exactly the length of two passes.
    Run(7);
    EXPECT_EQ(a, c.aEnd);
    EXPECT_EQ(b, c.bEnd);
    // The callback runs once in each pass, including the backward one of the yoyo.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(seq.IsActive());
  }
}

TEST_F(TweenSequence, SequencesNestAndLockOnceStarted) {
  float a = 0, b = 0, late = 0;
  bool done = false;
  auto inner = Tweens(world).Sequence().Append(Linear(a, 0.5f)).Append(Linear(b, 0.5f));
  auto outer = Tweens(world)
                   .Sequence()
                   .AppendInterval(0.5f)
                   .Append(inner)
                   .AppendCallback([&] { done = true; })
                   .PrependInterval(0.25f);
  // The inner sequence counts as one item of 1 s: 0.5 + 1 + 0.25. The prepended interval pushes
  // everything already there later, so a runs from 0.75 to 1.25 and b from 1.25 to 1.75.
  EXPECT_EQ(outer.Duration(), 1.75f);
  // One second in, a is half way through and b has not begun.
  Run(4);
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0.0f);
  engine::LogCapture log;
  auto extra = Linear(late, 0.5f);
  outer.Append(extra);  // too late: the sequence runs; the tween stays on its own
  EXPECT_TRUE(log.Contains("ignored"));
  // This brings the outer sequence to its end at 1.75 s, where the callback sits too. The refused
  // tween needs only two of these frames.
  Run(3);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(late, 1.0f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, TweensInsideAreDrivenByTheSequenceOnly) {
  float a = 0;
  int childKills = 0;
  auto child = Linear(a, 1.0f).OnKill([&] { ++childKills; });
  auto seq = Tweens(world).Sequence().Append(child);
  // Appending takes the child out of the count of tweens running on their own.
  EXPECT_EQ(Tweens(world).ActiveCount(), 1);  // the sequence
  Run(1);
  // None of these three calls may take effect: the child stays active, keeps its value, and moves
  // on in the next frame, so it was not paused either.
  child.Pause();
  child.Kill();
  child.Complete();
  EXPECT_TRUE(child.IsActive());
  EXPECT_EQ(a, 0.25f);
  Run(1);
  EXPECT_EQ(a, 0.5f);
  seq.Kill();
  // Killing the sequence takes the child with it and runs the child's own kill callback, but does
  // not jump to the end: a stays at 0.5.
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(childKills, 1);
  Run(4);
  EXPECT_EQ(a, 0.5f);
}

TEST_F(TweenSequence, ASequenceDiesSilentlyWithTheTargetOfATweenInIt) {
  auto* go = world.CreateObject("box");
  float a = 0;
  bool called = false;
  auto seq = Tweens(world)
                 .Sequence()
                 .Append(Linear(a, 1.0f))
                 .Append(Tweens(world).MoveLocal(go->transform(), {1, 0, 0}, 1.0f))
                 .AppendCallback([&] { called = true; })
                 .OnComplete([&] { called = true; })
                 .OnKill([&] { called = true; });
  // At 0.5 s the move has not begun, since it follows a one-second tween. Its target still counts
  // for the whole sequence.
  Run(2);
  world.Destroy(go);
  Run(1);
  EXPECT_FALSE(seq.IsActive());
  Run(8);
  EXPECT_FALSE(called);
  // The sequence still ran in the frame of the destroy, taking a from 0.5 to 0.75, because the
  // object goes only at the end of that frame. Nothing moves it afterwards.
  EXPECT_EQ(a, 0.75f);
}
