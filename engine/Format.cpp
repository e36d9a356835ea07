#include "engine/Format.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int kMaxDecimals = 15;

// Exactly representable powers of ten; scaling by them is the only rounding step we accept.
constexpr double kPow10[kMaxDecimals + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Adds one to the last digit of a run of decimal digits; true if it carried out of the front.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

std::string GroupThousands(const std::string& intDigits) {
  std::string out;
  out.reserve(intDigits.size() + intDigits.size() / 3);
  for (size_t i = 0; i < intDigits.size(); ++i) {
    if (i > 0 && (intDigits.size() - i) % 3 == 0) out += ',';
    out += intDigits[i];
  }
  return out;
}

}  // namespace

std::string FormatNumber(double v, int decimals) {
  assert(decimals >= 0 && decimals <= kMaxDecimals);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";

  bool negative = std::signbit(v);
  double a = std::fabs(v);
  // Far below the last shown decimal: zero, and it keeps the exact expansion short.
  if (a < 1e-20) a = 0.0;

  // Every double is a whole multiple of 2^(exponent-53), so this many decimals print it exactly;
  // rounding the exact digits is what makes ties go away from zero and near-ties go the right way.
  int exponent = 0;
  std::frexp(a, &exponent);
  const int exactDecimals = a == 0.0 ? 0 : std::max(0, 53 - exponent);
  const int printed = std::max(decimals, exactDecimals);

  char buf[512];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, printed);
  assert(ec == std::errc());
  std::string_view text(buf, static_cast<size_t>(end - buf));
  const size_t dot = text.find('.');
  std::string intDigits(text.substr(0, dot));
  std::string fraction(dot == std::string_view::npos ? "" : text.substr(dot + 1));

  const bool roundUp = printed > decimals && fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals));
  if (roundUp && IncrementDigits(fraction) && IncrementDigits(intDigits)) intDigits.insert(intDigits.begin(), '1');

  const bool zero = std::all_of(intDigits.begin(), intDigits.end(), [](char c) { return c == '0'; }) &&
                    std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  std::string out;
  if (negative && !zero) out.push_back('-');
  out += GroupThousands(intDigits);
  if (decimals > 0) {
    out.push_back('.');
    out += fraction;
  }
  return out;
}

double RoundHalfToEven(double v) {
  if (!std::isfinite(v)) return v;
  double r = std::round(v);
  if (std::fabs(r - v) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

double RoundHalfToEven(double v, int digits) {
  assert(digits >= 0 && digits <= kMaxDecimals);
  digits = std::clamp(digits, 0, kMaxDecimals);
  // Beyond 1e16 a double has no fraction left to round.
  if (!std::isfinite(v) || std::fabs(v) >= 1e16) return v;
  const double scale = kPow10[digits];
  return RoundHalfToEven(v * scale) / scale;
}

std::string FormatDate(std::chrono::system_clock::time_point t, DateZone zone) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
  const std::time_t tt = static_cast<std::time_t>(seconds.time_since_epoch().count());
  std::tm tm{};
  if (zone == DateZone::Utc)
    gmtime_r(&tt, &tm);
  else
    localtime_r(&tt, &tm);
  const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year + 1900, hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

namespace {

// A cursor over the date text; every read either consumes exactly what it expects or fails.
struct DateReader {
  const std::string& text;
  size_t pos = 0;

  bool Digits(size_t minCount, size_t maxCount, int& out) {
    size_t n = 0;
    out = 0;
    while (n < maxCount && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      out = out * 10 + (text[pos] - '0');
      ++pos;
      ++n;
    }
    return n >= minCount;
  }
  bool Char(char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  bool Meridiem(bool& pm) {
    if (pos + 2 != text.size()) return false;
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
    const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
    if (m != 'M' || (a != 'A' && a != 'P')) return false;
    pm = a == 'P';
    pos += 2;
    return true;
  }
};

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text, DateZone zone) {
  using namespace std::chrono;
  DateReader r{text};
  int mon = 0, day = 0, yr = 0, hour = 0, min = 0, sec = 0;
  bool pm = false;
  if (!(r.Digits(2, 2, mon) && r.Char('/') && r.Digits(2, 2, day) && r.Char('/') && r.Digits(4, 4, yr) &&
        r.Char(' ') && r.Digits(1, 2, hour) && r.Char(':') && r.Digits(2, 2, min) && r.Char(':') &&
        r.Digits(2, 2, sec) && r.Char(' ') && r.Meridiem(pm)))
    return std::nullopt;
  const year_month_day date{year{yr}, month{static_cast<unsigned>(mon)}, std::chrono::day{static_cast<unsigned>(day)}};
  if (yr < 1 || !date.ok() || hour < 1 || hour > 12 || min > 59 || sec > 59) return std::nullopt;
  const int hour24 = hour % 12 + (pm ? 12 : 0);

  // The system clock counts nanoseconds in 64 bits (years 1677 to 2262): a date past its range
  // (a save written by a clock misset to the year 9999) would wrap around, so it does not read.
  const auto InRange = [](seconds since) {
    constexpr auto kLast = duration_cast<seconds>(system_clock::duration::max());
    return since > -kLast && since < kLast;
  };
  if (zone == DateZone::Utc) {
    const seconds since = sys_days{date}.time_since_epoch() + hours{hour24} + minutes{min} + seconds{sec};
    if (!InRange(since)) return std::nullopt;
    return system_clock::time_point{since};
  }

  std::tm tm{};
  tm.tm_year = yr - 1900;
  tm.tm_mon = mon - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour24;
  tm.tm_min = min;
  tm.tm_sec = sec;
  tm.tm_isdst = -1;  // let the zone rules say whether summer time applies on that date
  const std::time_t tt = std::mktime(&tm);
  if (!InRange(seconds{tt})) return std::nullopt;
  return system_clock::time_point{seconds{tt}};
}

}  // namespace engine
