#include "flight/DistanceManager.h"

#include <algorithm>

#include "desk/BoosterController.h"
#include "desk/FuelTankController.h"
#include "desk/RocketsData.h"
#include "flight/RocketController.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

float DistanceManager::EstimatedRange(int equippedTotalLevel, const PlanetsData& planets, const RocketsData& rockets,
                                      int currentPlanet, int targetPlanet) {
  const PlanetData& current = planets.At(currentPlanet);
  const PlanetData& target = planets.At(targetPlanet);
  const RocketsData::RocketData* model = rockets.At(current.planetParameters.rocketIndex);
  const int slots = model ? model->SlotCount() : 0;
  const auto d = static_cast<float>((slots + 1) * current.componentMaxLevel);
  const int tolerance = current.planetParameters.totalToleranceLevelAmount;
  // The chain's check keeps both above zero; a broken record still flies the shortest range
  // rather than an infinite one.
  if (d <= 0.0f || tolerance <= 0) return kMinRange;
  const float share = static_cast<float>(tolerance) / d;
  const float range = static_cast<float>(equippedTotalLevel) / (share * d) * target.planetParameters.height;
  return std::max(range, kMinRange);
}

void DistanceManager::CalculateTargetDistance(const RocketController& rocket) {
  if (!planetsData || !rocketsData || planetsData->Length() == 0) return;
  int equipped = 0;
  if (const FuelTankController* tank = rocket.fuelTank.Get()) equipped += tank->Level();
  for (const auto* list : {&rocket.midBoosters, &rocket.leftBoosters, &rocket.rightBoosters})
    for (const auto& b : *list)
      // A position without a booster keeps its hidden part; only attached ones count.
      if (const BoosterController* booster = b.Get(); booster && booster->gameObject()->activeSelf())
        equipped += booster->Level();
  TargetDistance = EstimatedRange(equipped, *planetsData, *rocketsData, PlanetManager::GetCurrentPlanetIndex(),
                                  PlanetManager::GetTargetPlanetIndex());
}

}  // namespace Quillmark
