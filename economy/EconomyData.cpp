/*
 * Reads three curves from one data file, each with its own fallback, so a curve that fails leaves
 * the other two as loaded.
 */
#include "economy/EconomyData.h"

#include "engine/DataAsset.h"

namespace Quillmark::Economy {

EconomyData EconomyData::Load(engine::DataFile& file) {
  auto curve = [&](const char* field) {
    const engine::AnimationCurve fallback = engine::AnimationCurve::Linear(0, 0, 1, 1);
    if (!file.loaded()) return fallback;
    // The error list is shared, so a count that grew during this read marks this curve as failed.
    const size_t before = file.errors().size();
    engine::AnimationCurve c = engine::AnimationCurve::FromData(file, field);
    return file.errors().size() == before && !c.keys().empty() ? c : fallback;
  };
  EconomyData out;
  out.dollarCurve = curve("/dollarCurve");
  out.diamondCurve = curve("/diamondCurve");
  out.earningsUpgradeCurve = curve("/earningsUpgradeCurve");
  return out;
}

}  // namespace Quillmark::Economy
