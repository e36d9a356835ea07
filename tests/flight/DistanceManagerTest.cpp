// The distance keeper's range is never below 60, from its creation on (no early read of the burn
// divides by zero), and it is measured 0.1 s of real time after the player's rocket spawns, so a
// paused game (time scale 0) still gets it; every measurement is handed on with OnEstimatedRange.
#include "flight/DistanceManager.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/SubscriptionSet.h"
#include "tests/flight/FlightFixture.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace {

using Quillmark::DistanceManager;
using Quillmark::Core::EventManager;

struct RangeTally {
  int raised = 0;
  double last = 0.0;
  void OnRange(double r) {
    ++raised;
    last = r;
  }
};

class DistanceManagerTest : public FlightFixture {
 protected:
  void BuildWithPlanets() {
    BuildFlight();
    game = InstallShippedAssets();
    distance->planetsData = game.planets;
    distance->rocketsData = Assets().rockets;
    listening.Add(EventManager::OnEstimatedRange, {&tally, &RangeTally::OnRange});
    Seconds(0.5f);  // the build's own spawn has had its measurement
  }
  Quillmark::GameAssets game;
  RangeTally tally;
  Quillmark::Core::SubscriptionSet listening;
};

TEST_F(DistanceManagerTest, ARangeBeforeAnyMeasurementIsTheFloor) {
  auto* keeper = world.CreateObject("Keeper")->AddComponent<DistanceManager>();
  EXPECT_EQ(keeper->TargetDistance, 60.0);
  EXPECT_EQ(DistanceManager::kMinRange, 60.0f);
}

TEST_F(DistanceManagerTest, TheSpawnsMeasurementWaitsATenthOfARealSecondEvenWhenPaused) {
  BuildWithPlanets();
  world.time.timeScale = 0.0f;
  EventManager::OnRocketSpawned.Raise(&player());
  // The rocket's own burn reads the range at once; the keeper's measurement comes later.
  const int atSpawn = tally.raised;
  Frame();
  Frame();  // 0.067 s
  EXPECT_EQ(tally.raised, atSpawn);
  Frame();
  Frame();  // 0.133 s
  EXPECT_EQ(tally.raised, atSpawn + 1);
  const float expected = DistanceManager::EstimatedRange(
      distance->_equippedTotalLevel, *game.planets, *Assets().rockets, Quillmark::PlanetManager::GetCurrentPlanetIndex(),
      Quillmark::PlanetManager::GetTargetPlanetIndex());
  EXPECT_EQ(distance->TargetDistance, static_cast<double>(expected));
  EXPECT_EQ(tally.last, distance->TargetDistance);
  EXPECT_GE(distance->TargetDistance, 60.0);
}

TEST_F(DistanceManagerTest, AModuleChangeMeasuresAtOnce) {
  BuildWithPlanets();
  EventManager::OnRocketSpawned.Raise(&player());
  const int before = tally.raised;
  EventManager::OnRocketModuleChanged.Raise();
  EXPECT_EQ(tally.raised, before + 1);
  // Only the fuel tank (level 1 on a fresh save) and the boosters count.
  EXPECT_EQ(distance->_equippedTotalLevel, tank().Level());
}

}  // namespace
