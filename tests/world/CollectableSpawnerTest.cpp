// The spawner lays out each row phaseHeight above the player's rocket, from half its heading
// minus the row's half-width to half its heading plus it, with the slots jittered within three
// tenths of their gap; a normal flight gets its planet's rows, the high-score mode 50 rows 100
// apart, the race mode positions only, a planet without rows none. The first flight's box stands
// at (0, 30, 0); a VIP box comes every third launch; the next row follows the rocket past slot 1
// or 0.6 s of real time after a collection.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/world/CollectablesFixture.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

class CollectableSpawnerTest : public CollectablesFixture {};

TEST_F(CollectableSpawnerTest, AnUprightRowIsSymmetricAndATiltedOneCentresOnHalfTheHeading) {
  Save("LiftOff", 1);
  StartLevel();
  struct Case {
    const char* what;
    float tilt;  // the rocket's heading, positive toward +x
  };
  for (const Case& c : {Case{"upright", 0.0f}, Case{"tilted 20 degrees", 20.0f}, Case{"tilted -30", -30.0f}}) {
    SCOPED_TRACE(c.what);
    rocket().transform().SetEulerAngles({0.0f, 180.0f, c.tilt});
    // Read before any frame: an arrow's check would start sliding its box.
    EventManager::OnHighScoreMode.Raise(false);
    Spawner& s = spawner();
    const float h = s.phaseHeight;
    const float x = RocketAt().x;
    EXPECT_NEAR(s.offsetFromRocket, RocketAt().y + h, 1e-3f);
    EXPECT_NEAR(s.midPosition.x - x, h * std::tan(c.tilt / 2 * kDeg), 1e-3f);
    EXPECT_NEAR(s.leftPosition.x - x, h * std::tan((c.tilt / 2 - s.angleOffsetFromRocket) * kDeg), 1e-3f);
    EXPECT_NEAR(s.rightPosition.x - x, h * std::tan((c.tilt / 2 + s.angleOffsetFromRocket) * kDeg), 1e-3f);
    for (int i = 0; i < s.collectableCount; ++i) {
      const float nominal = s.leftPosition.x + s.offset * static_cast<float>(i);
      EXPECT_LE(std::abs(s.collectablePositions[i].x - nominal), 0.3f * s.offset + 1e-4f) << "slot " << i;
      EXPECT_EQ(slot(i).transform().position(), s.collectablePositions[i]) << "slot " << i;
    }
  }
}

TEST_F(CollectableSpawnerTest, EachModeGetsItsRows) {
  struct Case {
    const char* what;
    bool highScore, pvp;
    int phases;
    float height;  // 0: the target planet's height x 0.8 / phases
    const char* type;
  };
  const std::vector<Case> cases = {
      {"normal", false, false, 3, 0.0f, "LootBox"},
      {"high score", true, false, 50, 100.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("LiftOff", 1);
    StartLevel();
    BeginRows(c.highScore);
    Spawner& s = spawner();
    EXPECT_EQ(s._planetPhaseCount, c.phases);
    EXPECT_EQ(s.currentPhase, 1);
    const float height = c.height > 0 ? c.height
                                       : static_cast<float>(static_cast<double>(s._planetHeight) * 0.8 / c.phases);
    EXPECT_FLOAT_EQ(s.phaseHeight, height);
    for (int i = 0; i < s.collectableCount; ++i) {
      const CollectableType t = slot(i).collectableType();
      if (c.highScore)
        EXPECT_TRUE(t == CollectableType::ExtraFuel || t == CollectableType::HyperJump);
      else
        EXPECT_STREQ(NameOf(t), c.type);
      EXPECT_EQ(arrow(i).collectable(), &slot(i));
    }
    for (int i = s.collectableCount; i < Spawner::kPoolSize; ++i) EXPECT_FALSE(slot(i).gameObject()->activeSelf());
    StopFresh();
  }
}

TEST_F(CollectableSpawnerTest, HighScoreFlightsLayOutFiftyRowsAndNoMore) {
  Save("LiftOff", 1);
  StartLevel();
  const int before = spawner().rowsLaidOut();  // the spawn's normal row
  BeginRows(true);
  for (int i = 0; i < 60; ++i) spawner().CalculatePositionAndInitCollectables();
  EXPECT_EQ(spawner().currentPhase, 50);
  EXPECT_EQ(spawner().rowsLaidOut() - before, 50);
}

TEST_F(CollectableSpawnerTest, TheRaceTouchesNoSlotAndAPlanetWithoutRowsGetsNone) {
  Save("LiftOff", 1);
  StartLevel();
  BeginRows();
  const glm::vec3 before = slot(0).transform().position();
  const int phase = spawner().currentPhase;
  EventManager::OnPvpMode.Raise(true);
  BeginRows();
  EXPECT_EQ(spawner().currentPhase, phase) << "the race keeps the rows that stand";
  EXPECT_EQ(slot(0).transform().position(), before);

  // A chain whose current planet has no rows: no division by zero, no row.
  auto chain = std::make_shared<PlanetsData>(*spawner().planetsData);
  for (PlanetData& p : chain->data) p.planetParameters.collectablePhaseCount = 0;
  spawner().planetsData = chain;
  spawner().isPvpMode = false;
  const int rows = spawner().rowsLaidOut();
  BeginRows();
  EXPECT_EQ(spawner()._planetPhaseCount, 0);
  EXPECT_EQ(spawner().phaseHeight, 0.0f);
  EXPECT_EQ(spawner().rowsLaidOut(), rows);
}

TEST_F(CollectableSpawnerTest, AVipBoxIsOfferedEveryThirdLaunchAndItsCollectionIsRemembered) {
  Save("LiftOff", 3);
  StartLevel();
  BeginRows();
  int vip = -1;
  for (int i = 0; i < spawner().collectableCount; ++i)
    if (slot(i).collectableType() == CollectableType::VipLootBox) {
      EXPECT_EQ(vip, -1) << "one VIP box";
      vip = i;
    }
  ASSERT_GE(vip, 0);
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::vip_box_spawed, false));
  EXPECT_EQ(slot(vip).collectablePhase(), 0);
  EXPECT_EQ(arrow(vip).collectable(), &slot(vip));
  slot(vip).Collected();
  EXPECT_EQ(Saved(SaveManager::vip_collected), 1);
  EXPECT_EQ(Saved(SaveManager::vip_box_take_lift_off_value), 3);
  EXPECT_EQ(slot(vip).lastMessage(), "VIP BOX COLLECTED");
}

TEST_F(CollectableSpawnerTest, TheFirstFlightMeetsABoxAtThirtyThenANewRowOnceAbove) {
  StartLevel();  // a fresh save: never launched
  BeginRows();
  EXPECT_EQ(slot(1).transform().position(), Spawner::kFirstFlightBox);
  LiftOff();
  const int rows = spawner().rowsLaidOut();
  int frames = 0;
  while (Saved(SaveManager::loot_box_collected) == 0 && frames++ < 30 * 20) Frames(1);
  ASSERT_EQ(Saved(SaveManager::loot_box_collected), 1) << "collected on the way up";
  EXPECT_LT(RocketAt().y, 30.0f);
  EXPECT_EQ(slot(1).lastMessage(), "GIFT BOX COLLECTED");
  EXPECT_EQ(spawner().rowsLaidOut(), rows) << "the passing check waits for the scheduled row";
  // Even with the game paused the next row comes 0.6 s of real time later.
  w().time.timeScale = 0.0f;
  Seconds(0.5);
  EXPECT_EQ(spawner().rowsLaidOut(), rows);
  Seconds(0.2);
  EXPECT_EQ(spawner().rowsLaidOut(), rows + 1);
  EXPECT_FALSE(spawner().isCollectected);
  w().time.timeScale = 1.0f;
}

TEST_F(CollectableSpawnerTest, ARocketReplacedByAnotherModelTakesNoArrowWithIt) {
  Save("LiftOff", 1);
  StartLevel();
  BeginRows();
  engine::Ref<RocketController> old(&rocket());
  ASSERT_EQ(arrow(0).transform().parent(), &old->fuelTank->transform());
  EventManager::OnRocketEquipped.Raise(false);  // the new-rocket popup's equip
  Frames(3);
  ASSERT_FALSE(old) << "the old rocket is gone";
  for (int i = 0; i < Spawner::kPoolSize; ++i) ASSERT_TRUE(spawner().collectableNewIndicators[i]) << "arrow " << i;
  // The new rocket's spawn lays out its first row and puts the arrows on it.
  EXPECT_EQ(arrow(0).transform().parent(), &rocket().fuelTank->transform());
  EXPECT_FALSE(arrow(0).isHidden);
}

TEST_F(CollectableSpawnerTest, ARowPassedByTheRocketBringsTheNext) {
  Save("LiftOff", 1);
  StartLevel();
  BeginRows();
  LiftOff();
  // Out of everyone's reach: the rocket only climbs past them.
  for (int i = 0; i < spawner().collectableCount; ++i) slot(i).transform().SetPosition({500.0f + 20.0f * i, 10.0f, 0});
  const int rows = spawner().rowsLaidOut();
  int frames = 0;
  while (spawner().rowsLaidOut() == rows && frames++ < 30 * 5) Frames(1);
  EXPECT_EQ(spawner().rowsLaidOut(), rows + 1);
  EXPECT_GT(RocketAt().y, 10.0f);
  EXPECT_EQ(spawner().currentPhase, 2);
}

}  // namespace
