#include "economy/DiamondIncomeUpgrade.h"

#include "core/SaveManager.h"
#include "economy/RewardedOfferPort.h"
#include "engine/Format.h"

namespace Quillmark::Economy {

namespace {
// An older save's single income level counts half for diamonds, halves to the even level: a new
// install (no older level, so 1) starts at level 0, a payout of 500 diamonds.
int FromOlderIncome(int incomeIndex) { return static_cast<int>(engine::RoundHalfToEven(incomeIndex * 0.5)); }
}  // namespace

DiamondIncomeUpgrade::DiamondIncomeUpgrade()
    : IncomeUpgrade({.indexKey = Core::SaveManager::diamond_income_index,
                     .costKey = Core::SaveManager::diamond_income_cost,
                     .adjustedKey = Core::SaveManager::IsDiamondIncomeAdjusted,
                     .costStep = 600,
                     .freeSource = RewardedSource::FreeDiamondIncomeUpgrade,
                     .fromOlderIncome = &FromOlderIncome}) {}

}  // namespace Quillmark::Economy
