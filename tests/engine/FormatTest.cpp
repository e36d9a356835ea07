// Numbers and dates as the player sees them and as saves keep them: same text on every machine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "engine/Format.h"

using namespace std::chrono;
using engine::DateZone;

namespace {

// Pins down the exact text of formatted numbers and dates, and checks that dates parse back to the
// instant they came from. Number cases cover grouping, ties, signs and values that aren't finite,
// once under a hostile global locale; a separate table covers rounding to even, which treats ties
// differently. Date cases run in UTC, so that the expected text doesn't depend on the machine, and
// local time is tested by round trip alone. This helper builds their instants from calendar parts.
system_clock::time_point Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

// Decimal comma and '.' groups: what a German desktop would hand the C++ streams.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // A group size of three, repeated to the left: this locale would write 1234.5 as "1.234,50".
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(Format, NumbersGroupThousandsAndRoundHalfAwayFromZero) {
  struct Case {
    double v;
    int decimals;
    std::string text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Ties are judged on the value the double really holds: 0.125 is exact and rounds away to 0.13,
  // while 2.675 lies just below its tie and gives 2.67. A result that rounds to zero loses its
  // minus sign.
  const std::vector<Case> cases = {
      {0, 0, "0"},
      {0, 2, "0.00"},
      {7, 1, "7.0"},
      {999, 0, "999"},
      {1000, 0, "1,000"},
      {100000, 0, "100,000"},
      {1e15, 0, "1,000,000,000,000,000"},
      {1234567.891, 2, "1,234,567.89"},
      {1234567.891, 0, "1,234,568"},
      {-1234.5, 1, "-1,234.5"},
      {0.5, 0, "1"},           // ties go away from zero, not to even
      {1.5, 0, "2"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {999.5, 0, "1,000"},     // the carry opens a new group
      {999999.996, 2, "1,000,000.00"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {2.675, 2, "2.67"},      // stored as 2.67499..., so not a tie
      {1.005, 2, "1.00"},
      {0.05, 1, "0.1"},        // stored as 0.05000...03
      {1e15 + 0.5, 0, "1,000,000,000,000,001"},
      {-0.001, 2, "0.00"},     // no "-0.00" on a counter
      {-0.0, 0, "0"},
      {1e-300, 2, "0.00"},
      {std::nan(""), 2, "NaN"},
      {inf, 0, "Infinity"},
      {-inf, 1, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::FormatNumber(c.v, c.decimals), c.text) << c.v << " N" << c.decimals;
  EXPECT_EQ(engine::FormatN0(15300.4), "15,300");
  EXPECT_EQ(engine::FormatN1(15300.44), "15,300.4");
  EXPECT_EQ(engine::FormatN2(-15300.445), "-15,300.44");  // stored as -15300.44499...
}

TEST(Format, NumbersIgnoreTheMachineLocale) {
  // The locale owns the facet and deletes it, so the bare new doesn't leak.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = engine::FormatN2(1234.5);
  // Restored before the check, so that a failure can't leave later tests under the odd locale.
  std::locale::global(previous);
  EXPECT_EQ(text, "1,234.50");
}

TEST(Format, RoundHalfToEvenPicksTheEvenNeighbourOnTies) {
  struct Case {
    double v;
    int digits;  // -1: the whole-number overload
    double expected;
  };
  // Here 2.675 gives 2.68, unlike FormatNumber above: times 100 it becomes 267.5 in double
  // arithmetic, a tie whose even neighbour is 268. At 1e17 a double has no fraction left, so the
  // value must come back untouched.
  const std::vector<Case> cases = {
      {2.5, -1, 2},   {3.5, -1, 4},   {-2.5, -1, -2}, {-3.5, -1, -4}, {0.5, -1, 0},
      {2.4, -1, 2},   {2.6, -1, 3},   {-2.6, -1, -3}, {4503599627370495.5, -1, 4503599627370496.0},
      {2.5, 0, 2},    {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.125, 2, -0.12},
      {2.675, 2, 2.68}, {1.005, 2, 1.0}, {0.285, 2, 0.28}, {7.45, 1, 7.4}, {1e17, 2, 1e17},
  };
  for (const auto& c : cases) {
    const double got = c.digits < 0 ? engine::RoundHalfToEven(c.v) : engine::RoundHalfToEven(c.v, c.digits);
    // Exact equality on purpose: the result must be the very double that the decimal literal
    // names.
    EXPECT_EQ(got, c.expected) << c.v << " to " << c.digits << " digits";
  }
}

TEST(Format, DatesUseMonthFirstAndATwelveHourClock) {
  struct Case {
    system_clock::time_point t;
    std::string text;
  };
  // Hour 0 is written as 12 AM and hour 12 as 12 PM. The 1969 row lies before the epoch, where the
  // count of seconds is negative.
  const std::vector<Case> cases = {
      {Utc(1970, 1, 1, 0, 0, 0), "01/01/1970 12:00:00 AM"},
      {Utc(2026, 3, 7, 13, 5, 9), "03/07/2026 1:05:09 PM"},
      {Utc(2026, 3, 7, 13, 5, 9, 999), "03/07/2026 1:05:09 PM"},  // seconds are cut, not rounded
      {Utc(2026, 12, 31, 12, 0, 0), "12/31/2026 12:00:00 PM"},
      {Utc(2026, 12, 31, 11, 59, 59), "12/31/2026 11:59:59 AM"},
      {Utc(2024, 2, 29, 23, 59, 59), "02/29/2024 11:59:59 PM"},
      {Utc(1969, 12, 31, 23, 59, 59), "12/31/1969 11:59:59 PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::FormatDate(c.t, DateZone::Utc), c.text);
    // The text carries no milliseconds, so the instant is floored to seconds before comparing:
    // 9.999 s reads back as 9 s.
    EXPECT_EQ(engine::ParseDate(c.text, DateZone::Utc), floor<seconds>(c.t)) << c.text;
  }
  // Parsing is laxer than formatting: a leading zero in the hour and a lowercase "pm" are
  // accepted, though FormatDate writes neither.
  EXPECT_EQ(engine::ParseDate("03/07/2026 01:05:09 pm", DateZone::Utc), Utc(2026, 3, 7, 13, 5, 9));
}

TEST(Format, LocalDatesReadBackToTheSameInstant) {
  // Middays in winter and summer, away from any summer-time switch in any zone.
  for (auto t : {Utc(2026, 1, 15, 12, 0, 0), Utc(2026, 7, 15, 12, 30, 5), Utc(2001, 10, 10, 10, 10, 10)}) {
    const std::string text = engine::FormatDate(t);
    EXPECT_EQ(engine::ParseDate(text), t) << text;
  }
}

TEST(Format, MalformedDatesAreRejected) {
  // Some rows have the right shape but name no real time: 2025 has no February 29, and a
  // twelve-hour clock has neither hour 0 nor 13. The last two are real dates, refused for their
  // range alone.
  const std::vector<std::string> bad = {
      "",
      "3/07/2026 1:05:09 PM",
      "03/07/26 1:05:09 PM",
      "03-07-2026 1:05:09 PM",
      "13/01/2026 1:05:09 PM",
      "00/01/2026 1:05:09 PM",
      "02/30/2026 1:05:09 PM",
      "02/29/2025 1:05:09 PM",
      "03/07/0000 1:05:09 PM",
      "03/07/2026 0:05:09 PM",
      "03/07/2026 13:05:09 PM",
      "03/07/2026 1:5:09 PM",
      "03/07/2026 1:60:00 PM",
      "03/07/2026 1:05:60 PM",
      "03/07/2026 1:05:09",
      "03/07/2026 1:05:09 XM",
      "03/07/2026 1:05:09 P",
      "03/07/2026 1:05:09 PM extra",
      " 03/07/2026 1:05:09 PM",
      "03/07/2026  1:05:09 PM",
      "2026-03-07T13:05:09Z",
      // Regression: past the system clock's range (2262) the instant wrapped around.
      "12/01/9999 1:00:00 PM",
      "01/01/1500 1:00:00 PM",
  };
  for (const auto& text : bad) {
    EXPECT_FALSE(engine::ParseDate(text, DateZone::Utc).has_value()) << '"' << text << '"';
    // Tried in local time as well, since the zone conversion must not turn a rejected text into a
    // valid instant.
    EXPECT_FALSE(engine::ParseDate(text, DateZone::Local).has_value()) << '"' << text << '"';
  }
}
