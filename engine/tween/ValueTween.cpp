/*
 * Moves a number or vector from a start to an end value through a getter and a setter. Startup
 * reads the current value and fixes start_, end_ and change_; Render then blends from those and
 * passes the result to the setter, so later outside changes to the value do not shift the path.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace engine {
namespace {

template <class T>
T Mix(const T& base, const T& change, float f) {
  return base + change * f;
}
// Rounds to the nearest whole step instead of cutting off: a change of 10 at 0.25 is 2.5 and adds
// 3.
template <>
int Mix<int>(const int& base, const int& change, float f) {
  return base + static_cast<int>(std::lround(static_cast<float>(change) * f));
}

template <class T>
T Times(const T& v, int k) {
  if constexpr (std::same_as<T, int>) return v * k;
  else return v * static_cast<float>(k);
}

// From 350 to 10 the difference of -340 becomes 20. Exactly half a turn keeps its sign.
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

template <class T>
T DeltaAngles(const T& from, const T& to) {
  if constexpr (std::same_as<T, float>) {
    return DeltaAngle(from, to);
  } else if constexpr (std::same_as<T, int>) {
    return to - from;
  } else {
    T d{};
    for (int i = 0; i < T::length(); ++i) d[i] = DeltaAngle(from[i], to[i]);
    return d;
  }
}

}  // namespace

template <TweenValue T>
ValueTween<T>::ValueTween(World& world, std::function<T()> getter, std::function<void(T)> setter, T end,
                          float duration)
    : Tween(world, duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {}

template <TweenValue T>
void ValueTween<T>::Startup() {
  const T current = getter_ ? getter_() : T{};
  const T other = relative() ? current + endSetting_ : endSetting_;
  // From swaps the two ends, so a relative From starts at current plus offset and returns to
  // current.
  start_ = from() ? other : current;
  end_ = from() ? current : other;
  // The end may leave the usual range: 350 to 10 is stored as 350 to 370. Relative offsets are not
  // shortened, so +360 stays a full turn.
  if (shortestAngles_ && !relative()) end_ = start_ + DeltaAngles(start_, end_);
  change_ = end_ - start_;
}

template <TweenValue T>
void ValueTween<T>::Render(float eased, int loopIndex) {
  T base = start_;
  T top = end_;
  if (loopType() == LoopType::Incremental && loopIndex > 0) {
    // With start 0 and end 5, loop index 2 runs from 10 to 15.
    base = start_ + Times(change_, loopIndex);
    top = base + change_;
  }
  // The ends are set as they are, not recomputed, so a tween lands exactly on them.
  const T value = eased == 0.0f ? base : eased == 1.0f ? top : Mix(base, change_, eased);
  if (setter_) setter_(value);
}

// The member templates are defined here, out of sight of other sources, so a new value type needs
// its own line to link.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

}  // namespace engine
