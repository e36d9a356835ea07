/*
 * Turns text into lists of words or numbers and supplies ordinal endings. Split cuts the input
 * into views, which are copied before the list is returned. Words and whole numbers pass through
 * RemoveNonAlphanumeric first; real numbers skip that cleaning, which would strip the decimal
 * point, and go through ParseReal instead. Parsing uses std::from_chars, which ignores the locale.
 * Results are built in local vectors, so an exception leaves the caller with no half-filled list.
 */
#include "core/Utilities.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace Quillmark::Core {

namespace {

// Pieces between any of the two separators, empty ones dropped, in input order.
std::vector<std::string_view> Split(std::string_view input, std::string_view a, std::string_view b) {
  // The pieces point into input, so its text must outlive them. For "a  b" cut at blanks, the
  // second blank finds end equal to start and adds nothing, leaving "a" and "b".
  std::vector<std::string_view> pieces;
  size_t start = 0, i = 0;
  auto cut = [&](size_t end) {
    if (end > start) pieces.push_back(input.substr(start, end - start));
  };
  while (i < input.size()) {
    std::string_view rest = input.substr(i);
    // A separator matches only as a whole: with "\r\n", a lone '\n' stays inside its piece. A size
    // of 0 means no match here, so the scan moves on by one character.
    size_t sep = rest.starts_with(a) ? a.size() : (rest.starts_with(b) ? b.size() : 0);
    if (sep) {
      cut(i);
      i += sep;
      start = i;
    } else {
      ++i;
    }
  }
  // The last piece has no separator after it and would be lost without this call.
  cut(input.size());
  return pieces;
}

bool IsKept(char c) {
  // Plain ASCII ranges keep the answer independent of the locale. The bytes of a multi-byte UTF-8
  // letter fall outside them, so such a letter disappears whole.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_';
}

template <class Int>
std::vector<Int> ToWholeNumbers(std::string_view input) {
  std::vector<Int> out;
  for (std::string_view piece : Split(input, "\n", " ")) {
    // Cleaning also drops the '\r' that a "\r\n" line end leaves on the piece, so "12\r" reads as
    // 12.
    const std::string clean = Utilities::RemoveNonAlphanumeric(piece);
    Int v{};
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // Tested before the general check, which would otherwise report an overflow as
    // invalid_argument. "3000000000" throws here for int32_t and parses for int64_t.
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("number out of range: " + clean);
    // from_chars stops at the first character it can't use, so "12ab" yields 12 with end short of
    // the text; comparing end rejects it.
    if (clean.empty() || ec != std::errc() || end != clean.data() + clean.size())
      throw std::invalid_argument("not a whole number: \"" + clean + "\"");
    out.push_back(v);
  }
  return out;
}

// The range '\t' to '\r' covers tab, newline, vertical tab, form feed and carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Real>
Real ParseReal(std::string_view piece) {
  std::string text(piece);
  for (char& c : text)
    if (c == ',') c = '.';
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  // The sign is taken off by hand because from_chars refuses a leading '+'. It accepts '-', so a
  // second sign is rejected below, or "+-5" would read as -5.
  const bool negative = b < e && text[b] == '-';
  if (b < e && (text[b] == '+' || text[b] == '-')) ++b;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  if (first == last || *first == '+' || *first == '-') throw std::invalid_argument("not a number: \"" + text + "\"");
  Real v{};
  auto [end, ec] = std::from_chars(first, last, v);
  // Out of range passes this test only if the whole piece was a number; "1e999x" still throws.
  if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
    throw std::invalid_argument("not a number: \"" + text + "\"");
  if (ec == std::errc::result_out_of_range) {
    // Too small reads as zero, too large as infinity, the way the game's numbers always did.
    std::string_view t(first, static_cast<size_t>(last - first));
    size_t ePos = t.find_first_of("eE");
    // from_chars reports too small and too large alike, so the text decides. With an exponent its
    // sign tells: "1e-999" is tiny, "1e999" is not. Without one, a first nonzero digit after the
    // point means tiny; with no point, find gives npos and the number counts as large.
    bool tiny = ePos != std::string_view::npos ? (ePos + 1 < t.size() && t[ePos + 1] == '-')
                                               : t.find_first_of("123456789") > t.find('.');
    v = tiny ? Real(0) : std::numeric_limits<Real>::infinity();
  }
  return negative ? -v : v;
}

template <class Real>
std::vector<Real> ToRealNumbers(std::string_view input) {
  std::vector<Real> out;
  for (std::string_view piece : Split(input, "\r\n", " ")) out.push_back(ParseReal<Real>(piece));
  return out;
}

}  // namespace

std::string Utilities::RemoveNonAlphanumeric(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (IsKept(c)) out += c;
  return out;
}

std::vector<std::string> Utilities::ToStringList(std::string_view input) {
  std::vector<std::string> out;
  for (std::string_view piece : Split(input, "\n", " ")) out.push_back(RemoveNonAlphanumeric(piece));
  return out;
}

std::vector<int32_t> Utilities::ToIntList(std::string_view input) { return ToWholeNumbers<int32_t>(input); }
std::vector<int64_t> Utilities::ToLongList(std::string_view input) { return ToWholeNumbers<int64_t>(input); }
std::vector<double> Utilities::ToDoubleList(std::string_view input) { return ToRealNumbers<double>(input); }
std::vector<float> Utilities::ToFloatList(std::string_view input) { return ToRealNumbers<float>(input); }

std::string Utilities::Postfix(int index) {
  switch (index) {
    case 0:
      return "st";
    case 1:
      return "nd";
    case 2:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace Quillmark::Core
