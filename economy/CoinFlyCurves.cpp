/*
 * Reads three animation curves from a data file and gives each one that can't be used a simple
 * fallback of its own.
 */
#include "economy/CoinFlyCurves.h"

#include "engine/DataAsset.h"

namespace Quillmark::Economy {

CoinFlyCurves CoinFlyCurves::Load(engine::DataFile& file) {
  auto curve = [&](const char* field, engine::AnimationCurve fallback) {
    if (!file.loaded()) return fallback;
    // Comparing the error count before and after blames only this curve's problems on it; errors
    // recorded earlier don't reject it.
    const size_t before = file.errors().size();
    engine::AnimationCurve c = engine::AnimationCurve::FromData(file, field);
    return file.errors().size() == before && !c.keys().empty() ? c : fallback;
  };
  CoinFlyCurves out;
  out.firstMoveCurve = curve("/firstMoveCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
  out.lastMoveCurve = curve("/lastMoveCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
  out.xMoveCurve = curve("/xMoveCurve", engine::AnimationCurve::Constant(0, 1, 0));
  return out;
}

}  // namespace Quillmark::Economy
