/*
 * Raises the level at which new desk modules arrive, paid with diamonds or through a rewarded
 * offer. Both paths end in LevelUp, which moves the saved index, the price, the multiplier and the
 * spawn level together. It checks no limit on the index itself, so its callers must do so first.
 * The merge cap can rise during play and is therefore asked for at each tap, while the top level
 * is read once, when the button is made.
 */
#include "economy/ModuleBaseLevelUpgrade.h"

#include <glm/glm.hpp>

#include "core/EventManager.h"
#include "core/FloatValue.h"
#include "core/InterEventManager.h"
#include "core/SaveManager.h"
#include "core/WarnOnce.h"
#include "core/ui/UiSound.h"
#include "economy/CurrencyManager.h"
#include "economy/ModuleLevelsPort.h"
#include "economy/RewardedOfferPort.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace Quillmark::Economy {

using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {
constexpr float kMultiplierPerLevel = 2.7f;
// The free button is kept away while the base level is this close to the planet's top module.
constexpr int kFreeButtonPlanetMargin = 4;

ModuleLevelsPort* Levels() {
  ModuleLevelsPort* levels = ModuleLevelsPort::Current();
  // Labels, checks and taps all pass through here, so the error is logged only the first time.
  if (!levels && Core::WarnOnce::First("economy: module levels port"))
    engine::Log().error("module base level: start-up installed no module levels; the button stays at its top");
  return levels;
}
}  // namespace

int ModuleBaseLevelUpgrade::ModuleBaseLvlIndex() const {
  return SaveManager::GetInt(SaveManager::module_base_level_index, 1);
}
void ModuleBaseLevelUpgrade::SetModuleBaseLvlIndex(int value) {
  SaveManager::SetInt(SaveManager::module_base_level_index, value);
}
int ModuleBaseLevelUpgrade::ModuleBaseLvlCost() const {
  // Until a price is saved, that of level 1 applies: 4000 x 1 + 3000 = 7000.
  return SaveManager::GetInt(SaveManager::module_base_level_cost, CostAt(1));
}
void ModuleBaseLevelUpgrade::SetModuleBaseLvlCost(int value) {
  SaveManager::SetInt(SaveManager::module_base_level_cost, value);
  WriteCostText(value);
}

int ModuleBaseLevelUpgrade::DeskMaxMergeLevel() {
  const ModuleLevelsPort* levels = Levels();
  return levels ? levels->MaxMergeLevel() : 0;
}

int ModuleBaseLevelUpgrade::MergeLevel() {
  const ModuleLevelsPort* levels = Levels();
  return levels ? levels->MergeLevel() : 0;
}

int ModuleBaseLevelUpgrade::ModuleSpawnLevel() {
  const ModuleLevelsPort* levels = Levels();
  return levels ? levels->ModuleSpawnLevel() : 1;
}

void ModuleBaseLevelUpgrade::SendReachNextPlanet() {
  EventManager::OnMessageSent.Raise(kReachNextPlanetMessage, glm::vec2(0.0f), 1.0f);
}

void ModuleBaseLevelUpgrade::OnCurrencyChangedHandler(CurrencyType) { CheckUpgradeAvailable(); }

// Linear in the level: level 3 gives 2.7 x 3 = 8.1.
float ModuleBaseLevelUpgrade::GetMultiplierValue(int index) { return kMultiplierPerLevel * static_cast<float>(index); }

void ModuleBaseLevelUpgrade::SetData() {
  const int spawn = ModuleSpawnLevel();
  WriteCostText(ModuleBaseLvlCost());
  if (upgradeButtonLevelText) upgradeButtonLevelText->text = "Lv " + std::to_string(ModuleBaseLvlIndex());
  if (infoText)
    infoText->text = "LVL " + std::to_string(spawn) + " <color=black>></color> " + std::to_string(spawn + 1);
}

bool ModuleBaseLevelUpgrade::CheckUpgradeAvailable() {
  const int index = ModuleBaseLvlIndex();
  // Tested before the price, so a full wallet cannot offer a level past the top. With no port the
  // top is 0, and the default index 1 already ends here.
  if (index >= _maxUpgradeIndex) {
    if (infoText) infoText->text = "- LVL " + std::to_string(_maxUpgradeIndex) + " -";
    SetMax();
    return FinishCheck(false);
  }
  const bool available = Diamonds() >= ModuleBaseLvlCost();
  if (!available) {
    // The free button may come up here, so it shows the look of what a tap will spend.
    ResetRewardedCredentials();
    // With a planet maximum of 10 the limit is 6: the free button still shows at index 6 and is
    // hidden from 7 on.
    const bool pastPlanet = componentMaxLevel && index > componentMaxLevel() - kFreeButtonPlanetMargin;
    if (pastPlanet)
      HideRwButtonAtOnce();
    else
      ShowRwButton();
  }
  return FinishCheck(available);
}

void ModuleBaseLevelUpgrade::LevelUp() {
  const int index = ModuleBaseLvlIndex() + 1;
  SetModuleBaseLvlIndex(index);
  // Priced from the new index, so this is what the next level will cost: going from 1 to 2 saves
  // 4000 x 2 + 3000 = 11000.
  SetModuleBaseLvlCost(CostAt(index));
  if (multiplier) multiplier->SetValue(GetMultiplierValue(index));
  const int spawn = ModuleSpawnLevel();
  // The spawn level is the port's own value, not the index, so it needs its own stop at the top.
  if (spawn < _maxUpgradeIndex) {
    if (ModuleLevelsPort* levels = Levels()) levels->SetModuleSpawnLevel(spawn + 1);
  }
}

void ModuleBaseLevelUpgrade::OnClick() {
  if (BelowMergeLevel()) {
    // Read before LevelUp, which overwrites the saved price with the next one; the wallet must be
    // charged the old price.
    const int cost = ModuleBaseLvlCost();
    if (Diamonds() >= cost) {
      PlayUiSound("rockets_and_upgrade_buttons", 1.0f);
      InterEventManager::OnUserUpgradeModuleBaseLevel.Raise();
      if (CurrencyManager* wallet = Wallet()) wallet->Decrease(CurrencyType::Diamond, cost);
      LevelUp();
      PlayUiSound("sell", 1.0f);
      EventManager::OnModuleBaseLevelUpgraded.Raise();
    }
  } else {
    SendReachNextPlanet();
  }
  // The labels come before the check below, because at the top level the check replaces the info
  // text SetData has just written.
  SetData();
  EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Raise();
  // The check answers false both at the top and when diamonds are short; the other two tests leave
  // only the second case, below the merge cap.
  if (!CheckUpgradeAvailable() && ModuleBaseLvlIndex() < _maxUpgradeIndex && BelowMergeLevel()) ShowRwButton();
}

void ModuleBaseLevelUpgrade::FreeUpgrade() {
  // Asked before anything is spent: the button can still be up at the merge cap, since the
  // planet rule that hides it does not look at the cap.
  if (!BelowMergeLevel() || ModuleBaseLvlIndex() >= _maxUpgradeIndex) {
    PlayUiSound("close_buttons_2", 1.0f);
    // The message is about the merge cap, so a button stopped by the top level alone plays just
    // the sound.
    if (!BelowMergeLevel()) SendReachNextPlanet();
    return;
  }
  TapFree(RewardedSource::FreeModuleBaseUpgrade,
          [](UpgradeBase& self) { static_cast<ModuleBaseLevelUpgrade&>(self).Reward(); });
}

void ModuleBaseLevelUpgrade::Reward() {
  // The cap cannot fall while a video plays; asked again so a level past it is never given.
  if (!BelowMergeLevel()) {
    SendReachNextPlanet();
    return;
  }
  PlayUiSound("rockets_and_upgrade_buttons", 1.0f);
  InterEventManager::OnUserUpgradeModuleBaseLevel.Raise();
  // A free level also raises the saved price, so the next paid one costs as much as if this one
  // had been bought.
  LevelUp();
  PlayUiSound("sell", 1.0f);
  EventManager::OnModuleBaseLevelUpgraded.Raise();
  SetData();
  HideRwButtonAtOnce();
  EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Raise();
  // The offer just taken may have used up a token, so the button's look is worked out again.
  ResetRewardedCredentials();
}

}  // namespace Quillmark::Economy
