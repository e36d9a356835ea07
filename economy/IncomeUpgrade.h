#pragma once
// What the dollar income and diamond income buttons share: one level and one price in the store,
// a price that grows by a fixed step per level, a multiplier of 4.5 per level on the panel, and
// the one-time move of an older save's single income level onto the button's own. Each income
// button is one of these with its own keys, prices and analytics source.
#include "core/SaveKey.h"
#include "economy/RewardedOfferPort.h"
#include "economy/UpgradeBase.h"

namespace Quillmark::Economy {

struct EconomyData;

class IncomeUpgrade : public UpgradeBase {
 public:
  // The designers' curves; nothing is priced from them.
  const EconomyData* economyData = nullptr;

  int Index() const;
  void SetIndex(int value);
  int Cost() const;
  void SetCost(int value);  // also rewrites the price label
  // The price after reaching `index`.
  int CostAt(int index) const { return costStep_ * index + costStep_; }

  void OnCurrencyChangedHandler(CurrencyType currency) override;
  void CustomStart() override;
  void SetData() override;
  bool CheckUpgradeAvailable() override;
  void OnClick() override;
  float GetMultiplierValue(int index) override;

  // The free-upgrade button.
  void FreeUpgrade();

 protected:
  struct Rules {
    const Core::SaveKey& indexKey;
    const Core::SaveKey& costKey;
    const Core::SaveKey& adjustedKey;  // set once the older save's level was taken over
    int costStep;                      // the price after level i is costStep x (i + 1)
    RewardedSource freeSource;         // the free button's offer
    // The button's level made from the older save's single income level.
    int (*fromOlderIncome)(int incomeIndex);
  };
  explicit IncomeUpgrade(const Rules& rules);

 private:
  void LevelUp();
  void Reward();

  const Core::SaveKey& indexKey_;
  const Core::SaveKey& costKey_;
  const Core::SaveKey& adjustedKey_;
  int costStep_;
  RewardedSource freeSource_;
  int (*fromOlderIncome_)(int);
};

}  // namespace Quillmark::Economy
