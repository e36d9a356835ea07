// A planet's idle rocket waits on the pad for its lift-off time, flies for its arrive time, and
// each whole cycle since the stored date is one completed mission; the state says which phase it
// is in and how long that phase still lasts.
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/ScopedTimeZone.h"
#include "economy/IdleController.h"
#include "engine/Format.h"

using namespace Quillmark::Economy;
using namespace std::chrono;

namespace {

class RocketStateAndTimeTest : public GameFixture {
 protected:
  testing_support::ScopedTimeZone zone;
};

TEST_F(RocketStateAndTimeTest, FollowsTheCycleFromTheElapsedTime) {
  struct Case {
    const char* what;
    int liftOff;
    int arrive;
    int64_t elapsed;
    RocketStateAndTime state;
    int intoMission;
  };
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  const std::vector<Case> cases = {
      {"500 s into a 60/120 cycle: 2 missions, lifted, 40 s to go", 60, 120, 500, {true, 40, 2}, 140},
      {"exactly at the lift-off time: still on the pad, 0 left", 60, 120, 60, {false, 0, 0}, 60},
      {"one second later: lifted for the whole flight", 60, 120, 61, {true, 119, 0}, 61},
      {"a fresh date: the whole wait ahead", 60, 120, 0, {false, 60, 0}, 0},
      {"a whole cycle: one mission, back at the start", 60, 120, 180, {false, 60, 1}, 0},
      {"a negative elapsed time counts as none", 60, 120, -100, {false, 60, 0}, 0},
      {"a clock set centuries ahead: the count stops at the largest int", 30, 60, int64_t{1} << 50,
       {false, 30 - static_cast<int>((int64_t{1} << 50) % 90), kMaxInt}, static_cast<int>((int64_t{1} << 50) % 90)},
      {"no cycle at all never flies", 0, 0, 500, {false, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    const RocketStateAndTime s = RocketStateAndTime::FromElapsed(c.liftOff, c.arrive, c.elapsed);
    EXPECT_EQ(s.isRocketLifted, c.state.isRocketLifted) << c.what;
    EXPECT_EQ(s.remainingSecond, c.state.remainingSecond) << c.what;
    EXPECT_EQ(s.flightAmount, c.state.flightAmount) << c.what;
    EXPECT_EQ(s.SecondsIntoMission(c.liftOff, c.arrive), c.intoMission) << c.what;
  }
}

// The planet's stored date, in local time, is what the state is measured from; a planet read for
// the first time starts its first cycle now.
TEST_F(RocketStateAndTimeTest, ReadsTheStoredDateAgainstTheWallClock) {
  IdleController idle;
  idle.liftOffSecond = 60;
  idle.arriveSecond = 120;
  const auto now = sys_days{2026y / July / 14} + 12h;
  wallClock->Set(now);
  store().SetString("3lastLiftOffDate", engine::FormatDate(now - 500s));
  const RocketStateAndTime s = idle.GetRocketStateAndTime(3, world.wallClock().Now());
  EXPECT_EQ(s, RocketStateAndTime(true, 40, 2));

  EXPECT_FALSE(store().HasKey("4lastLiftOffDate"));
  EXPECT_EQ(idle.GetRocketStateAndTime(4, now), RocketStateAndTime(false, 60, 0));
  EXPECT_EQ(store().GetString("4lastLiftOffDate"), engine::FormatDate(now)) << "the first read writes now";
}

}  // namespace
