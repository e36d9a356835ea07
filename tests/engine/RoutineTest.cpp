// Routines: run at once to the first wait, the kinds of wait, nesting, stopping.
#include <gtest/gtest.h>

// The routine lambdas take the fixture's log as a parameter of the same name on purpose.
#pragma GCC diagnostic ignored "-Wshadow"

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/World.h"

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
  auto outer = [inner](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("outer-start");
    co_await inner(out);
    out.push_back("outer-end");
  };
  host->StartRoutine(outer(log));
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

}  // namespace
