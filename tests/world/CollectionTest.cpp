// A box is collected when it comes strictly within 7 units of the point 4.2 above the player's
// rocket; its arrow is green only while the heading is strictly inside the tolerance, hides past
// 120 degrees, and writes its colour only when that changes. A collection credits each type's
// reward once: a second call does nothing, a hyper jump always hands the rocket back (cut short
// too), and no box is collected once the flight has ended. The jump's screen effect ends with
// the intensities at 0, the overrides on and the booster's pitch at 1.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PostProcessVolume.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/Label.h"
#include "flight/ScoreManager.h"
#include "tests/world/CollectablesFixture.h"

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;

namespace {

class CollectionTest : public CollectablesFixture {
 protected:
  // A flight under way, the rows laid out, the first check of every arrow done.
  void Fly(bool highScore = false) {
    Save("LiftOff", 1);
    StartLevel();
    BeginRows(highScore);
    LiftOff();
    Seconds(0.2);
  }
  // Puts slot 0 `offset` from the measuring point and runs its arrow's check.
  void CheckAt(glm::vec3 offset) {
    const glm::vec3 r = RocketAt();
    slot(0).transform().SetPosition(glm::vec3(r.x, r.y + Quillmark::CollectableNewIndicator::kLift, 0) + offset);
    arrow(0).Calculate();
  }
};

TEST_F(CollectionTest, TheReachIsStrictlyUnderSevenFromFourPointTwoAboveTheRocket) {
  struct Case {
    const char* what;
    glm::vec3 offset;
    bool collected;
  };
  const std::vector<Case> cases = {
      {"6.99 above", {0, 6.99f, 0}, true},
      {"exactly 7 above", {0, 7.0f, 0}, false},
      {"6.99 to the side", {6.99f, 0, 0}, true},
      {"7 to the side", {-7.0f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fly();
    CheckAt(c.offset);
    EXPECT_EQ(slot(0).IsCollected(), c.collected);
    EXPECT_EQ(arrow(0).isCollected, c.collected);
    EXPECT_EQ(Saved(SaveManager::loot_box_collected), c.collected ? 1 : 0);
    StopFresh();
  }
}

TEST_F(CollectionTest, TheArrowIsGreenOnlyStrictlyInsideTheToleranceAndHidesPast120) {
  Fly();
  rocket().isRocketFlying = false;  // only the checks this test runs
  CheckAt({0, 40, 0});
  ASSERT_TRUE(arrow(0).isCorrect) << "straight ahead";
  const int writes = arrow(0).colourWrites();
  arrow(0).Calculate();
  EXPECT_EQ(arrow(0).colourWrites(), writes) << "no change, no write";

  // A box off to the side: the tolerance set to exactly the heading difference is still red.
  CheckAt({15, 40, 0});
  const float difference = std::abs(arrow(0).rocketAngle - arrow(0).indicatorAngle);
  ASSERT_GT(difference, 1.0f);
  arrow(0).Init(difference, &slot(0), &rocket());
  arrow(0).Calculate();
  EXPECT_FALSE(arrow(0).isCorrect);
  EXPECT_EQ(arrow(0).colourWrites(), writes + 1);
  arrow(0).Init(difference + 0.01f, &slot(0), &rocket());
  arrow(0).Calculate();
  EXPECT_TRUE(arrow(0).isCorrect);
  EXPECT_EQ(arrow(0).colourWrites(), writes + 2);

  // Fallen behind and below: hidden, no more checks.
  CheckAt({20, -40, 0});
  EXPECT_TRUE(arrow(0).isHidden);
  EXPECT_EQ(arrow(0).transform().localScale, glm::vec3(0.0f));
}

TEST_F(CollectionTest, TheDistanceTextReadsMetresOrTheHighScoreMultiplier) {
  Fly();
  rocket().isRocketFlying = false;  // only the checks this test runs
  CheckAt({0, 12.3f, 0});
  EXPECT_EQ(arrow(0).distanceText(), "61m");
  EXPECT_EQ(arrow(0)._distanceTxt->text, "61m");
  EventManager::OnHighScoreMode.Raise(true);
  locator().scoreManager->scoreMultiplier = 0.5f;
  CheckAt({0, 20.0f, 0});
  EXPECT_EQ(arrow(0).distanceText(), "10m");
}

TEST_F(CollectionTest, EachTypeCreditsItsReward) {
  struct Case {
    const char* what;
    CollectableType type;
    int loot, vip, pickups;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"gift box", CollectableType::LootBox, 1, 0, 0, "GIFT BOX COLLECTED"},
      {"VIP box", CollectableType::VipLootBox, 0, 1, 0, "VIP BOX COLLECTED"},
      {"hyper jump", CollectableType::HyperJump, 0, 0, 1, ""},
      {"extra fuel", CollectableType::ExtraFuel, 0, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fly();
    FuelTankController& tank = *rocket().fuelTank;
    tank.SetCurrentFuel(tank.fuelCapacity * 0.5f);
    const float fuel = tank.CurrentFuel();
    slot(0).Init(0, c.type, 1, RocketAt() + glm::vec3(0, 30, 0), 0.3f);
    slot(0).Collected();
    EXPECT_EQ(Saved(SaveManager::loot_box_collected), c.loot);
    EXPECT_EQ(Saved(SaveManager::vip_collected), c.vip);
    EXPECT_EQ(rocket().highScoreModeCollectedCollectableAmount, c.pickups);
    EXPECT_EQ(slot(0).lastMessage(), c.message);
    if (c.type == CollectableType::ExtraFuel) {
      EXPECT_NEAR(tank.CurrentFuel(), fuel + tank.fuelCapacity * 0.3f, 1e-3f);
    }
    Seconds(0.55);  // the fly-in takes 0.5 s; the next row re-uses the slot at 0.6
    EXPECT_EQ(slot(0).transform().localScale, glm::vec3(0.0f)) << "flown into the rocket";
    StopFresh();
  }
}

TEST_F(CollectionTest, AHyperJumpThrowsTheRocketThirtyUnitsAndOutlivesTheNextRow) {
  Fly(true);
  int active = 0, ended = 0;
  float endY = 0.0f, endFuel = 0.0f;
  auto listen = EventManager::IsCollectableHyperJumpActive.Listen([&](bool on) {
    if (on) {
      ++active;
      return;
    }
    ++ended;
    endY = RocketAt().y;
    endFuel = rocket().CurrentFuel();
  });
  const glm::vec3 from = RocketAt();
  const float fuel = rocket().CurrentFuel();
  slot(0).Init(0, CollectableType::HyperJump, 1, from + glm::vec3(0, 50, 0), 0.3f);
  slot(0).Collected();
  EXPECT_TRUE(rocket().isUsingSkill);
  Seconds(1.0);  // the next row is laid out 0.6 s in, re-initialising every slot
  EXPECT_TRUE(rocket().isUsingSkill);
  Seconds(0.6);
  EXPECT_FALSE(rocket().isUsingSkill);
  EXPECT_NEAR(endY - from.y, 30.0f, 0.01f);
  EXPECT_FLOAT_EQ(endFuel, fuel) << "no burn during the jump";
  EXPECT_EQ(active, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(CollectionTest, AJumpCutShortHandsTheRocketBack) {
  Fly(true);
  int ended = 0;
  auto listen = EventManager::IsCollectableHyperJumpActive.Listen([&](bool on) { ended += on ? 0 : 1; });
  slot(0).Init(0, CollectableType::HyperJump, 1, RocketAt() + glm::vec3(0, 50, 0), 0.3f);
  slot(0).Collected();
  Seconds(0.5);
  engine::Tweens(w()).KillTweensOf(rocket().transform());
  EXPECT_FALSE(rocket().isUsingSkill) << "the rocket flies and burns again";
  EXPECT_EQ(ended, 1);
  const float y = RocketAt().y;
  Seconds(0.5);
  EXPECT_GT(RocketAt().y, y);
}

TEST_F(CollectionTest, ASecondCollectionCreditsNothing) {
  Fly();
  slot(0).Init(0, CollectableType::LootBox, 1, RocketAt() + glm::vec3(0, 30, 0), 0.0f);
  int raised = 0;
  auto listen = EventManager::OnCollectableCollected.Listen([&](int) { ++raised; });
  slot(0).Collected();
  slot(0).Collected();
  EXPECT_EQ(Saved(SaveManager::loot_box_collected), 1);
  EXPECT_EQ(raised, 1);

  // The kinds that credit a second box of their own do so once, on the real collection.
  auto* extra = w().CreateObject("ExtraBox")->AddComponent<CollectableLootBox>();
  extra->Init(0, CollectableType::LootBox, 1, RocketAt() + glm::vec3(0, 30, 0), 0.0f);
  extra->Collected();
  EXPECT_EQ(Saved(SaveManager::loot_box_collected), 3);
  extra->Collected();
  EXPECT_EQ(Saved(SaveManager::loot_box_collected), 3);
  auto* vip = w().CreateObject("ExtraVip")->AddComponent<CollectableVIPLootBox>();
  vip->Init(0, CollectableType::VipLootBox, 1, RocketAt() + glm::vec3(0, 30, 0), 0.0f);
  vip->Collected();
  vip->Collected();
  EXPECT_EQ(Saved(SaveManager::vip_collected), 2);
}

TEST_F(CollectionTest, NoBoxIsCollectedOnceTheFlightHasEnded) {
  Fly();
  EventManager::OnFuelEmpty.Raise(&rocket());
  EventManager::OnGameSucceeded.Raise();  // the coast's success, 2 s in
  Frames(1);
  for (int i = 0; i < spawner().collectableCount; ++i) EXPECT_TRUE(arrow(i).isFuelEmpty) << i;
  rocket().isRocketFlying = true;
  const glm::vec3 r = RocketAt();
  slot(0).transform().SetPosition({r.x, r.y + 5.0f, 0});
  const int rows = spawner().rowsLaidOut();
  Seconds(1.0);
  EXPECT_FALSE(slot(0).IsCollected());
  EXPECT_EQ(Saved(SaveManager::loot_box_collected), 0);
  EXPECT_EQ(spawner().rowsLaidOut(), rows);
}

TEST_F(CollectionTest, TheJumpEffectEndsWithIntensitiesAtZeroOverridesOnAndPitchOne) {
  Fly(true);
  engine::PostProcessVolume& volume = *locator().postprocess;
  slot(0).Init(0, CollectableType::HyperJump, 1, RocketAt() + glm::vec3(0, 50, 0), 0.3f);
  slot(0).Collected();
  EXPECT_TRUE(spawner().effectActive);
  EXPECT_FLOAT_EQ(volume.exposure.intensity, 3.0f);
  Seconds(1.0);
  EXPECT_GT(volume.chromaticAberration.intensity, 0.3f);
  if (AudioManager* audio = AudioManager::Instance(); audio && audio->boosterSource) {
    EXPECT_LT(audio->boosterSource->pitch, 2.0f);
  }
  Seconds(2.0);
  EXPECT_FALSE(spawner().effectActive);
  for (const engine::PostEffect* e : {&volume.motionBlur, &volume.lensDistortion, &volume.chromaticAberration}) {
    EXPECT_TRUE(e->enabled);
    EXPECT_FLOAT_EQ(e->intensity, 0.0f);
  }
  EXPECT_TRUE(volume.exposure.enabled);
  EXPECT_FLOAT_EQ(volume.exposure.intensity, -0.25f);
  if (AudioManager* audio = AudioManager::Instance(); audio && audio->boosterSource) {
    EXPECT_FLOAT_EQ(audio->boosterSource->pitch, 1.0f);
  }
}

}  // namespace
