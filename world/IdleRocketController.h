#pragma once
// The model of a planet's idle rocket, standing on the hidden idle planet the planets canvas
// shows: its boosters show the planet's idle rocket level and its fuel tank level 1, with no
// level labels, and an upgrade of this planet's idle rocket re-levels the boosters at once.
// Added to the rocket model by the idle planet's spawn (Planet::IdleRocketSpawn), which calls
// Init once the planet index is set; it lives with the model and listens while enabled. Heat
// shields keep what the rocket template gave them.
#include <memory>
#include <vector>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class PlanetsData;
class RocketSlot;

class IdleRocketController : public engine::Component {
 public:
  std::vector<engine::Ref<RocketSlot>> rocketSlots;
  std::vector<engine::Ref<RocketSlot>> boosterSlots;  // the slots whose part is a booster
  engine::Ref<RocketSlot> fuelSlot;                   // the first slot whose part is a fuel tank
  std::shared_ptr<const PlanetsData> planetsData;     // the planet manager's chain
  int boosterLevel = 0;
  int fuelTankLevel = 0;
  int planetIndex = 0;  // set by the spawn before Init

  // Collects the slots under the model, tells its parts whose they are, and shows the level.
  void Init();
  // Shows planet `planetIndex`'s idle rocket level on every booster, level 1 on the fuel tank,
  // and marks every part as an idle rocket's.
  void Synchronise();

  void OnEnable() override;
  void OnDisable() override;

  void OnIdleUpgradeHandler(int upgradedPlanet);

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
