// Timing of single tweens: ends, delay, loops, time scale, zero duration, relative and from.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

// Frames of 0.25 s add up exactly in floats, so frame counts in these tests are exact.
constexpr double kDt = 0.25;

// Drives two time sources together: the manual clock, for tweens on real time, and the frame time
// passed to Tick, which the world's time scale affects.
struct TweenTiming : ::testing::Test {
  TweenTiming() { world.SetClock(clock); }
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::World world{7};
  void Run(int frames, double dt = kDt) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves first so that the tick already sees the new real time; the other way
      // round, real-time tweens would lag a frame behind.
      clock->Advance(dt);
      world.Tick(dt);
    }
  }
};

}  // namespace

TEST_F(TweenTiming, TransformTweensLandExactlyOnTheirEnds) {
  auto* parent = world.CreateObject("parent");
  // An offset, turned and scaled parent makes local and world values differ, so a local tween that
  // wrote world values would miss its end.
  parent->transform().localPosition = {3.0f, -1.0f, 2.0f};
  parent->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  parent->transform().localScale = glm::vec3(1.7f);
  struct Case {
    std::string name;
    std::function<engine::TweenHandle(engine::Transform&)> start;
    std::function<bool(engine::Transform&)> atEnd;
  };
  const glm::vec3 end{0.7f, -1.3f, 2.9f};
  const std::vector<Case> cases = {
      {"Move", [&](engine::Transform& t) { return Tweens(world).Move(t, end, 1.0f); },
       [&](engine::Transform& t) { return t.position() == end; }},
      {"MoveLocal", [&](engine::Transform& t) { return Tweens(world).MoveLocal(t, end, 1.0f); },
       [&](engine::Transform& t) { return t.localPosition == end; }},
      {"Scale", [&](engine::Transform& t) { return Tweens(world).Scale(t, end, 1.0f); },
       [&](engine::Transform& t) { return t.localScale == end; }},
      {"RotateLocal",
       [&](engine::Transform& t) {
         return Tweens(world).RotateLocal(t, {10.0f, 200.0f, 45.0f}, 1.0f);
       },
       [&](engine::Transform& t) {
         // From 5 degrees, 200 is 195 away, so the short way goes 165 back to -160. Both angles
         // describe the same rotation, but their quaternions have opposite signs and the exact
         // comparison tells them apart.
         return t.localRotation == engine::QuatFromEuler({10.0f, 200.0f - 360.0f, 45.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Move is checked on a root object, where world and local positions are the same numbers.
    auto* go = world.CreateObject(c.name, c.name == "Move" ? nullptr : &parent->transform());
    go->transform().localPosition = {0.1f, 0.2f, 0.3f};
    go->transform().localScale = glm::vec3(0.9f);
    go->transform().SetLocalEulerAngles({5.0f, 5.0f, 5.0f});
    auto h = c.start(go->transform());
    Run(3);
    EXPECT_TRUE(h.IsActive());
    // Checked at 0.75 s so that a tween that jumps to its end early does not pass.
    EXPECT_FALSE(c.atEnd(go->transform()));
    Run(1);  // four frames of 0.25 s: one second
    EXPECT_FALSE(h.IsActive());
    // The comparisons in the table are exact: the last frame has to land on the end value itself,
    // not on an interpolation close to it.
    EXPECT_TRUE(c.atEnd(go->transform()));
  }
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndACustomCurveCanReplaceIt) {
  float v = 0.0f, w = 0.0f;
  Tweens(world).To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  Tweens(world).To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f).SetCustomEase([](float t) {
    return t * t * t;
  });
  Run(2);
  // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, which a linear default would miss; the custom
  // cube gives 0.125.
  EXPECT_FLOAT_EQ(v, 0.75f);
  EXPECT_FLOAT_EQ(w, 0.125f);
}

TEST_F(TweenTiming, DelayWaitsAndStartValuesAreReadWhenTheDelayEnds) {
  auto* go = world.CreateObject("box");
  // Frame counts here are positive, so -1 means that the callback has not run yet.
  int startedOnFrame = -1;
  int completedOnFrame = -1;
  auto h = Tweens(world)
               .MoveLocal(go->transform(), {10.0f, 0.0f, 0.0f}, 1.0f)
               .SetDelay(0.5f)
               .SetEase(Ease::Linear)
               .OnStart([&] { startedOnFrame = static_cast<int>(world.time.frameCount); })
               .OnComplete([&] { completedOnFrame = static_cast<int>(world.time.frameCount); });
  Run(1);
  EXPECT_EQ(startedOnFrame, -1);
  go->transform().localPosition = {2.0f, 0.0f, 0.0f};  // moved during the delay: that is the start
  Run(1);
  // The delay is used up exactly in the second frame. The tween starts there with no time of its
  // own elapsed, so x is still 2.
  EXPECT_EQ(startedOnFrame, 2);
  EXPECT_EQ(go->transform().localPosition.x, 2.0f);
  Run(2);
  // Half way from 2 to 10 is 6. Had the start been read when the tween was made, before the box
  // was moved, this would not come out.
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 6.0f);
  Run(2);
  EXPECT_EQ(completedOnFrame, 6);  // 0.5 s of delay and 1 s of tween
  EXPECT_EQ(go->transform().localPosition.x, 10.0f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTiming, LoopsEndWhereTheirTypeSays) {
  struct Case {
    int loops;
    LoopType type;
    float end;
    int steps;
    float second[2];  // a quarter and half way through the second loop
  };
  // start 1, end 3
  const std::vector<Case> cases = {
      {2, LoopType::Yoyo, 1.0f, 2, {2.5f, 2.0f}},        {4, LoopType::Yoyo, 1.0f, 4, {2.5f, 2.0f}},
      {3, LoopType::Yoyo, 3.0f, 3, {2.5f, 2.0f}},        {3, LoopType::Restart, 3.0f, 3, {1.5f, 2.0f}},
      {3, LoopType::Incremental, 7.0f, 3, {3.5f, 4.0f}},
  };
  // Going from 1 to 3, Yoyo ends at 1 after an even number of loops and at 3 after an odd one.
  // Restart always ends at 3. Incremental adds 2 a loop, so three loops reach 1 + 3 * 2 = 7.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
    float v = 1.0f;
    int steps = 0, completes = 0;
    std::vector<float> seen;
    auto h = Tweens(world)
                 .To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(c.loops, c.type)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; })
                 .OnUpdate([&] { seen.push_back(v); });
    // Each loop lasts 1 s, which is four frames.
    Run(4 * c.loops);
    EXPECT_EQ(v, c.end);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    // Guards the indexing below, which would otherwise read past the end if updates were missing.
    ASSERT_GE(seen.size(), 6u);
    // There is one entry a frame, so index 4 is 1.25 s and index 5 is 1.5 s. For Yoyo that is 3 -
    // 0.5 = 2.5 and then 2; for Incremental, which starts its second loop at 3, it is 3.5 and 4.
    EXPECT_FLOAT_EQ(seen[4], c.second[0]);
    EXPECT_FLOAT_EQ(seen[5], c.second[1]);
  }
}

TEST_F(TweenTiming, EndlessLoopsRunUntilKilled) {
  float v = 0.0f;
  int steps = 0;
  auto h = Tweens(world)
               .To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
               .SetLoops(-1, LoopType::Yoyo)
               .OnStepComplete([&] { ++steps; });
  Run(40);
  EXPECT_TRUE(h.IsActive());
  // Forty frames are 10 s, or 20 loops of half a second; forward and backward passes both count as
  // steps.
  EXPECT_EQ(steps, 20);
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTiming, GameTimeStopsAtTimeScaleZeroAndRealTimeGoesOn) {
  float game = 0.0f, real = 0.0f;
  auto g = Tweens(world).To([&] { return game; }, [&](float x) { game = x; }, 1.0f, 1.0f);
  // SetUpdate(true) puts this tween on real time; the other one and the delayed call below stay on
  // game time.
  auto r = Tweens(world).To([&] { return real; }, [&](float x) { real = x; }, 1.0f, 1.0f).SetUpdate(true);
  bool called = false;
  engine::After(world, 0.5f, [&] { called = true; });
  world.time.timeScale = 0.0f;
  // One second of real time passes while game time stands still, so only the real-time tween can
  // finish.
  Run(4);
  EXPECT_EQ(game, 0.0f);
  EXPECT_FALSE(called);
  EXPECT_EQ(real, 1.0f);
  EXPECT_FALSE(r.IsActive());
  EXPECT_TRUE(g.IsActive());
  world.time.timeScale = 2.0f;  // twice as fast once the game runs again
  // Two frames at double speed give 2 * 0.25 * 2 = 1 s of game time, just enough for the tween
  // that was held at its start.
  Run(2);
  EXPECT_EQ(game, 1.0f);
  EXPECT_TRUE(called);
}

TEST_F(TweenTiming, ZeroDurationCompletesOnTheNextUpdate) {
  float v = 0.0f;
  std::vector<std::string> events;
  Tweens(world)
      .To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 0.0f)
      .OnStart([&] { events.push_back("start"); })
      .OnComplete([&] { events.push_back("complete"); })
      .OnKill([&] { events.push_back("kill"); });
  // Even with no duration, nothing is written when the tween is made; the value and the callbacks
  // wait for the next tick.
  EXPECT_EQ(v, 0.0f);
  Run(1);
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTiming, RelativeFromAndShortestRotation) {
  struct Case {
    std::string name;
    std::function<engine::TweenHandle(float& v)> make;
    float mid, end;
  };
  // The inner lambdas capture v by reference, which refers to the caller's variable and not to
  // this parameter, so they stay valid after the helper returns.
  auto to = [&](float& v, float end) {
    return Tweens(world).To([&v] { return v; }, [&v](float x) { v = x; }, end, 1.0f).SetEase(Ease::Linear);
  };
  // With v at 2 and 4 given: plain runs 2 to 4, relative 2 to 2 + 4 = 6, from runs 4 back to 2,
  // and from relative runs 6 back to 2. The middle values tell apart cases that share an end.
  const std::vector<Case> cases = {
      {"plain", [&](float& v) { return to(v, 4.0f); }, 3.0f, 4.0f},
      {"relative", [&](float& v) { return to(v, 4.0f).SetRelative(); }, 4.0f, 6.0f},
      {"from", [&](float& v) { return to(v, 4.0f).From(); }, 3.0f, 2.0f},
      {"from relative", [&](float& v) { return to(v, 4.0f).From().SetRelative(); }, 4.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 2.0f;
    // The returned handle is dropped on purpose of the check that follows: the tween goes on
    // without anyone holding it.
    c.make(v);
    Run(2);
    EXPECT_FLOAT_EQ(v, c.mid);
    Run(2);
    EXPECT_EQ(v, c.end);
  }

  // 0 -> 270 degrees: the short way is back through -45; full turns go forward through 135.
  auto* fast = world.CreateObject("fast");
  auto* full = world.CreateObject("full");
  Tweens(world).RotateLocal(fast->transform(), {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
  Tweens(world).RotateLocal(full->transform(), {0, 0, 270}, 1.0f, engine::RotateMode::FullTurns).SetEase(Ease::Linear);
  Run(2);
  // The short way ends at -90, so its middle is -45, which is read back as 315.
  EXPECT_NEAR(fast->transform().localEulerAngles().z, 315.0f, 1e-3);
  EXPECT_NEAR(full->transform().localEulerAngles().z, 135.0f, 1e-3);
}

TEST_F(TweenTiming, PauseHoldsAndGotoJumps) {
  float v = 0.0f;
  auto h = Tweens(world).To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Run(1);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  // These four frames would be enough to finish the tween if pausing did not hold it.
  Run(4);
  EXPECT_EQ(v, 0.25f);
  h.Play();
  Run(1);
  EXPECT_EQ(v, 0.5f);
  // Only playing time counts: two frames, without the second spent paused.
  EXPECT_EQ(h.Elapsed(), 0.5f);
  // Goto and Restart write the value at once, so both are checked without running a frame in
  // between.
  h.Goto(0.75f);
  EXPECT_EQ(v, 0.75f);
  h.Restart();
  EXPECT_EQ(v, 0.0f);
  // A full second is needed again after Restart, which shows that the elapsed time went back to
  // zero along with the value.
  Run(4);
  EXPECT_EQ(v, 1.0f);
  EXPECT_FALSE(h.IsActive());
}
