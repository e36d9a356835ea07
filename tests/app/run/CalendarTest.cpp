// A headless run's calendar starts at --clock (local time) and moves with the run's simulated
// time, game time scale or not, so simulated minutes are idle minutes.
#include <chrono>

#include <gtest/gtest.h>

#include "core/ScopedTimeZone.h"
#include "engine/Format.h"
#include "tests/app/GameRunFixture.h"

using namespace std::chrono;

namespace {

class CalendarTest : public GameRunFixture {
 protected:
  testing_support::ScopedTimeZone zone;
};

TEST_F(CalendarTest, AHeadlessRunStartsAtItsClockAndMovesWithItsFrames) {
  startClock = "07/14/2026 11:59:00 AM";
  Start();
  const auto start = *engine::ParseDate(startClock);
  EXPECT_EQ(engine::FormatDate(w().wallClock().Now()), startClock);
  RunSeconds(60.0);
  EXPECT_EQ(duration_cast<milliseconds>(w().wallClock().Now() - start).count(), 60000) << game().headlessClock()->Seconds();
  EXPECT_EQ(engine::FormatDate(w().wallClock().Now()), "07/14/2026 12:00:00 PM");
  w().time.timeScale = 0.0f;
  RunSeconds(30.0);
  EXPECT_EQ(floor<seconds>(w().wallClock().Now()), start + 90s) << "a paused game still counts calendar time";
}

TEST_F(CalendarTest, AHeadlessRunWithoutAClockStartsAtTheSystemTime) {
  const auto before = system_clock::now();
  Start();
  const auto now = w().wallClock().Now();
  EXPECT_GE(now, before - 1s);
  EXPECT_LE(now, system_clock::now() + 1s);
}

}  // namespace
