#pragma once
// A tween of one value read and written through a getter and a setter: floats, ints and vectors,
// and through them positions, rotations, scales, colours, fills. Owned like every tween by the
// TweenSystem or a sequence; the getter and setter only run while the tween's target (if set) lives.
#include <concepts>
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
                     std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

template <TweenValue T>
class ValueTween final : public Tween {
 public:
  ValueTween(World& world, std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

  // For Euler angles in degrees: each angle turns the short way round to its end.
  void SetShortestAngles(bool on) { shortestAngles_ = on; }
  // Known once the tween has started.
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override;
  void Render(float eased, int loopIndex) override;

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endSetting_;  // as given: an end, an offset (relative) or a start (from)
  T start_{};
  T end_{};
  T change_{};
  bool shortestAngles_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;

}  // namespace engine
