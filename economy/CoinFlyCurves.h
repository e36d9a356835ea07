#pragma once
// The three curves of the wallet's coin fly animation, as the designers tuned them in
// assets/coin-fly.json: the outward burst, the flight to the counter, and the sideways swing on
// the way. A plain value copied into the wallet by the level builder.
#include "engine/AnimationCurve.h"

namespace engine {
class DataFile;
}

namespace Quillmark::Economy {

struct CoinFlyCurves {
  static constexpr const char* kFileName = "coin-fly.json";

  engine::AnimationCurve firstMoveCurve;
  engine::AnimationCurve lastMoveCurve;
  engine::AnimationCurve xMoveCurve;

  // Problems are recorded in `file`; a curve that fails to load stays a straight 0-to-1 line (the
  // swing stays flat), so the coins still fly.
  static CoinFlyCurves Load(engine::DataFile& file);
};

}  // namespace Quillmark::Economy
