#pragma once
// The lettered text of every large number of the game: the counters, prices, rewards and
// distances. A pure function of its arguments, so labels in any folder can draw it without the
// wallet being built; CurrencyManager::GetLetteredCurrency is the same function under the
// wallet's name.
#include <cstdint>
#include <string>

namespace Quillmark::Core {

// Up to three characters as they are (plus "m" for a distance), then a head, '.', the first
// digitSize (at most 3) of the following digits, cut and not rounded, and K, M, B, T or Q
// (currency) or "Km" (a distance, for every group). A minus sign counts as a character; 19
// characters or more give "".
std::string GetLetteredCurrency(int64_t longValue, int digitSize, bool isCurrency);

}  // namespace Quillmark::Core
