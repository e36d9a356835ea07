/*
 * Fills the row settings from the data file and reports each out-of-range value against its own
 * field. A reported value stays in the result, so the error entry is what marks it as bad; a file
 * that did not load yields the built-in defaults with no range checks.
 */
#include "world/CollectablesData.h"

#include "engine/DataAsset.h"

namespace Quillmark {

CollectablesData CollectablesData::Load(engine::DataFile& f) {
  CollectablesData d;
  if (!f.loaded()) return d;
  d.angleOffsetFromRocket = f.Float("/angleOffsetFromRocket", d.angleOffsetFromRocket);
  // Written as a negated range so that NaN, which fails both comparisons, is reported too.
  if (!(d.angleOffsetFromRocket > 0.0f && d.angleOffsetFromRocket < 67.5f))
    f.AddError("/angleOffsetFromRocket", "must be above 0 and below 67.5");
  d.collectableCount = f.Int("/collectableCount", d.collectableCount);
  if (d.collectableCount < kMinCount || d.collectableCount > kPoolSize)
    f.AddError("/collectableCount", "must be from 2 to 6");
  d.vipSpawnRatio = f.Int("/vipSpawnRatio", d.vipSpawnRatio);
  if (d.vipSpawnRatio < 1) f.AddError("/vipSpawnRatio", "must be 1 or more");
  d.toleranceAngle = f.Float("/toleranceAngle", d.toleranceAngle);
  if (d.toleranceAngle < 0.0f) f.AddError("/toleranceAngle", "must not be negative");
  d.collectableImpactMulti = f.Float("/collectableImpactMulti", d.collectableImpactMulti);
  if (d.collectableImpactMulti < 0.0f) f.AddError("/collectableImpactMulti", "must not be negative");
  return d;
}

}  // namespace Quillmark
