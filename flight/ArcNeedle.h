#pragma once
// The needle both arcs share: a pointer that swings over five lit segments of a semicircle, and
// the zone it points at. Pure functions, so the zone table and the labels are tested on their own.
// Segment indices: 0 = x2 on the negative-angle side, 1 = x2 on the positive side, 2 = x3
// negative, 3 = x3 positive, 4 = x4 in the centre.
#include <string>

#include <glm/glm.hpp>

namespace Quillmark::ClaimArc {

inline constexpr float kMaxAngle = 38.0f;     // degrees either side of the centre
inline constexpr float kCentreZone = 7.7f;    // |angle| up to this is the centre (x4)
inline constexpr float kMiddleZone = 23.0f;   // up to this is the middle pair (x3)
inline constexpr int kSegmentCount = 5;

struct ArcZone {
  int multiplier = 4;       // what the claim arc pays: 2, 3 or 4
  int segment = 4;          // the segment lit
  glm::vec4 colour{0.0f};   // the lift-off arc's colour of the zone
};

// The needle's angle in degrees at `seconds` of game time: -38 sin(seconds * speed).
float NeedleAngle(double seconds, float speed);
// The zone of an angle; the edges belong to the inner zone (7.7 is x4, 23 is x3).
ArcZone ZoneOf(float angle);
// How close to the centre the needle is, 0 at the ends to 1 in the middle; anything above 0.98
// counts as the middle, so a needle within about 0.76 degrees of it gives the full factor.
float PercentOf(float angle);
// The lift-off arc's factor for a `percent`, between the two remote values.
float SpeedFactor(float minValue, float maxValue, float percent);
// "Speed +15%" or "Speed -14%": the factor's change in whole percent, cut toward zero. Worked
// in float, the type the factor is computed in: 1.15f gives +15.
std::string SpeedEffectText(float factor);
// `format` with its one "{0}" replaced by `value` (a format without it is returned as it is).
std::string FillPlaceholder(const std::string& format, const std::string& value);

}  // namespace Quillmark::ClaimArc
