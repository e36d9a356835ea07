// The box rows' arithmetic: angles fold into [-180, 180] keeping the dividend's sign, the
// triangle helpers give the row's ends and centre, a VIP box comes every ratio launches after
// the last one taken, the arrow's distance text is the distance times its factor cut toward
// zero, and collectables.json is rejected where a value would divide by zero or run off.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DataAsset.h"
#include "world/CollectableNewIndicator.h"
#include "world/CollectableSpawner.h"
#include "world/CollectablesData.h"

using Quillmark::CollectableNewIndicator;
using Quillmark::CollectablesData;
using Quillmark::CollectableSpawner;

// Checks the pure calculations behind the box rows and the bounds on their data, without a scene
// or a frame. The static helpers take plain numbers and are compared with tables, while the data
// loader is fed JSON text and judged by the errors left in the DataFile. Angles are in degrees
// throughout.
TEST(CollectableRulesTest, NormalizeAngleFoldsKeepingTheDividendsSign) {
  struct Case {
    const char* what;
    float in, out;
  };
  // Both ends of the range are kept: 540 leaves 180 after a whole turn and stays 180, while -540
  // stays -180. Past an end a whole turn is taken off or added, so 190 becomes 190 - 360 = -170.
  const std::vector<Case> cases = {
      {"past half a turn", 190, -170}, {"past half a turn the other way", -190, 170},
      {"one and a half turns", 540, 180}, {"one and a half turns back", -540, -180},
      {"already inside", 45, 45},        {"a whole turn", 360, 0},
      {"just below", -179.5f, -179.5f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CollectableSpawner::NormalizeAngle(c.in), c.out) << c.what;
}

TEST(CollectableRulesTest, TriangleHelpersGiveTheSidewaysDistance) {
  struct Case {
    const char* what;
    float a, b, ab, bc, ca, last;
  };
  const float t20 = std::tan(20.0f * 3.14159265f / 180.0f);
  // With b at 90 degrees, bc is ab times the tangent of a, and ca is ab divided by its cosine. At
  // 45 degrees and ab = 10 that gives 10 and about 14.14. A leftward angle makes bc negative,
  // which carries the side, while ca stays positive. The last angle is 180 - a - b, so -20 and 90
  // give 110.
  const std::vector<Case> cases = {
      {"upright", 0, 90, 100, 0, 100, 90},
      {"20 degrees right", 20, 90, 100, 100 * t20, 100 / std::cos(20.0f * 3.14159265f / 180.0f), 70},
      {"20 degrees left", -20, 90, 100, -100 * t20, 100 / std::cos(20.0f * 3.14159265f / 180.0f), 110},
      {"45 degrees", 45, 90, 10, 10, 10 * std::sqrt(2.0f), 45},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CollectableSpawner::EdgeBCLenght(c.a, c.b, c.ab), c.bc, 1e-3f) << c.what;
    EXPECT_NEAR(CollectableSpawner::EdgeCALenght(c.a, c.b, c.ab), c.ca, 1e-3f) << c.what;
    EXPECT_FLOAT_EQ(CollectableSpawner::CalculcateLastAngle(c.a, c.b), c.last) << c.what;
  }
}

TEST(CollectableRulesTest, AVipBoxComesEveryRatioLaunchesAfterTheLastTaken) {
  struct Case {
    int liftOff, takenAt;
    bool offered;
  };
  // What counts is the difference between the two launch numbers: 8 - 5 = 3 offers a box, 7 - 5 =
  // 2 does not. A difference of 0 offers none, so the launch that took a box does not offer
  // another. A count below the last taken still follows the ratio: 2 - 5 = -3 offers one.
  const std::vector<Case> cases = {{0, 0, false}, {3, 0, true},  {4, 0, false}, {6, 0, true},
                                   {5, 5, false}, {8, 5, true},  {7, 5, false}, {2, 5, true}};
  for (const Case& c : cases)
    EXPECT_EQ(CollectableSpawner::OffersVip(c.liftOff, c.takenAt, 3), c.offered) << c.liftOff << "," << c.takenAt;
  EXPECT_FALSE(CollectableSpawner::OffersVip(3, 0, 0)) << "a ratio of 0 offers nothing instead of dividing";
}

TEST(CollectableRulesTest, DistanceTextIsTheDistanceTimesItsFactorCutTowardZero) {
  struct Case {
    const char* what;
    float distance, factor;
    const char* text;
  };
  // Cutting differs from rounding here: 0.19 x 5 = 0.95 gives "0m", and 1234.5 x 5 = 6172.5 gives
  // "6172m".
  const std::vector<Case> cases = {
      {"normal flight", 12.3f, CollectableNewIndicator::kDistanceFactor, "61m"},
      {"high-score multiplier 0.5", 20.0f, 0.5f, "10m"},
      {"just short of a metre", 0.19f, 5.0f, "0m"},
      {"far", 1234.5f, 5.0f, "6172m"},
  };
  // One string serves all the cases, so each call must replace the old text; appending would turn
  // the second result into "61m10m".
  std::string text;
  text.reserve(16);
  for (const Case& c : cases) {
    CollectableNewIndicator::DistanceText(c.distance, c.factor, text);
    EXPECT_EQ(text, c.text) << c.what;
  }
}

TEST(CollectableRulesTest, TheShippedNumbersLoadAndBadOnesAreNamed) {
  struct Case {
    const char* what;
    const char* json;
    const char* problem;  // empty: loads cleanly
  };
  const std::string base = R"("angleOffsetFromRocket": 20, "toleranceAngle": 6, "collectableImpactMulti": 0.3)";
  // The accepted counts run from 2 to 6, with the first refused value on each side tested too.
  // Each bad case changes one field, so the first error must name that field's path.
  const std::vector<Case> cases = {
      {"shipped", R"("collectableCount": 5, "vipSpawnRatio": 3)", ""},
      {"two boxes", R"("collectableCount": 2, "vipSpawnRatio": 3)", ""},
      {"six boxes", R"("collectableCount": 6, "vipSpawnRatio": 3)", ""},
      {"one box divides by zero", R"("collectableCount": 1, "vipSpawnRatio": 3)", "/collectableCount"},
      {"seven boxes has no slot", R"("collectableCount": 7, "vipSpawnRatio": 3)", "/collectableCount"},
      {"ratio 0 is a remainder by zero", R"("collectableCount": 5, "vipSpawnRatio": 0)", "/vipSpawnRatio"},
  };
  for (const Case& c : cases) {
    engine::DataFile f = engine::DataFile::FromText("collectables.json", "{" + base + ", " + c.json + "}");
    // Problems are collected in the file object, so the checks below read f after loading.
    CollectablesData::Load(f);
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(f.ok()) << c.what << ": " << (f.errors().empty() ? "" : f.errors()[0]);
    } else {
      // Stops the test if no error was recorded, because the next line reads the first one.
      ASSERT_FALSE(f.ok()) << c.what;
      EXPECT_NE(f.errors()[0].find(c.problem), std::string::npos) << c.what << ": " << f.errors()[0];
    }
  }
  // A row's end lies at the height times the tangent of half the heading plus this offset, which
  // grows without limit as that angle nears 90 degrees; hence the upper bound.
  engine::DataFile steep = engine::DataFile::FromText(
      "collectables.json",
      R"({"angleOffsetFromRocket": 70, "collectableCount": 5, "vipSpawnRatio": 3, "toleranceAngle": 6, "collectableImpactMulti": 0.3})");
  CollectablesData::Load(steep);
  EXPECT_FALSE(steep.ok()) << "an offset past 67.5 degrees";
}
