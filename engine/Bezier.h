#pragma once
// Points and tangents on quadratic and cubic Bezier segments, for ribbons, flight paths and UI
// arcs. Works on any glm float vector (or float). t is clamped to [0, 1]: a path never runs past
// its end points. The tangent is the derivative dP/dt, not normalised, so its length is the speed
// along the segment.
#include <algorithm>

namespace engine::Bezier {

template <class V>
V QuadraticPoint(const V& p0, const V& p1, const V& p2, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

template <class V>
V QuadraticTangent(const V& p0, const V& p1, const V& p2, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

template <class V>
V CubicPoint(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

template <class V>
V CubicTangent(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

}  // namespace engine::Bezier
