#pragma once
// The flight's distance keeper, reached as Managers.distanceManager. It holds what the rocket
// reads to set its burn: the estimated range of the flight (TargetDistance). With the planet
// chain the range is the share of the current planet's tolerance that the equipped tank and
// boosters reach, applied to the target planet's height; without planets it stays the flight
// asset's figure. The measured distance and the altitude gauge join it with the cockpit. A
// component of the level scene.
#include <memory>

#include "engine/Object.h"

namespace Quillmark {

class PlanetsData;
class RocketController;
class RocketsData;

class DistanceManager : public engine::Component {
 public:
  // Never shorter than this, however little is equipped.
  static constexpr float kMinRange = 60.0f;

  float TargetDistance = 600.0f;  // world units a full tank should carry the rocket at base speed

  // The chain and the rocket catalogue the range reads; either missing keeps TargetDistance.
  std::shared_ptr<const PlanetsData> planetsData;
  std::shared_ptr<const RocketsData> rocketsData;

  // The range for the rocket's equipped tank and boosters, from the current planet (its
  // tolerance, level cap and rocket) to the target planet (its height).
  static float EstimatedRange(int equippedTotalLevel, const PlanetsData& planets, const RocketsData& rockets,
                              int currentPlanet, int targetPlanet);
  // Sets TargetDistance for the rocket, with the planets' indices as saved.
  void CalculateTargetDistance(const RocketController& rocket);
};

}  // namespace Quillmark
