#pragma once
// One currency of a planet's cash box: its designer cap and the amount waiting, which lives in
// the preferences store under "{planet}{currency}" ("0Dollar", "2Diamond") as decimal text.
// Part of the planet record (assets/planets.json), read-only once loaded; the amount is read from
// the store each time, so every reader sees the last write.
#include <cstdint>
#include <string>

#include "economy/CurrencyType.h"

namespace Quillmark::Economy {

class CashBoxSlot {
 public:
  CurrencyType currencyType = CurrencyType::Dollar;
  int64_t cappacity = 0;  // the full threshold the bell reads

  // "Dollar" or "Diamond" (the slot kinds a cash box holds), the currency's number otherwise.
  static std::string CurrencyName(CurrencyType type);
  static std::string Key(int planetIndex, CurrencyType type);
  std::string Key(int planetIndex) const { return Key(planetIndex, currencyType); }

  // The stored amount, 0 when absent. Text that is not a whole number reads 0 (one log line);
  // a negative stored amount (written by an older build when the clock went back) reads 0 too.
  int64_t GetCurrent(int planetIndex) const;
  // Stores `value` (below 0 becomes 0) without committing: the action that called it commits
  // once for all it wrote. Raises OnAnyCashBoxChanged(currency), then OnAnyCashBoxFull(planet)
  // when the amount is at least `cappacity` - 5, also when it did not change.
  void SetCurrent(int64_t value, int planetIndex) const;
};

}  // namespace Quillmark::Economy
