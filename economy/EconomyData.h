#pragma once
// The economy's designer curves (assets/economy.json): how dollar and diamond rewards and the
// earnings upgrades were meant to grow. The upgrades price and pay by their own formulas, so the
// game reads no value from these; they are kept so the designers' intent ships with the data and
// is checked at start like every other asset. A plain value, loaded once by the asset loader.
#include "engine/AnimationCurve.h"

namespace engine {
class DataFile;
}

namespace Quillmark::Economy {

struct EconomyData {
  static constexpr const char* kFileName = "economy.json";

  engine::AnimationCurve dollarCurve;
  engine::AnimationCurve diamondCurve;
  engine::AnimationCurve earningsUpgradeCurve;

  const engine::AnimationCurve& DollarCurve() const { return dollarCurve; }
  const engine::AnimationCurve& DiamondCurve() const { return diamondCurve; }
  const engine::AnimationCurve& EarningsUpgradeCurve() const { return earningsUpgradeCurve; }

  // Problems are recorded in `file`; a curve that fails to load stays a straight 0-to-1 line.
  static EconomyData Load(engine::DataFile& file);
};

}  // namespace Quillmark::Economy
