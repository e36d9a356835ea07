// Animation curves, gradients and Bezier segments at their edges: outside the key range, one
// key, keys at the same time, and t outside [0, 1].
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Bezier.h"
#include "engine/DataAsset.h"
#include "engine/Gradient.h"

using engine::AnimationCurve;
using engine::Keyframe;

// Checks curves, gradients and Bezier segments against values worked out by hand, mostly as tables
// of an input, an expected result and a label that names the row on failure. The curve tests also
// cover adding a key and reading keys from JSON, where problems come back as text lines and not as
// exceptions. The Bezier test ends by comparing the tangent with a slope measured on the curve
// itself, which ties the two functions together.
TEST(AnimationCurve, EvaluateTable) {
  const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Keys given out of order; a step at t = 1 (two keys at the same time).
  const AnimationCurve step({Keyframe{2, 8}, Keyframe{0, 0}, Keyframe{1, 0}, Keyframe{1, 5}});
  // Slope 1 leaving 0 and arriving at 1 with flat value change: a hump above the chord.
  const AnimationCurve hump({Keyframe{0, 0, 0, 4}, Keyframe{1, 0, -4, 0}});
  struct Case {
    const char* what;
    // Held by reference, so the curves must be named locals that outlive the table; a temporary
    // here would dangle.
    const AnimationCurve& curve;
    float t;
    float expected;
  };
  const AnimationCurve empty;
  // Both tangents are 3, yet the value must stay 7 far from the key: tangents shape the span
  // between two keys and don't extend the curve past its ends.
  const AnimationCurve single({Keyframe{5, 7, 3, 3}});
  const AnimationCurve constant = AnimationCurve::Constant(0, 2, 4.5f);
  // Linear quarter: the line rises 10 over 2 units of time, so t = 1.5 gives 10 + 0.5 * 5 = 12.5.
  // Step after: the flat tangents at 5 and 8 make the midpoint their mean, 6.5.
  const std::vector<Case> cases = {
      {"empty", empty, 0.5f, 0},
      {"single key before", single, -100, 7},
      {"single key at", single, 5, 7},
      {"single key after", single, 100, 7},
      {"linear start", line, 1, 10},
      {"linear quarter", line, 1.5f, 12.5f},
      {"linear mid", line, 2, 15},
      {"linear end", line, 3, 20},
      {"linear before range holds", line, -5, 10},
      {"linear after range holds", line, 9, 20},
      {"constant", constant, 1.3f, 4.5f},
      {"ease mid", ease, 0.5f, 0.5f},
      {"ease quarter is slow", ease, 0.25f, 0.15625f},  // 3s^2 - 2s^3
      {"hump mid", hump, 0.5f, 1.0f},                   // (1/8)*4 + (-1/8)*(-4)
      {"step before", step, 0.5f, 0},
      {"step at its time takes the later key", step, 1, 5},
      {"step after", step, 1.5f, 6.5f},
      {"step last", step, 2, 8},
      {"NaN reads the first key", step, std::nanf(""), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;

  AnimationCurve added = AnimationCurve::Linear(0, 0, 2, 2);
  added.AddKey(Keyframe{1, 5});
  ASSERT_EQ(added.keys().size(), 3u);
  // Index 1 shows that the key went in by time, between 0 and 2; one appended at the end would be
  // at index 2.
  EXPECT_EQ(added.keys()[1].value, 5);
  EXPECT_NEAR(added.Evaluate(1), 5, 1e-6f);
}

TEST(AnimationCurve, ReadsFromJsonAndReportsBadKeys) {
  const auto good = nlohmann::json::parse(R"([
    {"time": 1, "value": 2, "inTangent": 0.5, "outTangent": 0.5},
    {"time": 0, "value": 0}
  ])");
  std::vector<std::string> errors;
  const AnimationCurve curve = AnimationCurve::FromJson(good, &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(curve.keys().size(), 2u);
  // The file lists time 1 first, so finding the key of time 0 here also proves that reading sorts
  // the keys.
  EXPECT_EQ(curve.keys()[0].outTangent, 0.0f);  // left out: flat
  EXPECT_EQ(curve.keys()[1].inTangent, 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);

  engine::DataFile file = engine::DataFile::FromText(
      "assets/flight.json", R"({"thrust": [{"time": 0, "value": 1}, {"time": "late", "value": 2}]})");
  const AnimationCurve bad = AnimationCurve::FromData(file, "/thrust");
  // One bad key empties the whole curve, although the key before it is valid; a half-read curve
  // would give plausible but wrong values.
  EXPECT_TRUE(bad.keys().empty());
  EXPECT_EQ(file.errors(),
            std::vector<std::string>{"assets/flight.json: /thrust/1/time: expected number, got string"});

  // The comparison below is exact, so lines left from the first read would make it fail for the
  // wrong reason.
  errors.clear();
  // No file is involved here, so the line opens with "curve" where FromData puts the file's name.
  AnimationCurve::FromJson(nlohmann::json::object(), &errors);
  EXPECT_EQ(errors, std::vector<std::string>{"curve: /: expected array, got object"});
}

TEST(Gradient, EvaluateTable) {
  using engine::Gradient;
  // Colour and alpha have separate keys, each written value first and time second. At t = 0.4
  // colour is halfway from 0.2 to 0.6, while alpha has gone 0.8 of the way from 1 to 0, leaving
  // 0.2.
  const Gradient g({{{1, 0, 0}, 0.2f}, {{0, 0, 1}, 0.6f}, {{0, 1, 0}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  // With no alpha keys the alpha reads as 1, whatever the colour keys are.
  const Gradient stepped({{{1, 0, 0}, 0.5f}, {{0, 1, 0}, 0.5f}}, {});
  const Gradient empty;
  const Gradient one({{{0.2f, 0.4f, 0.6f}, 0.7f}}, {{0.3f, 0.1f}});
  const Gradient between = Gradient::Between({0, 0, 0, 0}, {1, 1, 1, 1});
  struct Case {
    const char* what;
    const Gradient& g;
    float t;
    glm::vec4 expected;
  };
  const std::vector<Case> cases = {
      {"before first colour key holds", g, 0.0f, {1, 0, 0, 1}},
      {"between colour keys", g, 0.4f, {0.5f, 0, 0.5f, 0.2f}},
      {"at a key", g, 0.6f, {0, 0, 1, 0}},
      {"after last alpha key holds", g, 0.8f, {0, 0.5f, 0.5f, 0}},
      {"t below 0 clamps", g, -3.0f, {1, 0, 0, 1}},
      {"t above 1 clamps", g, 7.0f, {0, 1, 0, 0}},
      {"no keys: opaque white", empty, 0.3f, {1, 1, 1, 1}},
      {"one key everywhere", one, 0.0f, {0.2f, 0.4f, 0.6f, 0.3f}},
      {"one key everywhere, late", one, 1.0f, {0.2f, 0.4f, 0.6f, 0.3f}},
      {"equal times: before", stepped, 0.49f, {1, 0, 0, 1}},
      {"equal times: at takes the later key", stepped, 0.5f, {0, 1, 0, 1}},
      {"between helper", between, 0.25f, {0.25f, 0.25f, 0.25f, 0.25f}},
  };
  for (const auto& c : cases) {
    const glm::vec4 got = c.g.Evaluate(c.t);
    // One distance covers all four channels, which is why the message prints them separately.
    EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-5f)
        << c.what << ": got " << got.r << "," << got.g << "," << got.b << "," << got.a;
  }
}

TEST(Bezier, PointsAndTangentsTable) {
  namespace B = engine::Bezier;
  const glm::vec2 p0(0, 0), p1(1, 2), p2(3, 2), p3(4, 0);
  struct Case {
    const char* what;
    glm::vec2 got;
    glm::vec2 expected;
  };
  // Quadratic mid weighs the points 1/4, 1/2, 1/4: x = 0.5 + 0.75 = 1.25. Cubic mid weighs them
  // 1/8, 3/8, 3/8, 1/8: x = (3 + 9 + 4) / 8 = 2. The cubic tangent there is 3 * (0.25 + 1 + 0.25)
  // = 4.5 in x, and its y parts cancel.
  const std::vector<Case> cases = {
      {"quadratic start", B::QuadraticPoint(p0, p1, p2, 0.0f), p0},
      {"quadratic end", B::QuadraticPoint(p0, p1, p2, 1.0f), p2},
      {"quadratic mid", B::QuadraticPoint(p0, p1, p2, 0.5f), {1.25f, 1.5f}},
      {"quadratic t<0 clamps", B::QuadraticPoint(p0, p1, p2, -1.0f), p0},
      {"quadratic tangent start", B::QuadraticTangent(p0, p1, p2, 0.0f), 2.0f * (p1 - p0)},
      {"quadratic tangent end", B::QuadraticTangent(p0, p1, p2, 1.0f), 2.0f * (p2 - p1)},
      {"cubic start", B::CubicPoint(p0, p1, p2, p3, 0.0f), p0},
      {"cubic end", B::CubicPoint(p0, p1, p2, p3, 1.0f), p3},
      {"cubic mid", B::CubicPoint(p0, p1, p2, p3, 0.5f), {2.0f, 1.5f}},
      {"cubic t>1 clamps", B::CubicPoint(p0, p1, p2, p3, 4.0f), p3},
      {"cubic tangent start", B::CubicTangent(p0, p1, p2, p3, 0.0f), 3.0f * (p1 - p0)},
      {"cubic tangent mid", B::CubicTangent(p0, p1, p2, p3, 0.5f), {4.5f, 0.0f}},
      {"cubic tangent end", B::CubicTangent(p0, p1, p2, p3, 1.0f), 3.0f * (p3 - p2)},
      {"all points equal", B::CubicPoint(p1, p1, p1, p1, 0.3f), p1},
  };
  for (const auto& c : cases) EXPECT_NEAR(glm::distance(c.got, c.expected), 0.0f, 1e-5f) << c.what;

  // The tangent is the derivative: a small step along the curve matches it.
  const float t = 0.3f, h = 1e-3f;
  // A central difference; t - h and t + h both stay inside [0, 1], as clamping at an end would
  // flatten the slope.
  const glm::vec2 numeric = (B::CubicPoint(p0, p1, p2, p3, t + h) - B::CubicPoint(p0, p1, p2, p3, t - h)) / (2 * h);
  // The tolerance is loose because dividing by 2h = 0.002 magnifies float rounding 500 times.
  EXPECT_NEAR(glm::distance(numeric, B::CubicTangent(p0, p1, p2, p3, t)), 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(B::QuadraticPoint(0.0f, 1.0f, 0.0f, 0.5f), 0.5f);  // plain floats work too
}
