#pragma once
// Easing curves for tweens: map a tween's linear progress in [0, 1] to the eased progress. Every
// curve is exactly 0 at 0 and exactly 1 at 1, so a tween always lands on its end value; Back and
// Elastic overshoot in between.
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween uses when nothing else is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back eases pull past their ends (about 10%).
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress for linear progress t; t is clamped to [0, 1].
float ApplyEase(Ease ease, float t);

// "OutQuad" and so on, for data files and logs.
const char* EaseName(Ease ease);
// Unknown names log a line and give the fallback, so a typo in a data file never stops the game.
Ease EaseFromName(std::string_view name, Ease fallback = kDefaultEase);

}  // namespace engine
