/*
 * Shortens a number by cutting its decimal text, with no arithmetic on the value itself.
 */
#include "core/LetteredCurrency.h"

#include <algorithm>
#include <cassert>

namespace Quillmark::Core {

std::string GetLetteredCurrency(int64_t longValue, int digitSize, bool isCurrency) {
  assert(digitSize >= 0 && digitSize <= 3 && "a lettered number shows at most three decimals");
  // Covers builds where NDEBUG removes the assert; a negative digitSize would otherwise become a
  // huge size_t.
  digitSize = std::clamp(digitSize, 0, 3);
  const std::string s = std::to_string(longValue);
  const int n = static_cast<int>(s.size());
  if (n <= 3) return isCurrency ? s : s + "m";
  if (n >= 19) return "";
  static constexpr const char* kLetters[] = {"K", "M", "B", "T", "Q"};
  // For 1234567, n is 7, so group is 2 and headLength 1; with digitSize 2 the currency text is
  // "1.23M".
  const int group = (n - 1) / 3;         // 1 for 4..6 characters, 5 for 16..18
  const int headLength = n - 3 * group;  // 1, 2 or 3
  std::string out = s.substr(0, static_cast<size_t>(headLength));
  out += '.';
  out += s.substr(static_cast<size_t>(headLength), static_cast<size_t>(digitSize));
  out += isCurrency ? kLetters[group - 1] : "Km";
  return out;
}

}  // namespace Quillmark::Core
