// A run's calendar clock starts at its given date and then moves with the frame clock, so a
// headless run's simulated time is calendar time too; setting or advancing the calendar leaves the
// frame clock alone.
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Clock.h"

using namespace std::chrono;

TEST(WallClockTest, RunClockFollowsTheFrameClockFromItsStart) {
  auto frames = std::make_shared<engine::ManualClock>();
  frames->Set(5.0);  // the run had already started when the calendar was given
  const auto start = sys_days{2026y / December / 25} + 13h + 5min + 9s;
  engine::RunWallClock calendar(start, frames);
  EXPECT_EQ(calendar.Now(), start);

  frames->Advance(90.5);
  EXPECT_EQ(calendar.Now(), start + 90500ms);

  calendar.Advance(3600s);
  EXPECT_EQ(calendar.Now(), start + 3600s + 90500ms);
  EXPECT_DOUBLE_EQ(frames->Seconds(), 95.5) << "the frame clock is not moved";

  const auto later = sys_days{2027y / January / 1} + 0h;
  calendar.Set(later);
  EXPECT_EQ(calendar.Now(), later);
  frames->Advance(1.0);
  EXPECT_EQ(calendar.Now(), later + 1s);

  calendar.Advance(-7200s);
  EXPECT_EQ(calendar.Now(), later - 7200s + 1s) << "the calendar may be set back";
}
