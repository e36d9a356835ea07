#pragma once
// What the game asks VibrationManager for: one-shot clips by purpose, the two impact presets and
// the continuous vibrations whose feel follows a weight. TypeHapticClip pairs a purpose with its
// authored clip (assets/haptics.json).
#include "platform/Haptics.h"

namespace Quillmark {

enum class VibrationSingleType : int { LiftOff = 0, Landing = 1, Success = 2 };
enum class VibrationPresetType : int { Boost = 0, BoosterStutter = 1 };
enum class VibrationContinuousType : int { HoldButton = 0, BoosterIncrease = 1, BoosterDecrease = 2, Overheat = 3 };

struct TypeHapticClip {
  VibrationSingleType type = VibrationSingleType::LiftOff;
  platform::HapticClip clip;
};

}  // namespace Quillmark
