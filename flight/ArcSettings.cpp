/*
 * Reads the arcs' numbers field by field, checking each on its own so that one bad value costs
 * that field alone.
 */
#include "flight/ArcSettings.h"

#include "engine/DataAsset.h"

namespace Quillmark::ClaimArc {

ArcSettings ArcSettings::Load(engine::DataFile& file) {
  ArcSettings out;
  if (!file.loaded()) return out;
  const float speed = file.Float("/speed", out.speed);
  if (speed > 0.0f) {
    out.speed = speed;
  } else {
    file.AddError("/speed", "must be above 0");
  }
  const std::string format = file.String("/textFormat", out.textFormat);
  const std::string::size_type first = format.find("{0}");
  // The second search starts just past the first match, so "{0} of {0}" is found again at 7 and
  // refused.
  if (first != std::string::npos && format.find("{0}", first + 3) == std::string::npos) {
    out.textFormat = format;
  } else {
    file.AddError("/textFormat", "needs exactly one {0}");
  }
  // The count before and after parsing separates the curve's own errors from those recorded above.
  const size_t before = file.errors().size();
  engine::AnimationCurve curve = engine::AnimationCurve::FromData(file, "/multiplyCurve");
  if (file.errors().size() == before && !curve.keys().empty()) out.multiplyCurve = curve;
  return out;
}

}  // namespace Quillmark::ClaimArc
