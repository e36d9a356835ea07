#include "flight/ArcNeedle.h"

#include <cmath>

namespace Quillmark::ClaimArc {

float NeedleAngle(double seconds, float speed) {
  return -kMaxAngle * static_cast<float>(std::sin(seconds * static_cast<double>(speed)));
}

ArcZone ZoneOf(float angle) {
  const float a = std::fabs(angle);
  // Which side the needle is on beyond the centre: the angle clamped to 0..1 and cut to a whole
  // number, so any positive angle past the centre zone is side 1.
  const int side = static_cast<int>(std::fmin(std::fmax(angle, 0.0f), 1.0f));
  if (a <= kCentreZone) return {4, 4, {0.0f, 1.0f, 0.0f, 1.0f}};
  if (a <= kMiddleZone) return {3, side + 2, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}};
  return {2, side, {1.0f, 0.0f, 0.0f, 1.0f}};
}

float PercentOf(float angle) {
  const float p = (kMaxAngle - std::fabs(angle)) / kMaxAngle;
  return p > 0.98f ? 1.0f : p;
}

float SpeedFactor(float minValue, float maxValue, float percent) { return minValue + (maxValue - minValue) * percent; }

std::string SpeedEffectText(float factor) {
  if (factor < 1.0f) return "Speed -" + std::to_string(static_cast<int>((1.0f - factor) * 100.0f)) + "%";
  return "Speed +" + std::to_string(static_cast<int>(factor * 100.0f) - 100) + "%";
}

std::string FillPlaceholder(const std::string& format, const std::string& value) {
  const std::string::size_type at = format.find("{0}");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + value + format.substr(at + 3);
}

}  // namespace Quillmark::ClaimArc
