#pragma once
// The upgrade panel's module base level button: each level makes new desk modules arrive one
// level higher. It cannot pass the desk's merge cap ("MergeLevel", raised by landing on planets)
// and ends at the desk's top level, where it shows its maximum panel. Levels are bought with
// diamonds or taken free through a rewarded offer. A scene component of the upgrade panel.
#include <functional>

#include "economy/UpgradeBase.h"

namespace Quillmark::Economy {

class ModuleBaseLevelUpgrade final : public UpgradeBase {
 public:
  static constexpr const char* kReachNextPlanetMessage = "REACH NEXT PLANET TO UPGRADE MORE";

  // The desk's top module level (read from the module-levels port when the button is made).
  int _maxUpgradeIndex = DeskMaxMergeLevel();
  // The current planet's highest module level; the level builder points it at the planets.
  // Unwired, no planet limits the free button.
  std::function<int()> componentMaxLevel;

  // "module_base_level_index" (default 1) and "module_base_level_cost" (default 7000).
  int ModuleBaseLvlIndex() const;
  void SetModuleBaseLvlIndex(int value);
  int ModuleBaseLvlCost() const;
  void SetModuleBaseLvlCost(int value);  // also rewrites the price label
  // The price after reaching `index`.
  static int CostAt(int index) { return 4000 * index + 3000; }

  void OnCurrencyChangedHandler(CurrencyType currency) override;
  void SetData() override;
  bool CheckUpgradeAvailable() override;
  void OnClick() override;
  float GetMultiplierValue(int index) override;

  // The free-upgrade button. At or past the merge cap it only says so: no token or video is
  // spent on a level that cannot be given.
  void FreeUpgrade();

 private:
  // The desk's answers through the module-levels port. Without one installed (a start-up slip,
  // said once in the log) the top level and the cap read 0, so nothing is sold or given.
  static int DeskMaxMergeLevel();
  static int MergeLevel();
  static int ModuleSpawnLevel();
  bool BelowMergeLevel() const { return ModuleBaseLvlIndex() < MergeLevel(); }
  void LevelUp();
  void Reward();
  static void SendReachNextPlanet();
};

}  // namespace Quillmark::Economy
