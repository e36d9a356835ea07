/*
 * Turns the levels of the rocket's equipped tank and boosters into an estimated flight range and
 * raises it as an event. A spawn stores the rocket and schedules the calculation after a short
 * delay, while a module change recalculates immediately for the stored rocket. Both paths end in
 * the overload taking a rocket, which sums the levels, updates the fields and raises
 * OnEstimatedRange.
 */
#include "flight/DistanceManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/RocketsData.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "flight/RocketController.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

using Core::EventManager;

// With 3 slots and a level cap of 10, d is (3 + 1) * 10 = 40; a tolerance of 20 gives a share of
// 0.5. Ten equipped levels then reach 10 / 20 of the target's height, 500 for a height of 1000.
// There is no upper cap: 30 levels give 1500.
float DistanceManager::EstimatedRange(int equippedTotalLevel, const PlanetsData& planets, const RocketsData& rockets,
                                      int currentPlanet, int targetPlanet) {
  const PlanetData& current = planets.At(currentPlanet);
  const PlanetData& target = planets.At(targetPlanet);
  const RocketsData::RocketData* model = rockets.At(current.planetParameters.rocketIndex);
  // An unknown rocket model counts as zero slots, which leaves the one added below for the tank.
  const int slots = model ? model->SlotCount() : 0;
  const auto d = static_cast<float>((slots + 1) * current.componentMaxLevel);
  const int tolerance = current.planetParameters.totalToleranceLevelAmount;
  // The chain's check keeps both above zero; a broken record still flies the shortest range
  // rather than an infinite one.
  if (d <= 0.0f || tolerance <= 0) return kMinRange;
  const float share = static_cast<float>(tolerance) / d;
  const float range = static_cast<float>(equippedTotalLevel) / (share * d) * target.planetParameters.height;
  // One level in the example above would give 50, which is lifted to the minimum of 60.
  return std::max(range, kMinRange);
}

void DistanceManager::CalculateTargetDistance(const RocketController& rocket) {
  // Leaving here raises no event, so listeners keep the last range they were given.
  if (!planetsData || !rocketsData || planetsData->Length() == 0) return;
  int equipped = 0;
  // The heat shield does not count: it carries no fuel and no thrust.
  if (const FuelTankController* tank = rocket.fuelTank.Get()) equipped += tank->Level();
  for (const auto* list : {&rocket.midBoosters, &rocket.leftBoosters, &rocket.rightBoosters})
    for (const auto& b : *list)
      // A position without a booster keeps its hidden part; only attached ones count.
      if (const BoosterController* booster = b.Get(); booster && booster->gameObject()->activeSelf())
        equipped += booster->Level();
  _equippedTotalLevel = equipped;
  const int current = PlanetManager::GetCurrentPlanetIndex();
  TargetDistance = EstimatedRange(equipped, *planetsData, *rocketsData, current, PlanetManager::GetTargetPlanetIndex());
  const PlanetData& here = planetsData->At(current);
  const RocketsData::RocketData* model = rocketsData->At(here.planetParameters.rocketIndex);
  const float d = static_cast<float>(((model ? model->SlotCount() : 0) + 1) * here.componentMaxLevel);
  // The same share that EstimatedRange uses, kept in a field; with d at zero the previous value
  // stays, which avoids a division by zero.
  if (d > 0.0f) _planetAccessibilityTolerance = static_cast<float>(here.planetParameters.totalToleranceLevelAmount) / d;
  // Raised last, so a listener that reads this component sees the level sum, range and tolerance
  // of the same calculation.
  EventManager::OnEstimatedRange.Raise(TargetDistance);
}

void DistanceManager::CalculateTargetDistance() {
  if (const RocketController* rocket = _rocketController.Get()) CalculateTargetDistance(*rocket);
}

void DistanceManager::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketSpawned, {this, &DistanceManager::OnRocketSpawnedHandler});
  subscriptions_.Add(EventManager::OnRocketModuleChanged, {this, &DistanceManager::OnRocketModuleChangedHandler});
}

void DistanceManager::OnDisable() { subscriptions_.Clear(); }

void DistanceManager::OnRocketSpawnedHandler(RocketController* rocket) {
  // Stored before the delay starts, since the delayed call reads this field when it fires: after
  // two quick spawns both calls use the newer rocket.
  _rocketController = rocket;
  auto* managers = InstanceManager::Managers::instance();
  _planetManager = managers ? managers->planetManager : engine::Ref<PlanetManager>{};
  // Owned by this keeper: a scene unloaded within the delay drops the call.
  engine::After(world(), kSpawnDelaySeconds, [this] { CalculateTargetDistance(); }, true, this);
}

void DistanceManager::OnRocketModuleChangedHandler() { CalculateTargetDistance(); }

}  // namespace Quillmark
