// The flight's range reads the planet chain: the share of the current planet's tolerance that
// the equipped tank and boosters reach, applied to the target planet's height, never below 60;
// a full tolerance carries the rocket exactly to the target's height.
#include <string>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "desk/RocketsData.h"
#include "flight/DistanceManager.h"
#include "world/PlanetsData.h"

using namespace Quillmark;

namespace {

struct RangeCase {
  const char* name;
  int current;
  double toleranceShare;  // equipped levels as a share of the current planet's tolerance
  float expected;         // in units of the target's height; 0: the floor
};

class TargetDistanceTest : public GameFixture, public ::testing::WithParamInterface<RangeCase> {
 protected:
  TargetDistanceTest() { assets = InstallShippedAssets(); }
  GameAssets assets;
};

TEST_P(TargetDistanceTest, RangeIsTheToleranceShareOfTheTargetHeight) {
  const RangeCase& c = GetParam();
  const PlanetsData& chain = *assets.planets;
  const PlanetData& current = chain.At(c.current);
  const PlanetData& target = chain.At(c.current + 1);
  const int equipped = static_cast<int>(c.toleranceShare * current.planetParameters.totalToleranceLevelAmount + 0.5);
  const float range = DistanceManager::EstimatedRange(equipped, chain, *assets.desk.rockets, c.current, c.current + 1);
  const float expected = c.expected == 0.0f ? DistanceManager::kMinRange : c.expected * target.planetParameters.height;
  EXPECT_FLOAT_EQ(range, expected);
}

INSTANTIATE_TEST_SUITE_P(Chain, TargetDistanceTest,
                         ::testing::Values(RangeCase{"NothingEquippedFliesTheFloor", 0, 0.0, 0.0f},
                                           RangeCase{"FullToleranceReachesTheTarget", 0, 1.0, 1.0f},
                                           RangeCase{"DoubleToleranceFliesTwiceAsHigh", 0, 2.0, 2.0f},
                                           RangeCase{"FullToleranceOnPlanetFive", 5, 1.0, 1.0f}),
                         [](const ::testing::TestParamInfo<RangeCase>& p) { return std::string(p.param.name); });

}  // namespace
