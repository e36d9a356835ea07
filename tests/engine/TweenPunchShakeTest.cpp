// Punches and shakes: they move the transform and settle exactly where it was, and shakes repeat
// for the same seed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

using engine::Transform;
using engine::Tweens;

namespace {

// Holds copies of the local values. The defaulted comparison is exact, component by component,
// which is what lets the tests demand that a tween returns to its start without any leftover
// error.
struct Pose {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
  bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Transform& t) { return {t.localPosition, t.localRotation, t.localScale}; }

// Adds lengths, scale and raw quaternion components without weighting, so the result has no unit.
// It serves only to show that a pose clearly differs from the start.
float Distance(const Pose& a, const Pose& b) {
  return glm::length(a.position - b.position) + glm::length(a.scale - b.scale) +
         glm::length(glm::vec4(a.rotation.x - b.rotation.x, a.rotation.y - b.rotation.y,
                               a.rotation.z - b.rotation.z, a.rotation.w - b.rotation.w));
}

using Maker = std::function<engine::TweenHandle(engine::World&, Transform&)>;

// The name is more than a trace label: the first test searches it for Position, Rotation or Scale
// to decide which parts must stay still.
struct Case {
  std::string name;
  Maker make;
};

// The lambdas capture by value because they are called after this function has returned and its
// vectors are gone.
std::vector<Case> Cases() {
  const glm::vec3 s{0.5f, 0.8f, 0.0f};
  const glm::vec3 degrees{0.0f, 0.0f, 25.0f};
  return {
      {"PunchPosition", [=](engine::World& w, Transform& t) { return Tweens(w).PunchPosition(t, s, 0.6f, 6, 0.5f); }},
      {"PunchRotation", [=](engine::World& w, Transform& t) { return Tweens(w).PunchRotation(t, degrees, 0.6f); }},
      {"PunchScale", [=](engine::World& w, Transform& t) { return Tweens(w).PunchScale(t, s, 0.6f, 10, 0.0f); }},
      {"ShakePosition", [=](engine::World& w, Transform& t) { return Tweens(w).ShakePosition(t, s, 0.6f); }},
      {"ShakeRotation", [=](engine::World& w, Transform& t) { return Tweens(w).ShakeRotation(t, degrees, 0.6f, 20); }},
      {"ShakeScale",
       [=](engine::World& w, Transform& t) { return Tweens(w).ShakeScale(t, s, 0.6f, 10, 45.0f, false); }},
  };
}

// Runs a tween at 30 frames a second and gives the path of poses it went through.
std::vector<Pose> Play(engine::World& world, Transform& t, const Maker& make, int loops = 1) {
  auto h = make(world, t).SetLoops(loops);
  std::vector<Pose> path;
  // The cap ends the loop after 1000 frames, about 33 seconds, if a tween never finishes.
  while (h.IsActive() && path.size() < 1000) {
    world.Tick(1.0 / 30.0);
    // Recorded after the tick, so the starting pose is not in the path, while the pose written in
    // the tween's final frame is its last element.
    path.push_back(PoseOf(t));
  }
  return path;
}

}  // namespace

TEST(TweenPunchShake, MovesAroundTheStartAndEndsExactlyOnIt) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    engine::World world{11};
    auto* parent = world.CreateObject("parent");
    parent->transform().localPosition = {4.0f, 1.0f, 0.0f};
    auto* go = world.CreateObject("box", &parent->transform());
    Transform& t = go->transform();
    // None of these values is a neutral one, so a tween that settled on zero, identity or unit
    // scale instead of the original pose would be caught.
    t.localPosition = {0.3f, -0.7f, 1.1f};
    t.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    t.localScale = {1.2f, 0.9f, 1.0f};
    const Pose start = PoseOf(t);
    const auto path = Play(world, t, c.make, 2);
    // Two loops take about 36 frames and one only about 18, so 30 proves the second loop ran while
    // leaving room for rounding. It also protects the call to back() below from an empty path.
    ASSERT_GE(path.size(), 30u);  // two loops of 0.6 s at 30 frames a second
    EXPECT_EQ(path.back(), start);
    float farthest = 0.0f;
    for (const Pose& p : path) farthest = std::max(farthest, Distance(p, start));
    // Without this, a tween that did nothing at all would pass the checks on the final pose.
    EXPECT_GT(farthest, 0.05f);
    // Only the part the tween is about moves.
    for (const Pose& p : path) {
      if (c.name.find("Position") == std::string::npos) {
        EXPECT_EQ(p.position, start.position);
      }
      if (c.name.find("Rotation") == std::string::npos) {
        EXPECT_EQ(p.rotation, start.rotation);
      }
      if (c.name.find("Scale") == std::string::npos) {
        EXPECT_EQ(p.scale, start.scale);
      }
    }
  }
}

TEST(TweenPunchShake, ShakesFollowTheWorldSeed) {
  const Maker shake = [](engine::World& w, Transform& t) {
    return Tweens(w).ShakePosition(t, {1.0f, 1.0f, 0.0f}, 0.5f, 12);
  };
  // Builds a new world for each run, so two runs with the same seed begin from the same random
  // state.
  auto pathFor = [&](uint64_t seed) {
    engine::World world{seed};
    auto* go = world.CreateObject("box");
    return Play(world, go->transform(), shake);
  };
  const auto a = pathFor(3), b = pathFor(3), c = pathFor(4);
  // Compares whole paths with exact pose equality, so one differing bit pattern that changes a
  // value in a single frame is enough to fail.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // A flat shake stays in its plane.
  for (const Pose& p : a) EXPECT_EQ(p.position.z, 0.0f);
}

TEST(TweenPunchShake, PunchSwingsBackPastTheStartOnlyWithElasticity) {
  struct Case {
    float elasticity;
    bool goesBehind;
  };
  for (const Case& c : std::vector<Case>{{0.0f, false}, {1.0f, true}}) {
    SCOPED_TRACE(c.elasticity);
    engine::World world;
    auto* go = world.CreateObject("box");
    const auto path = Play(world, go->transform(), [&](engine::World& w, Transform& t) {
      return Tweens(w).PunchPosition(t, {1.0f, 0.0f, 0.0f}, 1.0f, 8, c.elasticity).SetEase(engine::Ease::Linear);
    });
    // Both limits start at 0, the box's expected x, so they measure how far it went to either
    // side; lowest stays 0 if it never goes behind.
    float lowest = 0.0f, highest = 0.0f;
    for (const Pose& p : path) {
      lowest = std::min(lowest, p.position.x);
      highest = std::max(highest, p.position.x);
    }
    EXPECT_GT(highest, 0.5f);
    // Comparing the two booleans tests both directions: with elasticity 1 the box must pass -0.1,
    // and with 0 it must not.
    EXPECT_EQ(lowest < -0.1f, c.goesBehind);
  }
}
