#pragma once
// A planet's cash box: its slots, the first Dollar one being the dollar slot the idle missions
// fill and the first Diamond one the diamond slot. Part of the planet record, read-only.
#include <cstdint>
#include <vector>

#include "economy/CashBoxSlot.h"

namespace Quillmark::Economy {

class CashBox {
 public:
  std::vector<CashBoxSlot> cashBoxSlotList;

  // Sets the matching slot's amount for Dollar or Diamond; other currencies are ignored. A box
  // without that slot writes a log line and changes nothing.
  void UpdateCurrency(CurrencyType type, int64_t amount, int planetIndex) const;
  // The first slot of `type` (Dollar or Diamond), or null with the same log line.
  const CashBoxSlot* GetCashBoxSlot(CurrencyType type, int planetIndex) const;
};

}  // namespace Quillmark::Economy
