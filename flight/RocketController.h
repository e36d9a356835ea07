#pragma once
// A rocket in the level scene: the player's on the pad (and later the race rival and the idle
// rockets). This holds what the desk needs: the rocket's modules by side, its fuel tank and heat
// shield, its cells, the booster cells in the order the desk and the first-merge offer count
// them, and the start-up loading of the saved levels into its cells. The flight loop joins it
// later under the same names. A component on the rocket's root object, made by the rocket
// builder; it lives with its rocket.
#include <vector>

#include "desk/RocketShopCameraData.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {

class BoosterController;
class FuelTankController;
class HeatShieldController;
class RocketPart;
class RocketSlot;
class Slot;

class RocketController : public engine::Component {
 public:
  // At most this many boosters of a side get a place in boosterSlots.
  static constexpr int kMaxBoostersPerSide = 12;

  // Wired by the builder: one entry per booster position, equipped or not.
  std::vector<engine::Ref<BoosterController>> leftBoosters;
  std::vector<engine::Ref<BoosterController>> rightBoosters;
  std::vector<engine::Ref<BoosterController>> midBoosters;
  engine::Ref<FuelTankController> fuelTank;
  engine::Ref<HeatShieldController> heatShield;
  RocketShopCameraData rocketShopCameraData;

  // Made on the rocket's first frame.
  std::vector<engine::Ref<RocketSlot>> rocketSlots;  // every cell under the rocket
  // The booster cells interleaved mid, left, right by index: mid 0, left 0, right 0, mid 1, ...
  std::vector<engine::Ref<Slot>> boosterSlots;
  std::vector<engine::Ref<BoosterController>> allBoosters;  // left, right, mid; made at lift-off
  bool isRocketFlying = false;

  // Left, then right, then mid boosters that still exist.
  std::vector<BoosterController*> AllBoosterParts() const;
  // Every module under the rocket (inactive ones too) gets this rocket as its owner.
  void InitRocketParts();
  void BuildBoosterSlots();

  // First frame: booster cells, module owners, then every cell loads its saved level (each
  // raising OnRocketPartLoad); the player's rocket then announces itself with OnRocketSpawned.
  void Start() override;
};

}  // namespace Quillmark
