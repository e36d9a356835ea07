#pragma once
// Scalar and vector helpers the game's motion, UI and economy code share. Angles are degrees.
// Nothing here reads the clock: callers pass deltaTime, so tests drive it by hand.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace engine::Mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// The bounds are applied in order, so with min > max the result is max.
inline float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
inline int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// 1 for zero and positives, -1 for negatives.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Equal within float noise: relative for big values, a few smallest floats near zero.
inline bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// t wrapped into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// The shortest turn from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Like MoveTowards, but the short way round; lands on target itself once within reach.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target, reaching it in roughly smoothTime seconds without
// overshoot; velocity is kept by the caller between frames. The exponential decay uses the usual
// cubic approximation of exp(-x), which is exact enough for any frame-sized step.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;  // target, moved closer when maxSpeed limits the step
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Never pass the real target: land on it and stop.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    currentVelocity = 0.0f;
  }
  return result;
}

// The angle between two directions in degrees, 0..180; 0 when either is zero.
inline float Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-15f || lb < 1e-15f) return 0.0f;
  return std::acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRad2Deg;
}

// Angle(a, b), negative when the turn from a to b goes clockwise seen from the tip of `axis`.
inline float SignedAngle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& axis) {
  const float angle = Angle(a, b);
  return glm::dot(axis, glm::cross(a, b)) < 0.0f ? -angle : angle;
}

template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> LerpUnclamped(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b, float t) {
  return a + (b - a) * t;
}

template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> Lerp(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// A straight step of at most maxDistance towards target (a negative distance moves away).
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> MoveTowards(const glm::vec<L, float, Q>& current, const glm::vec<L, float, Q>& target,
                                  float maxDistance) {
  const glm::vec<L, float, Q> d = target - current;
  const float distance = glm::length(d);
  if (distance == 0.0f || (maxDistance >= 0.0f && distance <= maxDistance)) return target;
  return current + d / distance * maxDistance;
}

// SmoothDamp per axis on the distance to the target, so maxSpeed limits the vector's speed.
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> SmoothDamp(const glm::vec<L, float, Q>& current, const glm::vec<L, float, Q>& target,
                                 glm::vec<L, float, Q>& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime) {
  using V = glm::vec<L, float, Q>;
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  if (length > maxChange) change = change / length * maxChange;
  const V goal = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  V result = goal + (change + temp) * decay;
  if (glm::dot(target - current, result - target) > 0.0f) {
    result = target;
    currentVelocity = V(0.0f);
  }
  return result;
}

}  // namespace engine::Mathf
