#pragma once
// Text formats the game shows and saves: grouped numbers ("N0", "N1", "N2") and the save-file
// date "MM/dd/yyyy h:mm:ss tt". They never follow the machine's locale, so a save written on one
// machine reads back on any other and counters look the same everywhere.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

// `decimals` digits after '.', ',' between thousands, '-' in front of negatives. Rounds half away
// from zero on the exact value of `v` (so 0.125 -> "0.13" but 2.675, stored a hair below, ->
// "2.67"). A result that rounds to zero carries no sign. NaN and infinities read "NaN",
// "Infinity", "-Infinity". `decimals` is 0..15.
std::string FormatNumber(double v, int decimals);
inline std::string FormatN0(double v) { return FormatNumber(v, 0); }
inline std::string FormatN1(double v) { return FormatNumber(v, 1); }
inline std::string FormatN2(double v) { return FormatNumber(v, 2); }

// Banker's rounding, for the places the game's rules ask for it: 2.5 -> 2, 3.5 -> 4.
double RoundHalfToEven(double v);
// To `digits` decimals (0..15). The tie is judged on v * 10^digits as a double, the way the
// economy's numbers were tuned: 0.125 -> 0.12, 2.675 -> 2.68 (scales to exactly 267.5), but
// 1.005 -> 1.0 (scales to 100.4999..).
double RoundHalfToEven(double v, int digits);

enum class DateZone { Local, Utc };

// "03/07/2026 1:05:09 PM": month/day/year, 12-hour clock without a leading zero on the hour.
std::string FormatDate(std::chrono::system_clock::time_point t, DateZone zone = DateZone::Local);
// Reads exactly what FormatDate writes (AM/PM in any case; the hour may have a leading zero);
// anything else, including impossible dates and dates the system clock cannot hold (past 2262),
// is nullopt.
std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text,
                                                               DateZone zone = DateZone::Local);

}  // namespace engine
