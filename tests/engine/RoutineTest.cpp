// Routines: run at once to the first wait, the kinds of wait, nesting, stopping.
#include <gtest/gtest.h>

// The routine lambdas take the fixture's log as a parameter of the same name on purpose.
#pragma GCC diagnostic ignored "-Wshadow"

#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

class Host : public engine::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    clock = std::make_shared<engine::ManualClock>();
    world.SetClock(clock);
    host = world.CreateObject("host")->AddComponent<Host>();
  }
  void Frame(double dt = 0.1) {
    clock->Advance(dt);
    world.Tick(dt);
  }
  engine::World world;
  std::shared_ptr<engine::ManualClock> clock;
  Host* host;
  std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesNextFrame) {
  auto r = [](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("a");
    co_await engine::NextFrame{};
    out.push_back("b");
    co_await engine::NextFrame{};
    out.push_back("c");
  };
  auto h = host->StartRoutine(r(log));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(h.IsRunning());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  Frame();
  EXPECT_EQ(log.back(), "c");
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  auto game = [](std::vector<std::string>& out) -> engine::Routine {
    co_await engine::WaitForSeconds{0.5f};
    out.push_back("game");
  };
  auto real = [](std::vector<std::string>& out) -> engine::Routine {
    co_await engine::WaitForSecondsRealtime{0.5f};
    out.push_back("real");
  };
  host->StartRoutine(game(log));
  host->StartRoutine(real(log));
  world.time.timeScale = 0.0f;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  world.time.timeScale = 1.0f;
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, WaitUntilAndWhileFollowThePredicate) {
  bool flag = false;
  auto r = [](bool& f, std::vector<std::string>& out) -> engine::Routine {
    co_await engine::WaitUntil{[&f] { return f; }};
    out.push_back("until");
    co_await engine::WaitWhile{[&f] { return f; }};
    out.push_back("while");
  };
  host->StartRoutine(r(flag, log));
  Frame();
  Frame();
  EXPECT_TRUE(log.empty());
  flag = true;
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  flag = false;
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeTheOuterGoesOn) {
  auto inner = [](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("inner-start");
    co_await engine::NextFrame{};
    out.push_back("inner-end");
  };
  auto outer = [](std::vector<std::string>& out, decltype(inner) nested) -> engine::Routine {
    out.push_back("outer-start");
    co_await nested(out);
    out.push_back("outer-end");
  };
  host->StartRoutine(outer(log, inner));
  EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrameAfterUpdate) {
  auto r = [](std::vector<std::string>& out) -> engine::Routine {
    co_await engine::EndOfFrame{};
    out.push_back("eof");
  };
  host->StartRoutine(r(log));
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"eof"}));
}

TEST_F(RoutineTest, StopsWhenObjectDeactivatedButNotWhenComponentDisabled) {
  auto r = [](std::vector<std::string>& out) -> engine::Routine {
    while (true) {
      co_await engine::NextFrame{};
      out.push_back("tick");
    }
  };
  auto h = host->StartRoutine(r(log));
  host->SetEnabled(false);
  Frame();
  EXPECT_EQ(log.size(), 1u);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  host->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, StopsWhenOwnerDestroyed) {
  auto r = [](std::vector<std::string>& out) -> engine::Routine {
    while (true) {
      co_await engine::NextFrame{};
      out.push_back("tick");
    }
  };
  auto h = host->StartRoutine(r(log));
  world.Destroy(host->gameObject());
  Frame();
  EXPECT_FALSE(h.IsRunning());
  const size_t n = log.size();
  Frame();
  EXPECT_EQ(log.size(), n);
}

TEST_F(RoutineTest, StoppedFromInsideItsOwnStepStopsAtItsNextWait) {
  engine::RoutineHandle self;
  auto r = [](engine::RoutineHandle& me, std::vector<std::string>& out) -> engine::Routine {
    co_await engine::NextFrame{};
    me.Stop();
    out.push_back("after-stop");  // the current step still finishes
    co_await engine::NextFrame{};
    out.push_back("never");
  };
  self = host->StartRoutine(r(self, log));
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"after-stop"}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  auto r = [](std::vector<std::string>& out, std::string id) -> engine::Routine {
    while (true) {
      co_await engine::NextFrame{};
      out.push_back(id);
    }
  };
  auto a = host->StartRoutine(r(log, "a"));
  auto b = host->StartRoutine(r(log, "b"));
  a.Stop();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  host->StopAllRoutines();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(b.IsRunning());
}

// Fault: stopping the outer routine of outer -> child -> grandchild by its handle let the
// grandchild run on. A stop ends the whole chain, as deactivation and destruction do.
TEST_F(RoutineTest, StoppingARoutineStopsItsNestedChain) {
  auto grandchild = [](std::vector<std::string>& out) -> engine::Routine {
    while (true) {
      out.push_back("grandchild");
      co_await engine::NextFrame{};
    }
  };
  auto child = [](std::vector<std::string>& out, decltype(grandchild) g) -> engine::Routine {
    co_await g(out);
    out.push_back("child after");
  };
  auto outer = [](std::vector<std::string>& out, decltype(child) c, decltype(grandchild) g) -> engine::Routine {
    co_await c(out, g);
    out.push_back("outer after");
  };
  struct Case {
    const char* how;
    std::function<void(engine::RoutineHandle&)> stop;
  };
  const std::vector<Case> cases = {
      {"by its handle", [](engine::RoutineHandle& h) { h.Stop(); }},
      {"all of the owner's", [this](engine::RoutineHandle&) { host->StopAllRoutines(); }},
      {"by deactivating the owner", [this](engine::RoutineHandle&) { host->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    host->gameObject()->SetActive(true);
    log.clear();
    auto h = host->StartRoutine(outer(log, child, grandchild));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"grandchild", "grandchild"}));
    c.stop(h);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.routines().activeCount(), 0u);
  }
}

// Fault: at 30 frames a second a one-second wait took 31 frames now and then, because 30 frame
// times summed in floating point fall a hair short of one second.
TEST_F(RoutineTest, WaitsDriftBehindTheClock) {
  auto waits = [](int count, bool realTime, int64_t* frames, engine::World* w) -> engine::Routine {
    const int64_t start = w->time.frameCount;
    for (int i = 0; i < count; ++i) {
      if (realTime)
        co_await engine::WaitForSecondsRealtime{1.0f};
      else
        co_await engine::WaitForSeconds{1.0f};
    }
    *frames = w->time.frameCount - start;
  };
  struct Case {
    const char* what;
    double step;
    int64_t frames;  // for 1,000 one-second waits
  };
  const std::vector<Case> cases = {{"30 frames a second", 1.0 / 30.0, 30000},
                                   {"60 frames a second", 1.0 / 60.0, 60000},
                                   {"50 frames a second", 1.0 / 50.0, 50000},
                                   {"20 frames a second", 1.0 / 20.0, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t game = -1, real = -1;
    host->StartRoutine(waits(1000, false, &game, &world));
    host->StartRoutine(waits(1000, true, &real, &world));
    for (int64_t i = 0; i < c.frames + 5 && (game < 0 || real < 0); ++i) Frame(c.step);
    EXPECT_EQ(game, c.frames);
    EXPECT_EQ(real, c.frames);
  }
}

// Fault: real time was cut at a third of a second a frame for delayed calls and tweens but not
// for real-time waits, so after a stall a real-time wait of one second had ended and a real-time
// delayed call of one second had not. Both read the clock.
TEST_F(RoutineTest, RealTimeWaitsAndRealTimeDelayedCallsReadTheSameClockAfterAStall) {
  for (double stall : {0.5, 1.0, 3.0}) {
    SCOPED_TRACE(stall);
    auto wait = [](int64_t* endedAt, engine::World* w) -> engine::Routine {
      co_await engine::WaitForSecondsRealtime{1.0f};
      *endedAt = w->time.frameCount;
    };
    int64_t waitEnded = -1, callEnded = -1;
    host->StartRoutine(wait(&waitEnded, &world));
    engine::After(
        world, 1.0f, [&] { callEnded = world.time.frameCount; }, true);
    const int64_t stallFrame = world.time.frameCount + 2;
    Frame(1.0 / 30.0);
    Frame(stall);  // the game hung for a while
    for (int i = 0; i < 30 && (waitEnded < 0 || callEnded < 0); ++i) Frame(1.0 / 30.0);
    EXPECT_GT(waitEnded, 0);
    EXPECT_EQ(callEnded, waitEnded);
    if (stall >= 1.0) {
      EXPECT_EQ(waitEnded, stallFrame);  // both over on the frame of the stall
    }
  }
}

// Fault: a routine lambda with captures kept them in the lambda object, gone before the first
// resume (a stack-use-after-scope). Such a lambda does not compile now; what a routine needs is
// passed as parameters and lives in its frame.
TEST_F(RoutineTest, RoutineLambdasWithCapturesCannotDangle) {
  int x = 0;
  auto capturing = [x]() { return x; };
  auto capturingByReference = [&x]() { return x; };
  auto captureless = [](int v) { return v; };
  static_assert(engine::kLooksLikeCapturingLambda<decltype(capturing)>);
  static_assert(engine::kLooksLikeCapturingLambda<decltype(capturingByReference)>);
  static_assert(!engine::kLooksLikeCapturingLambda<decltype(captureless)>);
  static_assert(!engine::kLooksLikeCapturingLambda<Host>);
  static_assert(!engine::kLooksLikeCapturingLambda<std::string>);
  static_assert(!engine::kLooksLikeCapturingLambda<std::vector<std::string>>);

  // The parameters are copied into the routine's frame: the caller's values can go at once.
  auto count = [](std::string label, int times, std::vector<std::string>* out) -> engine::Routine {
    for (int i = 0; i < times; ++i) {
      co_await engine::NextFrame{};
      out->push_back(label + std::to_string(i));
    }
  };
  {
    std::string temporary = "tick-";
    host->StartRoutine(count(temporary, 2, &log));
  }
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"tick-0", "tick-1"}));
}

}  // namespace
