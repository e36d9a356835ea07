/*
 * Finds the slot of a currency in a planet's box and hands new amounts on to it. The amount isn't
 * kept in the box, which is why both methods can be const.
 */
#include "economy/CashBox.h"

#include "engine/Log.h"

namespace Quillmark::Economy {

const CashBoxSlot* CashBox::GetCashBoxSlot(CurrencyType type, int /*planetIndex*/) const {
  // Other currencies leave before the search, so they return null without a log line.
  if (type != CurrencyType::Dollar && type != CurrencyType::Diamond) return nullptr;
  for (const CashBoxSlot& slot : cashBoxSlotList)
    if (slot.currencyType == type) return &slot;
  engine::Log().debug(type == CurrencyType::Dollar ? "There is no dollarslot in cashbox"
                                                   : "There is no diamondslot in cashbox");
  return nullptr;
}

void CashBox::UpdateCurrency(CurrencyType type, int64_t amount, int planetIndex) const {
  if (const CashBoxSlot* slot = GetCashBoxSlot(type, planetIndex)) slot->SetCurrent(amount, planetIndex);
}

}  // namespace Quillmark::Economy
