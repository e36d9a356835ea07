/*
 * Evaluates a colour and an alpha track separately at one clamped time and joins them into a vec4.
 * SetKeys sorts both tracks, and Blend's binary search relies on that order.
 */
#include "engine/Gradient.h"

#include <algorithm>

#include "engine/Mathf.h"

namespace engine {

namespace {

// Linear blend between the keys either side of t; `Get` reads a key's value.
template <class Key, class Get>
auto Blend(const std::vector<Key>& keys, float t, Get get) {
  // Needs at least one key. These two returns leave front.time <= t < back.time, so below `next`
  // is neither begin nor end.
  if (t >= keys.back().time) return get(keys.back());
  if (t < keys.front().time) return get(keys.front());
  // Finds the first key strictly after t, so a.time < b.time and the span is not zero. Of keys
  // sharing a time the last wins: with 0, 0.5, 0.5, 1 and t = 0.5, `a` is the second 0.5.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  return Mathf::Lerp(get(a), get(b), Mathf::InverseLerp(a.time, b.time, t));
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys with equal times keep the caller's order, which decides the colour on each
  // side of a hard step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(const glm::vec4& a, const glm::vec4& b) {
  return Gradient({{glm::vec3(a), 0.0f}, {glm::vec3(b), 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  SortByTime(colorKeys_);
  SortByTime(alphaKeys_);
}

glm::vec4 Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  const glm::vec3 color =
      colorKeys_.empty() ? glm::vec3(1.0f) : Blend(colorKeys_, t, [](const GradientColorKey& k) { return k.color; });
  const float alpha =
      alphaKeys_.empty() ? 1.0f : Blend(alphaKeys_, t, [](const GradientAlphaKey& k) { return k.alpha; });
  return glm::vec4(color, alpha);
}

}  // namespace engine
