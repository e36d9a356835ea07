/*
 * Maps linear progress to eased progress and converts eases to and from their text names.
 * ApplyEase pins both ends first and then picks one closed formula per ease, while the three
 * bounce eases share OutBounce, mirrored or halved as needed. The name functions use the enum's
 * numeric value as an index into one table, so the table and the enum must keep the same order.
 * Nothing here holds state between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same curvature, each shifted so that neighbours meet at 1. The first
// reaches 1 at t = 1/2.75; the second dips to 0.75 at t = 1.5/2.75 and is back at 1 at 2/2.75,
// since 7.5625 * (0.5/2.75)^2 = 0.25. The later dips reach 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

// Indexed by the value of Ease, so a new ease needs its name at the same position and a larger
// array size. A size larger than the list would leave null pointers at the end, which EaseFromName
// would then compare against.
constexpr std::array<const char*, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",
    "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc",  "InBack",    "OutBack",
    "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce"};

}  // namespace

// The first test is written as a negation so that a NaN t also gives 0.
float ApplyEase(Ease ease, float t) {
  // Pinning the ends keeps the curves with exp and sin terms from landing a hair off the target.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float c1 = kBackOvershoot;
  // The in-out Back curve squeezes each pull into half the height, so it needs a larger constant
  // than c1 to swing out visibly as far.
  const float c2 = c1 * 1.525f;
  const float c3 = c1 + 1.0f;
  // Chosen so the sine peaks where the curve must land: InElastic at t = 1 has sin(-0.75 * c4) =
  // sin(-pi/2) = -1, which gives 1. With c5 both halves of InOutElastic meet at 0.5 in the same
  // way.
  const float c4 = 2.0f * kPi / 3.0f;
  const float c5 = 2.0f * kPi / 4.5f;
  const float u = 1.0f - t;       // time left
  // Runs from 1 at t = 0.5 to 0 at t = 1. InOutCubic at 0.75 has w = 0.5 and gives 1 - 0.125 / 2 =
  // 0.9375.
  const float w = -2.0f * t + 2.0f;  // time left of the second half, doubled
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - w * w / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - w * w * w / 2.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - w * w * w * w / 2.0f;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1.0f - u * u * u * u * u;
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - w * w * w * w * w / 2.0f;
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - u * u);
    // The branch keeps both square roots real: 4 * t * t stays below 1 in the first half, and w is
    // at most 1 in the second.
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f : (std::sqrt(1.0f - w * w) + 1.0f) / 2.0f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f - c3 * u * u * u + c1 * u * u;
    case Ease::InOutBack:
      return t < 0.5f ? (4.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                      : (w * w * ((c2 + 1.0f) * -w + c2) + 2.0f) / 2.0f;
    case Ease::InElastic: return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                      : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) / 2.0f + 1.0f;
    case Ease::InBounce: return 1.0f - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only when the value matches no enumerator, such as a bad cast; it then behaves as
  // Linear, in step with EaseName.
  return t;
}

const char* EaseName(Ease ease) {
  // The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
  // ends.
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : "Linear";
}

Ease EaseFromName(std::string_view name, Ease fallback) {
  // Exact, case-sensitive match.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<Ease>(i);
  Log().warn("unknown ease '{}', using {}", std::string(name), EaseName(fallback));
  return fallback;
}

}  // namespace engine
