#pragma once
// A designer's curve over time: keys with in and out tangents, cubic Hermite between them, held
// flat at the first and last key outside their range. Curves are plain values, copied into the
// component or asset that uses them.
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class DataFile;

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);  // any order; kept sorted by time

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);
  // Slow out of (t0, v0), slow into (t1, v1): flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // From an array of {"time", "value", "inTangent", "outTangent"} at `field`; the tangents may be
  // left out (flat). Problems are recorded in `file` and give an empty curve.
  static AnimationCurve FromData(DataFile& file, const std::string& field);
  // The same from a bare JSON value; error lines go to `errors` when given.
  static AnimationCurve FromJson(const nlohmann::json& keys, std::vector<std::string>* errors = nullptr);

  // No keys: 0. One key: its value everywhere. Equal times make a step: at that time exactly the
  // later key wins.
  float Evaluate(float time) const;
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
