#pragma once
// The upgrade panel's dollar income button: each level raises the dollar payout factor of every level (1 + 0.005 x
// level). Levels are bought with diamonds or taken free through a rewarded offer. A scene component of the upgrade
// panel.
#include "economy/IncomeUpgrade.h"

namespace Quillmark::Economy {

class DollarIncomeUpgrade final : public IncomeUpgrade {
 public:
  DollarIncomeUpgrade();

  // "dollar_income_index" (default 1) and "dollar_income_cost" (default 800).
  int DollarIncomeIndex() const { return Index(); }
  void SetDollarIncomeIndex(int value) { SetIndex(value); }
  int DollarIncomeCost() const { return Cost(); }
  void SetDollarIncomeCost(int value) { SetCost(value); }
};

}  // namespace Quillmark::Economy
