// The flight of the rocket the game builds: the speed multipliers, the booster balance, the
// tank's burn to fuel-out and the success of the coast, heating to an overheat and the repair,
// and the faults mended on the way (late boost, dangling slider handler, flames after
// fuel-out, frost on every shield, the blink reset).
#include <gtest/gtest.h>

#include "flight/AIRocketController.h"
#include "tests/flight/FlightFixture.h"

namespace {

using Quillmark::AIRocketController;
using Quillmark::FlightState;
using Quillmark::PlayerRocketController;
using Quillmark::Core::EventManager;
using Quillmark::Core::Subscription;

TEST(FlightNumbers, SpeedMultipliersFollowModeBoostAndOverheat) {
  struct Case {
    const char* name;
    bool overheated, boosting, pvp;
    float player, rival;
  } cases[] = {
      {"cruise", false, false, false, 1.0f, 1.05f},
      {"boost", false, true, false, 1.002f, 1.18f},
      {"race boost", false, true, true, 1.2f, 1.18f},
      {"race cruise", false, false, true, 1.0f, 1.05f},
      {"overheated", true, false, false, 0.8f, 0.9f},
      {"overheated boosting", true, true, false, 0.8f, 0.9f},
      {"overheated race boost", true, true, true, 0.8f, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(PlayerRocketController::SpeedMultiplier(c.overheated, c.boosting, c.pvp), c.player);
    EXPECT_FLOAT_EQ(AIRocketController::SpeedMultiplier(c.overheated, c.boosting), c.rival);
  }
}

class FlightTest : public FlightFixture {};

TEST_F(FlightTest, TheBoosterBalanceTiltsByTwiceTheLevelDifference) {
  BuildFlight();
  struct Case {
    const char* name;
    int left, right, angle;
  } cases[] = {{"none", 0, 0, 0}, {"left 3, right 1", 3, 1, 4}, {"right heavier", 1, 4, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rocketCell(SlotPosition::BottomLeft).Initialize(RocketPartType::Booster, c.left);
    rocketCell(SlotPosition::BottomRight).Initialize(RocketPartType::Booster, c.right);
    player().CalculateAngle();
    EXPECT_EQ(player().angle, c.angle);
  }
}

TEST_F(FlightTest, ATankLastsTheRangeOverTheSpeedAndTheLevelSucceedsTwoSecondsIntoTheCoastOnce) {
  SaveTwoBoosters();
  BuildFlight();
  int succeeded = 0;
  Subscription s = EventManager::OnGameSucceeded.Listen([&] { ++succeeded; });
  EXPECT_EQ(player().flightState, FlightState::Pad);
  LiftOff();
  EXPECT_EQ(player().flightState, FlightState::Flying);
  EXPECT_FLOAT_EQ(player().fuelConsume, tank().fuelCapacity / (kRange / 10.0f));
  // 3 s of fuel at 30 frames a second (the loop's first step runs at the lift-off itself).
  const int frames = FramesUntil([&] { return player().flightState == FlightState::Coasting; });
  EXPECT_GE(frames, 88);
  EXPECT_LE(frames, 90);
  EXPECT_FALSE(player().IsLoopRunning());
  Seconds(1.9f);
  EXPECT_EQ(succeeded, 0);
  Seconds(0.2f);
  EXPECT_EQ(succeeded, 1);
  Seconds(18.0f);
  EXPECT_EQ(succeeded, 1);
}

TEST_F(FlightTest, CurrentFuelBlinksBelowAFifthAndRaisesFuelOutOnce) {
  BuildFlight();
  int empties = 0;
  Subscription s = EventManager::OnFuelEmpty.Listen([&](Quillmark::RocketController*) { ++empties; });
  const float cap = tank().fuelCapacity;
  struct Case {
    const char* name;
    float fraction;
    bool blinking;
    int empties;
  } cases[] = {{"full", 1.0f, false, 0},         {"19.9 %", 0.199f, true, 0},  {"20 %", 0.2f, false, 0},
               {"empty", 0.0f, true, 1},         {"below 0", -0.01f, true, 1}, {"below 0 again", -0.02f, true, 1},
               {"over capacity", 1.5f, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tank().SetCurrentFuel(cap * c.fraction);
    EXPECT_FLOAT_EQ(tank().CurrentFuel(), cap * c.fraction);
    EXPECT_EQ(tank().IsLowFuelAnimationPlaying(), c.blinking);
    EXPECT_EQ(empties, c.empties);
  }
  // A tank on the desk holds no fuel.
  Quillmark::FuelTankController* deskTank = nullptr;
  for (auto* t : world.FindObjectsOfType<Quillmark::FuelTankController>(true))
    if (!t->IsAttachedRocket()) deskTank = t;
  ASSERT_NE(deskTank, nullptr);
  deskTank->SetCurrentFuel(50.0f);
  EXPECT_FLOAT_EQ(deskTank->CurrentFuel(), 0.0f);
}

TEST_F(FlightTest, BlinkResetRestoresTheLiquidSlotThatBlinked) {
  BuildFlight();
  engine::MeshRenderer& liquid = *tank().fuelSkinnedMeshRenderer;
  tank().SetCurrentFuel(tank().fuelCapacity * 0.1f);
  Seconds(0.3f);
  EXPECT_NE(liquid.color(Quillmark::FuelTankController::kLiquidBlinkSlot), tank().defaultGreenFuelColor);
  tank().SetCurrentFuel(tank().fuelCapacity);
  EXPECT_EQ(liquid.color(Quillmark::FuelTankController::kLiquidBlinkSlot), tank().defaultGreenFuelColor);
  Seconds(0.5f);
  EXPECT_EQ(liquid.color(Quillmark::FuelTankController::kLiquidBlinkSlot), tank().defaultGreenFuelColor);
  EXPECT_FALSE(tank().meshRenderer->HasSlotColor(Quillmark::FuelTankController::kTankBlinkSlot));
}

TEST_F(FlightTest, HeatReachesTheMaximumCountsDownOverheatsOnceAndRepairsHalfASecondAfterRelease) {
  SaveTwoBoosters();
  BuildFlight();
  distance->TargetDistance = 1000.0f;  // a long tank: the heat is what this test watches
  ASSERT_FLOAT_EQ(shield().MaxHeat(), 3.0f);
  ASSERT_FLOAT_EQ(shield().maxHeatTime, 2.0f);
  int maxes = 0, repairs = 0;
  float lastRemaining = -1.0f;
  Subscription a = EventManager::OnHeatMax.Listen([&](Quillmark::RocketController*) { ++maxes; });
  Subscription b = EventManager::OnEngineRepaired.Listen([&](Quillmark::RocketController*) { ++repairs; });
  Subscription c = EventManager::OnHeatAlert.Listen([&](bool shown, float remaining, Quillmark::RocketController*) {
    if (shown) lastRemaining = remaining;
  });
  LiftOff();
  EventManager::OnBoost.Raise(true, &player());
  // 3 s to the maximum, then the 2 s countdown from 1 to 0.
  const int toAlert = FramesUntil([&] { return lastRemaining >= 0.0f; });
  EXPECT_NEAR(toAlert, 90, 1);
  EXPECT_GT(lastRemaining, 0.95f);
  const int toMax = FramesUntil([&] { return maxes > 0; });
  EXPECT_NEAR(toMax, 60, 1);
  EXPECT_EQ(maxes, 1);
  EXPECT_TRUE(player().isEngineOverHeat);
  EXPECT_LE(lastRemaining, 0.0f);
  Seconds(2.0f);
  EXPECT_EQ(maxes, 1);
  EventManager::OnBoost.Raise(false, &player());
  Seconds(0.4f);
  EXPECT_TRUE(player().isEngineOverHeat);
  Seconds(0.2f);
  EXPECT_FALSE(player().isEngineOverHeat);
  EXPECT_EQ(repairs, 1);
  // A second stay at the maximum overheats again.
  EventManager::OnBoost.Raise(true, &player());
  Seconds(5.5f);
  EXPECT_EQ(maxes, 2);
}

// Fault: a fill still running at fuel-out completed and raised OnBoost(true), never followed by
// OnBoost(false).
TEST_F(FlightTest, LateBoostAfterFuelOutIsNeverRaised) {
  SaveTwoBoosters();
  BuildFlight();
  LiftOff();
  int boostsOn = 0;
  Subscription s = EventManager::OnBoost.Listen([&](bool on, Quillmark::RocketController*) { boostsOn += on; });
  EventManager::OnPressed.Raise(true);
  Seconds(0.5f);
  ASSERT_TRUE(slider->IsFilling());
  EventManager::OnFuelEmpty.Raise(&player());
  Seconds(1.0f);
  EXPECT_EQ(boostsOn, 0);
  EXPECT_FALSE(slider->IsFilling());
  EventManager::OnPressed.Raise(true);
  Seconds(1.2f);
  EXPECT_EQ(boostsOn, 0);
}

// Fault: the slider's disable re-evaluated which lift-off event it had subscribed; after a
// landing the planet index differs and OnLiftOff kept a handler of a destroyed slider.
TEST_F(FlightTest, DanglingHandlerNoneLeftWhenThePlanetChangesBeforeDisable) {
  BuildFlight();
  slider->SetEnabled(false);
  const int liftOffs = EventManager::OnLiftOff.HandlerCount();
  const int arcs = EventManager::OnSpeedArcClicked.HandlerCount();
  int planet = 0;
  slider->currentPlanetIndex = [&planet] { return planet; };
  slider->SetEnabled(true);
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), liftOffs + 1);
  planet = 1;  // a landing moved the chain on
  slider->SetEnabled(false);
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), liftOffs);
  EXPECT_EQ(EventManager::OnSpeedArcClicked.HandlerCount(), arcs);
  slider->currentPlanetIndex = nullptr;
}

// Fault: an overheated rocket's stop sputter relit flame and hum through the coast; which of
// the rocket and its boosters heard fuel-out first decided it. Both orders.
TEST_F(FlightTest, FlamesAfterFuelOutStayOutWhicheverHearsFuelOutFirst) {
  for (bool boostersFirst : {false, true}) {
    SCOPED_TRACE(boostersFirst ? "boosters first" : "rocket first");
    SaveTwoBoosters();
    BuildFlight();
    distance->TargetDistance = 1000.0f;
    if (boostersFirst) {
      // Enabled again, the rocket subscribes after its parts.
      player().SetEnabled(false);
      player().SetEnabled(true);
    } else {
      for (Quillmark::BoosterController* b : player().AllBoosterParts()) {
        b->SetEnabled(false);
        b->SetEnabled(true);
      }
    }
    LiftOff();
    EventManager::OnHeatMax.Raise(&player());
    Seconds(0.3f);
    auto boosters = player().AllBoosterParts();
    ASSERT_FALSE(boosters.empty());
    ASSERT_TRUE(boosters.front()->IsStopSputtering());
    tank().SetCurrentFuel(0.0f);
    Seconds(1.0f);  // the pulse ends off
    EventManager::OnBoost.Raise(false, &player());
    Seconds(3.0f);  // a repair would have come by now
    for (Quillmark::BoosterController* b : boosters) {
      EXPECT_FALSE(b->IsFlameOn());
      EXPECT_FALSE(b->IsStopSputtering());
      EXPECT_FALSE(b->IsStartSputtering());
      EXPECT_FALSE(b->isHeatMax);
    }
    for (auto& go : world.objects()) world.Destroy(go.get());
    Frame();
  }
}

// Fault: the rival's and the desk's shields ran the cooler's frost too; the desk ones have no
// nose effects, and each announced the skill's end.
TEST_F(FlightTest, FrostOnEveryShieldOnlyThePlayersReacts) {
  BuildFlight();
  int ends = 0;
  Subscription s = EventManager::OnHeatShieldCooler.Listen([&](bool active, float) { ends += !active; });
  Quillmark::HeatShieldController* deskShield = nullptr;
  for (auto* h : world.FindObjectsOfType<Quillmark::HeatShieldController>(true))
    if (!h->IsAttachedRocket()) deskShield = h;
  ASSERT_NE(deskShield, nullptr);
  deskShield->gameObject()->SetActive(true);
  EventManager::OnHeatShieldCooler.Raise(true, 1.0f);
  EXPECT_TRUE(shield().isHeatShieldCoolerSkillUsing);
  EXPECT_FALSE(deskShield->isHeatShieldCoolerSkillUsing);
  Seconds(1.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shield().isHeatShieldCoolerSkillUsing);
}

TEST_F(FlightTest, ASecondRaceReplacesTheRivalAndReusesThePads) {
  BuildFlight();
  EventManager::OnPvpMode.Raise(true);
  Frame();
  auto* first = objects.rocketManager->aiRc.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), glm::vec3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(first->transform().eulerAngles(), glm::vec3(0.0f, 180.0f, 0.0f));
  engine::GameObject* aiPad = objects.rocketManager->spawnedPvpAILandpod.Get();
  engine::GameObject* playerPad = objects.rocketManager->spawnedPvpPlayerLandpod.Get();
  ASSERT_TRUE(aiPad && playerPad);
  EXPECT_EQ(aiPad->transform().position(), glm::vec3(5.0f, -1.0f, 0.0f));
  EXPECT_EQ(playerPad->transform().position(), glm::vec3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(first->gameObject()->GetComponent<PlayerRocketController>(), nullptr);
  EventManager::OnPvpMode.Raise(true);
  Frame();
  EXPECT_NE(objects.rocketManager->aiRc.Get(), nullptr);
  EXPECT_NE(objects.rocketManager->aiRc.Get(), first);
  EXPECT_EQ(objects.rocketManager->spawnedPvpAILandpod.Get(), aiPad);
  EXPECT_EQ(objects.rocketManager->spawnedPvpPlayerLandpod.Get(), playerPad);
  // The rival's fuel-out neither stops nor coasts the player's rocket.
  LiftOff();
  EventManager::OnFuelEmpty.Raise(objects.rocketManager->aiRc.Get());
  Frame();
  EXPECT_EQ(player().flightState, FlightState::Flying);
}

}  // namespace
