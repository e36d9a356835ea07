/*
 * Checks the ease functions against values worked out here by hand rather than against stored
 * output. One table pins both ends, the middle and the clamping outside the range; a second test
 * checks the symmetries that tie the In, Out and InOut forms of a family together at other points.
 * The last test covers the mapping between eases and their names, including the fallback for a
 * name that matches nothing.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/tween/Ease.h"

using engine::ApplyEase;
using engine::Ease;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kC1 = 1.70158;  // back overshoot
constexpr double kC3 = kC1 + 1.0;

// With these numbers t is about -0.04545, so the result is 0.015625 + 0.75 = 0.765625; InBounce
// expects the mirror of it, 0.234375.
double OutBounceAtHalf() {
  // 0.5 falls in the second bounce: t - 1.5/2.75, then 7.5625 t^2 + 0.75.
  const double t = 0.5 - 1.5 / 2.75;
  return 7.5625 * t * t + 0.75;
}

}  // namespace

TEST(TweenEase, EveryEaseHitsItsEndsAndItsClosedFormAtHalf) {
  struct Case {
    Ease ease;
    double atHalf;
  };
  const std::vector<Case> cases = {
      {Ease::Linear, 0.5},
      {Ease::InSine, 1.0 - std::cos(kPi / 4.0)},
      {Ease::OutSine, std::sin(kPi / 4.0)},
      {Ease::InOutSine, 0.5},
      {Ease::InQuad, 0.25},
      {Ease::OutQuad, 0.75},
      {Ease::InOutQuad, 0.5},
      {Ease::InCubic, 0.125},
      {Ease::OutCubic, 0.875},
      {Ease::InOutCubic, 0.5},
      {Ease::InQuart, 1.0 / 16.0},
      {Ease::OutQuart, 15.0 / 16.0},
      {Ease::InOutQuart, 0.5},
      {Ease::InQuint, 1.0 / 32.0},
      {Ease::OutQuint, 31.0 / 32.0},
      {Ease::InOutQuint, 0.5},
      {Ease::InExpo, std::pow(2.0, -5.0)},
      {Ease::OutExpo, 1.0 - std::pow(2.0, -5.0)},
      {Ease::InOutExpo, 0.5},
      {Ease::InCirc, 1.0 - std::sqrt(0.75)},
      {Ease::OutCirc, std::sqrt(0.75)},
      {Ease::InOutCirc, 0.5},
      {Ease::InBack, kC3 * 0.125 - kC1 * 0.25},
      {Ease::OutBack, 1.0 + kC3 * -0.125 + kC1 * 0.25},
      {Ease::InOutBack, 0.5},
      {Ease::InElastic, -std::pow(2.0, -5.0) * std::sin((5.0 - 10.75) * 2.0 * kPi / 3.0)},
      {Ease::OutElastic, std::pow(2.0, -5.0) * std::sin((5.0 - 0.75) * 2.0 * kPi / 3.0) + 1.0},
      {Ease::InOutElastic, 0.5},
      {Ease::InBounce, 1.0 - OutBounceAtHalf()},
      {Ease::OutBounce, OutBounceAtHalf()},
      {Ease::InOutBounce, 0.5},
  };
  // Linear plus ten families of three gives 31, so a row dropped from the table stops the test
  // here.
  ASSERT_EQ(cases.size(), 31u);  // every ease
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EaseName(c.ease));
    // The ends are compared exactly. A bare 2^(10t - 10), for instance, gives 1/1024 at t = 0 and
    // would fail.
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
  }
}

// Out is In turned by half a turn about (0.5, 0.5), and InOut maps onto itself that way: InOutQuad
// gives 0.18 at 0.3 and 0.82 at 0.7.
TEST(TweenEase, OutMirrorsInAndInOutIsPointSymmetric) {
  struct Family {
    Ease in, out, inOut;
  };
  const std::vector<Family> families = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(engine::EaseName(f.in));
    // The samples lie on both sides of 0.5, so both halves of the InOut curves are evaluated
    // directly.
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      EXPECT_NEAR(ApplyEase(f.in, t), 1.0f - ApplyEase(f.out, 1.0f - t), 2e-5) << "t=" << t;
      EXPECT_NEAR(ApplyEase(f.inOut, t), 1.0f - ApplyEase(f.inOut, 1.0f - t), 2e-5) << "t=" << t;
    }
  }
}

TEST(TweenEase, NamesRoundTripAndAnUnknownNameFallsBackWithALogLine) {
  // This walk needs the enumerators to be contiguous from 0 with InOutBounce last; an ease placed
  // after it would not be visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(engine::EaseFromName(engine::EaseName(e)), e);
  }
  // The capture has to exist before the lookup below, or the log line would be missed.
  engine::LogCapture log;
  EXPECT_EQ(engine::EaseFromName("OutQaud", Ease::Linear), Ease::Linear);
  EXPECT_TRUE(log.Contains("OutQaud"));
}
