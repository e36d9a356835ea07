/*
 * Builds and evaluates curves over keys sorted by time. The vector constructor sorts, AddKey
 * inserts in place, and Evaluate relies on that order for its binary search. FromJson wraps its
 * value in a DataFile and shares FromData's reading and error handling.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/DataAsset.h"

namespace engine {

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys given at the same time keep their order and make a step.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below; one key with the later value stands in.
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1}});
  // Using the slope as every tangent reduces the cubic to a straight line. Times given in reverse
  // work too, since the slope is the same either way and the constructor sorts the keys.
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value}, Keyframe{t1, value}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1}});
  return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

AnimationCurve AnimationCurve::FromData(DataFile& file, const std::string& field) {
  // The file may already carry errors from other fields, so only an increase during this read
  // rejects the curve.
  const size_t errorsBefore = file.errors().size();
  std::vector<Keyframe> keys;
  for (const auto& key : file.Array(field)) {
    Keyframe k;
    k.time = file.Float(key + "/time");
    k.value = file.Float(key + "/value");
    if (file.Has(key + "/inTangent")) k.inTangent = file.Float(key + "/inTangent");
    if (file.Has(key + "/outTangent")) k.outTangent = file.Float(key + "/outTangent");
    keys.push_back(k);
  }
  // A half-read curve would move things in ways nobody designed; flat zero is easier to spot.
  if (file.errors().size() != errorsBefore) return AnimationCurve();
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys, std::vector<std::string>* errors) {
  DataFile file("curve", keys);
  AnimationCurve curve = FromData(file, "");
  if (errors) errors->insert(errors->end(), file.errors().begin(), file.errors().end());
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Testing the end first makes the last of several keys at the final time win, and guarantees
  // that the search below finds a key after `time`. The negated test that follows also catches
  // NaN, for which every ordered comparison is false.
  if (time >= keys_.back().time) return keys_.back().value;
  if (!(time >= keys_.front().time)) return keys_.front().value;  // before the start, or NaN
  // First key after `time`; the one before it starts the segment, so dt > 0 here.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The weights h00 and h01 blend the two values, h10 and h11 the tangents, which are scaled by dt
  // because slopes are per unit of time while s runs from 0 to 1. For keys (0, 0) and (2, 10) at
  // time 0.5, s is 0.25 and h01 is 0.15625: flat tangents give 1.5625, and tangents of 5 add
  // 1.40625 - 0.46875, giving the straight line's 2.5.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // The upper bound places the key after others of equal time, so the newest one wins at that
  // time.
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

}  // namespace engine
