#pragma once
// The currencies of the game and one amount of one of them. The wallet holds dollars, diamonds,
// skip-it tokens and module tokens; the other types are offer elements or payloads (Mixed: a
// level payout touched several totals).
#include <cstdint>

namespace Quillmark {

enum class CurrencyType : int {
  Dollar = 0,
  Diamond = 1,
  Star = 2,
  Mixed = 3,
  SkipIt = 4,
  ModuleX = 5,
  NoAds = 6,
  Skill = 7,
};

struct Currency {
  CurrencyType currencyType = CurrencyType::Dollar;
  int64_t amount = 0;
};

}  // namespace Quillmark
