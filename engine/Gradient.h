#pragma once
// Colour over a 0..1 range (particle colour over lifetime, sky tint by height): colour keys and
// alpha keys blended linearly, each held flat before its first and after its last key. A plain
// value, copied into whatever uses it.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct GradientColorKey {
  glm::vec3 color{1.0f};
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  Gradient() = default;  // opaque white
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // From a to b (colour and alpha) over 0..1.
  static Gradient Between(const glm::vec4& a, const glm::vec4& b);

  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // t is clamped to [0, 1]. No colour keys: white; no alpha keys: opaque.
  glm::vec4 Evaluate(float t) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
