/*
 * Turns a float into the text of a save key. Special values and zero return early; the rest are
 * split into digits and a power of ten, then written in plain or exponent form.
 */
#include "core/SaveKey.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Quillmark::Core {

SaveKey SaveKey::Parse(float value) { return Parse(value, '.'); }

SaveKey SaveKey::Parse(float value, char decimalSeparator) {
  if (std::isnan(value)) return SaveKey("NaN");
  if (std::isinf(value)) return SaveKey(value > 0 ? "Infinity" : "-Infinity");
  // Negative zero compares equal to zero, so only the sign bit tells them apart.
  if (value == 0.0f) return SaveKey(std::signbit(value) ? "-0" : "0");

  // Shortest round-trip digits and their decimal exponent, then laid out by hand so the choice
  // between plain and exponent form does not depend on which is shorter.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  (void)ec;
  std::string sci(buf, end);  // e.g. "-1.2345e+02"
  bool negative = sci[0] == '-';
  size_t e = sci.find('e');
  std::string mantissa = sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;

  std::string out = negative ? "-" : "";
  // Plain form covers exponents -4 to 14: 0.00012 has digits 12 and gets three zeros after the
  // separator, 1500 gets two zeros after 15, and 123.45 is cut after exponent + 1 = 3 digits.
  if (exponent > -5 && exponent < 15) {
    if (exponent < 0) {
      out += '0';
      out += decimalSeparator;
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      out += digits;
      out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(exponent) + 1);
      out += decimalSeparator;
      out += digits.substr(static_cast<size_t>(exponent) + 1);
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += decimalSeparator;
      out += digits.substr(1);
    }
    // The exponent has at least two digits: 1e15 becomes 1E+15 and 0.000015 becomes 1.5E-05.
    out += exponent < 0 ? "E-" : "E+";
    int a = std::abs(exponent);
    if (a < 10) out += '0';
    out += std::to_string(a);
  }
  return SaveKey(std::move(out));
}

}  // namespace Quillmark::Core
