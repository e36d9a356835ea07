#pragma once
// Small shared text helpers: lists read from text (the leaderboard's remote opponent names) and
// the English ordinal suffix. Numbers read the same on every machine: '.' is the decimal point
// whatever the locale. Stateless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmark::Core {

class Utilities {
 public:
  Utilities() = delete;

  // Every character that is not an ASCII letter, a digit, a blank or an underscore goes.
  static std::string RemoveNonAlphanumeric(std::string_view text);

  // Split at "\n" and " " (empty pieces dropped), then each piece cleaned as above. A piece left
  // empty by the cleaning stays as an empty entry.
  static std::vector<std::string> ToStringList(std::string_view input);
  // The same pieces as whole numbers. A cleaned piece that is empty or not a number throws
  // std::invalid_argument; one out of range throws std::out_of_range. No partial list.
  static std::vector<int32_t> ToIntList(std::string_view input);
  static std::vector<int64_t> ToLongList(std::string_view input);
  // Split at "\r\n" and " ", ',' read as '.', each piece a number (blanks around it allowed).
  // Same errors as above; a number too large for the type reads as infinity.
  static std::vector<double> ToDoubleList(std::string_view input);
  static std::vector<float> ToFloatList(std::string_view input);

  // 0 -> "st", 1 -> "nd", 2 -> "rd", anything else (negatives too) -> "th": index 0 is place 1.
  static std::string Postfix(int index);
};

}  // namespace Quillmark::Core
