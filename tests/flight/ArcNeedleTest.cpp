// The multiplier arcs read the needle's zone from its angle (edges belong to the inner zone, the
// side from the sign), how near the centre it is, and the lift-off arc's "Speed +N%" label.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flight/ArcNeedle.h"

using namespace Quillmark::ClaimArc;

namespace {

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// ZoneOf's colours are compared with == below, so each channel must be the identical float; that
// is why the yellow is written as n / 255 and not as a rounded decimal.
const glm::vec4 kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

TEST(ArcNeedleTest, TheZoneOfAnAngleOnBothSides) {
  struct Case {
    const char* name;
    float angle;
    int multiplier;
    // Index of the arc piece: 4 is the centre; further out, odd is the right side and even the
    // left, 3 and 2 for the middle zone, 1 and 0 for the outer one.
    int segment;
    glm::vec4 colour;
  };
  // 7.7 and 23 are tried on the edge and 0.01 beyond it, so a <= turned into < fails here.
  const std::vector<Case> cases = {
      {"centre", 0.0f, 4, 4, kGreen},
      {"inside the centre, right", 7.7f, 4, 4, kGreen},
      {"inside the centre, left", -7.7f, 4, 4, kGreen},
      {"just past the centre, right", 7.71f, 3, 3, kYellow},
      {"just past the centre, left", -7.71f, 3, 2, kYellow},
      {"middle edge, right", 23.0f, 3, 3, kYellow},
      {"middle edge, left", -23.0f, 3, 2, kYellow},
      {"just past the middle, right", 23.01f, 2, 1, kRed},
      {"just past the middle, left", -23.01f, 2, 0, kRed},
      {"the end, right", 38.0f, 2, 1, kRed},
      {"the end, left", -38.0f, 2, 0, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArcZone zone = ZoneOf(c.angle);
    EXPECT_EQ(zone.multiplier, c.multiplier);
    EXPECT_EQ(zone.segment, c.segment);
    EXPECT_EQ(zone.colour, c.colour);
  }
}

TEST(ArcNeedleTest, NearTheCentreCountsAsTheCentre) {
  EXPECT_FLOAT_EQ(PercentOf(0.0f), 1.0f);
  // 1 - 0.75 / 38 is about 0.9803, just over the threshold.
  EXPECT_FLOAT_EQ(PercentOf(0.75f), 1.0f) << "above 0.98 reads 1";
  EXPECT_FLOAT_EQ(PercentOf(-0.75f), 1.0f);
  EXPECT_NEAR(PercentOf(19.0f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(PercentOf(38.0f), 0.0f);
  EXPECT_FLOAT_EQ(SpeedFactor(1.0f, 1.5f, PercentOf(0.75f)), 1.5f) << "the maximum factor";
}

TEST(ArcNeedleTest, TheNeedleSwingsThirtyEightDegreesEitherSide) {
  EXPECT_FLOAT_EQ(NeedleAngle(0.0, 3.0f), 0.0f);
  // The angle is -38 * sin(time * speed): pi/6 * 3 is pi/2, giving -38, and pi/2 * 3 is 3 pi/2,
  // giving +38.
  EXPECT_NEAR(NeedleAngle(3.14159265358979 / 6.0, 3.0f), -38.0f, 1e-4f) << "sin of a quarter turn, negated";
  EXPECT_NEAR(NeedleAngle(3.14159265358979 / 2.0, 3.0f), 38.0f, 1e-4f);
}

TEST(ArcNeedleTest, TheSpeedLabelCutsThePercentTowardZero) {
  struct Case {
    float factor;
    const char* text;
  };
  // 1.05f is stored just below 1.05, so its gain is 4.99999% and cuts to 4; 0.85f is stored just
  // above 0.85, so its loss cuts to 14.
  const std::vector<Case> cases = {
      {1.0f, "Speed +0%"},    {1.05f, "Speed +4%"},  {0.85f, "Speed -14%"},
      {1.5f, "Speed +50%"},   {1.15f, "Speed +15%"},  // worked in float: a double would give +14
      {1.2f, "Speed +20%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(SpeedEffectText(c.factor), c.text);
  }
}

TEST(ArcNeedleTest, TheRewardTextFillsItsOnePlaceholder) {
  EXPECT_EQ(FillPlaceholder("{0}", "1.20K"), "1.20K");
  EXPECT_EQ(FillPlaceholder("+{0} $", "300"), "+300 $");
  // A format without {0} comes back unchanged and the value is dropped.
  EXPECT_EQ(FillPlaceholder("CLAIM", "300"), "CLAIM");
}

}  // namespace
