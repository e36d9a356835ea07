/*
 * Sells income levels for diamonds or grants them through a rewarded offer. Both routes meet in
 * LevelUp, which moves the stored level, price and multiplier together; SetData then redraws the
 * labels from the store. CheckUpgradeAvailable compares the diamond balance with the stored price
 * and runs again on every currency change.
 */
#include "economy/IncomeUpgrade.h"

#include "core/EventManager.h"
#include "core/FloatValue.h"
#include "core/InterEventManager.h"
#include "core/SaveManager.h"
#include "core/ui/UiSound.h"
#include "economy/CurrencyManager.h"
#include "engine/PrefsStore.h"
#include "engine/ui/Label.h"

namespace Quillmark::Economy {

using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {
// Older saves kept one income level for both currencies under this key, read straight from the
// store; nothing writes it any more.
constexpr const char* kOlderIncomeKey = "income_index";
constexpr float kMultiplierPerLevel = 4.5f;
}  // namespace

IncomeUpgrade::IncomeUpgrade(const Rules& rules)
    : indexKey_(rules.indexKey),
      costKey_(rules.costKey),
      adjustedKey_(rules.adjustedKey),
      costStep_(rules.costStep),
      freeSource_(rules.freeSource),
      fromOlderIncome_(rules.fromOlderIncome) {}

int IncomeUpgrade::Index() const { return SaveManager::GetInt(indexKey_, 1); }
void IncomeUpgrade::SetIndex(int value) { SaveManager::SetInt(indexKey_, value); }
// Until a price is stored, the level 1 price applies, two cost steps.
int IncomeUpgrade::Cost() const { return SaveManager::GetInt(costKey_, CostAt(1)); }
void IncomeUpgrade::SetCost(int value) {
  SaveManager::SetInt(costKey_, value);
  WriteCostText(value);
}

void IncomeUpgrade::OnCurrencyChangedHandler(CurrencyType) { CheckUpgradeAvailable(); }

void IncomeUpgrade::CustomStart() {
  if (SaveManager::GetBool(adjustedKey_, false)) return;
  SetIndex(fromOlderIncome_(engine::PrefsStore::Instance().GetInt(kOlderIncomeKey, 1)));
  // Without this flag every start would overwrite the levels bought since with the older save's
  // value.
  SaveManager::SetBool(adjustedKey_, true);
  // The texts SetData wrote a moment ago stay as they are until the next refresh.
}

void IncomeUpgrade::SetData() {
  const int index = Index();
  WriteCostText(Cost());
  if (upgradeButtonLevelText) upgradeButtonLevelText->text = "Lv " + std::to_string(index);
  // Shows the current and the next multiplier: at level 2, 9 and 13.5.
  if (infoText) infoText->text = MultiplierInfoText(GetMultiplierValue(index), GetMultiplierValue(index + 1));
}

bool IncomeUpgrade::CheckUpgradeAvailable() {
  ResetRewardedCredentials();
  return FinishCheck(Diamonds() >= Cost());
}

float IncomeUpgrade::GetMultiplierValue(int index) { return kMultiplierPerLevel * static_cast<float>(index); }

// The price is derived from the new level, so the level goes up first. With a step of 400, going
// from level 1 to 2 stores a price of 1200 and sets the multiplier to 9.
void IncomeUpgrade::LevelUp() {
  const int index = Index() + 1;
  SetIndex(index);
  SetCost(CostAt(index));
  if (multiplier) multiplier->SetValue(GetMultiplierValue(index));
}

void IncomeUpgrade::OnClick() {
  // One read serves both the check and the charge, and it is taken before LevelUp replaces the
  // stored price.
  const int cost = Cost();
  if (Diamonds() >= cost) {
    PlayUiSound("rockets_and_upgrade_buttons", 1.0f);
    InterEventManager::OnUserUpgradeIncome.Raise();
    if (CurrencyManager* wallet = Wallet()) wallet->Decrease(CurrencyType::Diamond, cost);
    LevelUp();
    PlayUiSound("sell", 1.0f);
    EventManager::OnIncomeUpgraded.Raise();
  }
  SetData();
  EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Raise();
  // A player who cannot pay is offered the level for free.
  if (!CheckUpgradeAvailable()) ShowRwButton();
}

void IncomeUpgrade::FreeUpgrade() {
  // The lambda captures nothing and works on the object handed to it; the cast relies on TapFree
  // passing back the IncomeUpgrade it was called on.
  TapFree(freeSource_, [](UpgradeBase& self) { static_cast<IncomeUpgrade&>(self).Reward(); });
}

// Follows the steps of a paid purchase but neither checks nor charges the balance. LevelUp must
// precede SetData, or the labels would show the old level and price.
void IncomeUpgrade::Reward() {
  PlayUiSound("rockets_and_upgrade_buttons", 1.0f);
  InterEventManager::OnUserUpgradeIncome.Raise();
  LevelUp();
  PlayUiSound("sell", 1.0f);
  EventManager::OnIncomeUpgraded.Raise();
  SetData();
  HideRwButtonAtOnce();
  EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Raise();
  ResetRewardedCredentials();
}

}  // namespace Quillmark::Economy
