/*
 * Hands IncomeUpgrade the dollar button's store keys, price step and free-offer source; reading,
 * pricing and buying all run in that base class.
 */
#include "economy/DollarIncomeUpgrade.h"

#include "core/SaveManager.h"
#include "economy/RewardedOfferPort.h"

namespace Quillmark::Economy {

namespace {
// An older save's income level carries over as it was.
int FromOlderIncome(int incomeIndex) { return incomeIndex; }
}  // namespace

// A step of 400 prices the upgrade at 800 on level 1 and 1200 on level 2.
DollarIncomeUpgrade::DollarIncomeUpgrade()
    : IncomeUpgrade({.indexKey = Core::SaveManager::dollar_income_index,
                     .costKey = Core::SaveManager::dollar_income_cost,
                     .adjustedKey = Core::SaveManager::IsDollarIncomeAdjusted,
                     .costStep = 400,
                     .freeSource = RewardedSource::FreeDollarIncomeUpgrade,
                     .fromOlderIncome = &FromOlderIncome}) {}

}  // namespace Quillmark::Economy
