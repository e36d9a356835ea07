#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/UpgradeElement.h"
#include "engine/DataAsset.h"

using namespace Quillmark::Core;

namespace {

using UpgradeElements = GameFixture;

UpgradeElement Element(int originCost, float costRatio) {
  UpgradeElement e;
  e.name = "rocketPower";
  e.elementValue = 10.0f;
  e.elementOriginValue = 2.0f;
  e.elementIncreaseRatio = 0.5f;
  e.upgradeCostOriginValue = originCost;
  e.costIncreaseRatio = costRatio;
  return e;
}

}  // namespace

TEST_F(UpgradeElements, PriceGrowsByTheRoundedShareWithHalvesToEven) {
  struct Case {
    int cost;
    float ratio;
    int expected;
  };
  const std::vector<Case> cases = {
      {100, 0.25f, 125},                                                             // 25
      {10, 0.25f, 12},                                                               // 2.5 -> 2
      {14, 0.25f, 18},                                                               // 3.5 -> 4
      {3, 0.5f, 5},                                                                  // 1.5 -> 2
      {7, 0.1f, 8},                                                                  // 0.7 -> 1
      {std::numeric_limits<int>::max() - 5, 1.0f, std::numeric_limits<int>::max()},  // held, not wrapped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cost);
    store().DeleteAll();
    UpgradeElement e = Element(c.cost, c.ratio);
    e.OnEnable();
    e.Upgrade();
    EXPECT_EQ(e.upgradeCost, c.expected);
    EXPECT_EQ(store().GetInt("rocketPowerCost"), c.expected);
  }
}

TEST_F(UpgradeElements, ValueGrowsByAFixedStepOrByAShareOfItself) {
  UpgradeElement fixed = Element(100, 0.25f);
  fixed.isFixedIncrease = true;
  fixed.Upgrade();
  fixed.Upgrade();
  EXPECT_EQ(fixed.elementValue, 12.0f);  // 2 x 0.5 = 1 a step
  UpgradeElement share = Element(100, 0.25f);
  share.Upgrade();
  share.Upgrade();
  EXPECT_EQ(share.elementValue, 22.5f);  // 10 -> 15 -> 22.5
}

TEST_F(UpgradeElements, AFreshInstallStartsAtLevelOneAndARestartKeepsTheGrowth) {
  UpgradeElement e = Element(100, 0.25f);
  e.OnEnable();
  EXPECT_EQ(e.level, 1);
  EXPECT_EQ(e.upgradeCost, 100);
  e.Upgrade();
  EXPECT_FALSE(store().dirty());  // an upgrade makes the store durable at once

  UpgradeElement restarted = Element(100, 0.25f);
  restarted.OnEnable();
  EXPECT_EQ(restarted.level, 2);
  EXPECT_EQ(restarted.upgradeCost, 125);
  EXPECT_EQ(restarted.elementValue, 15.0f);
  EXPECT_EQ(store().GetFloat("rocketPower"), 15.0f);
  EXPECT_EQ(store().GetInt("rocketPowerLevel"), 2);
}

TEST(UpgradeElement, ReadsFromAnAssetEntry) {
  auto file = engine::DataFile::FromText("upgrades.json", R"({"e": {"name": "power", "elementValue": 3,
    "elementOriginValue": 1, "elementIncreaseRatio": 0.5, "isFixedIncrease": true,
    "upgradeCostOriginValue": 50, "costIncreaseRatio": 0.2}})");
  UpgradeElement e = UpgradeElement::FromData(file, "/e");
  EXPECT_TRUE(file.ok());
  EXPECT_EQ(e.name, "power");
  EXPECT_EQ(e.upgradeCost, 50);
  EXPECT_TRUE(e.isFixedIncrease);
}
