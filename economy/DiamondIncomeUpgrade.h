#pragma once
// The upgrade panel's diamond income button: each level raises the diamond payout of every level (500 x level + 500).
// Levels are bought with diamonds or taken free through a rewarded offer. A scene component of the upgrade panel.
#include "economy/IncomeUpgrade.h"

namespace Quillmark::Economy {

class DiamondIncomeUpgrade final : public IncomeUpgrade {
 public:
  DiamondIncomeUpgrade();

  // "diamond_income_index" (default 1) and "diamond_income_cost" (default 1200).
  int DiamondIncomeIndex() const { return Index(); }
  void SetDiamondIncomeIndex(int value) { SetIndex(value); }
  int DiamondIncomeCost() const { return Cost(); }
  void SetDiamondIncomeCost(int value) { SetCost(value); }
};

}  // namespace Quillmark::Economy
