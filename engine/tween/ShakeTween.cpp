/*
 * Moves one part of a transform along a path of random offsets around its captured pose. Startup
 * captures the pose and builds the whole path, and Render only interpolates along it, so drawing a
 * frame uses no random numbers. Each offset points roughly opposite to the one before, within the
 * allowed stray angle.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {
namespace {

// Draws points in a cube and keeps those inside the unit ball, which favours no direction as
// normalising cube points would. About half the draws pass, so the fixed result after 16 tries is
// very rare.
glm::vec3 RandomDirection(Random& random) {
  for (int i = 0; i < 16; ++i) {
    const glm::vec3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    const float len = glm::length(v);
    if (len > 1e-3f && len <= 1.0f) return v / len;
  }
  return {1.0f, 0.0f, 0.0f};
}

// Zeroes the axes the shake does not move along and renormalises, so a flat shake (one strength
// axis zero) keeps its full size in the plane it moves in.
glm::vec3 InPlane(glm::vec3 dir, const glm::vec3& strength, const glm::vec3& fallback) {
  for (int i = 0; i < 3; ++i)
    if (strength[i] == 0.0f) dir[i] = 0.0f;
  // A direction almost wholly along the zeroed axes leaves nothing to normalise, and dividing by
  // its length could give NaN.
  const float len = glm::length(dir);
  return len > 1e-4f ? dir / len : fallback;
}

}  // namespace

ShakeTween::ShakeTween(World& world, Transform& transform, TransformPart part, glm::vec3 strength, float duration,
                       int vibrato, float randomness, bool fadeOut)
    : Tween(world, duration),
      transform_(transform),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
  pose_.part = part;
}

void ShakeTween::Startup() {
  pose_.Capture(transform_);
  Random& random = world().random;
  // Vibrato 10 over 0.5 s gives 5 segments. At least two are needed, or there would be no waypoint
  // between the two zero ends.
  const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration())));
  waypoints_.assign(static_cast<size_t>(segments) + 1, glm::vec3(0.0f));

  // With one axis still, directions turn about it; otherwise about a random axis.
  int stillAxis = -1, moving = 0;
  // stillAxis is only read when exactly two axes move, and then exactly one axis is zero, so it is
  // set.
  for (int i = 0; i < 3; ++i) {
    if (strength_[i] == 0.0f) stillAxis = i;
    else ++moving;
  }
  glm::vec3 firstGuess(0.0f);
  for (int i = 0; i < 3; ++i)
    if (strength_[i] != 0.0f) firstGuess[i] = 1.0f;
  const glm::vec3 fallback = moving > 0 ? glm::normalize(firstGuess) : glm::vec3(1.0f, 0.0f, 0.0f);

  glm::vec3 dir = InPlane(RandomDirection(random), strength_, fallback);
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      glm::vec3 axis(0.0f);
      if (moving == 2) axis[stillAxis] = 1.0f;
      else axis = glm::cross(dir, RandomDirection(random));
      // Parallel vectors have a zero cross product, which cannot be normalised into an axis.
      if (glm::length(axis) < 1e-4f) axis = glm::vec3(0.0f, 0.0f, 1.0f);
      const float angle = glm::radians(random.Range(-randomness_, randomness_));
      // Starts from the reverse of the last direction, so a randomness of 0 shakes straight back
      // and forth.
      dir = InPlane(glm::angleAxis(angle, glm::normalize(axis)) * -dir, strength_, fallback);
    }
    // With 5 segments the four inner waypoints fade by 0.8, 0.6, 0.4 and 0.2.
    const float fade = fadeOut_ ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    waypoints_[static_cast<size_t>(i)] = dir * strength_ * fade;
  }
}

void ShakeTween::Render(float eased, int) {
  if (eased <= 0.0f || eased >= 1.0f || waypoints_.size() < 2) {
    pose_.Restore(transform_);
    return;
  }
  const int segments = static_cast<int>(waypoints_.size()) - 1;
  const float x = eased * static_cast<float>(segments);
  // Caps k so that k + 1 stays a valid index even if rounding brings x up to segments. For 5
  // segments, eased 0.5 gives x = 2.5, so k = 2 and f = 0.5.
  const int k = std::min(static_cast<int>(x), segments - 1);
  const float f = x - static_cast<float>(k);
  const glm::vec3 offset = glm::mix(waypoints_[static_cast<size_t>(k)], waypoints_[static_cast<size_t>(k) + 1], f);
  pose_.ApplyOffset(transform_, offset);
}

}  // namespace engine
