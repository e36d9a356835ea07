#pragma once
// The flight's distance keeper, reached as Managers.distanceManager. It holds what the rocket
// reads to set its burn: the estimated range of the flight (TargetDistance). With the planet
// chain the range is the share of the current planet's tolerance that the equipped tank and
// boosters reach, applied to the target planet's height; without planets it stays the flight
// asset's figure. It recomputes 0.1 s (real time) after the player's rocket spawns and at once
// whenever a module of the rocket changes, and hands every result on with OnEstimatedRange.
// A component of the level scene; it subscribes while enabled.
#include <memory>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class PlanetManager;
class PlanetsData;
class RocketController;
class RocketsData;

class DistanceManager : public engine::Component {
 public:
  // Never shorter than this, however little is equipped; also the range before any
  // calculation, so no early read of the burn divides by zero.
  static constexpr float kMinRange = 60.0f;
  // After a spawn the rocket's cells load their modules on the same frame; the range waits
  // this long (real time, so a paused game still gets its range).
  static constexpr float kSpawnDelaySeconds = 0.1f;

  double TargetDistance = kMinRange;  // world units of height the equipped modules reach

  // The chain and the rocket catalogue the range reads; either missing keeps TargetDistance.
  std::shared_ptr<const PlanetsData> planetsData;
  std::shared_ptr<const RocketsData> rocketsData;
  engine::Ref<RocketController> _rocketController;
  engine::Ref<PlanetManager> _planetManager;
  int _equippedTotalLevel = 0;
  float _planetAccessibilityTolerance = 1.0f;

  // The range for the rocket's equipped tank and boosters, from the current planet (its
  // tolerance, level cap and rocket) to the target planet (its height).
  static float EstimatedRange(int equippedTotalLevel, const PlanetsData& planets, const RocketsData& rockets,
                              int currentPlanet, int targetPlanet);
  // Sets TargetDistance for the rocket, with the planets' indices as saved, and raises
  // OnEstimatedRange with it.
  void CalculateTargetDistance(const RocketController& rocket);
  // The same for the rocket kept at the last spawn; nothing without one.
  void CalculateTargetDistance();

  void OnEnable() override;
  void OnDisable() override;

  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnRocketModuleChangedHandler();

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
