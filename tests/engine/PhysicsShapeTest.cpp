/*
 * Checks the overlap test between spheres and boxes in two ways: through colliders posed by hand,
 * and through raw shapes drawn from a seeded generator. The first asks both colliders of a pair,
 * since the answer must not depend on which one is asked. The second compares ShapesOverlap with a
 * slower search for a common point.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Random.h"
#include "engine/physics/ShapeQueries.h"
#include "tests/engine/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Pose {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
};

// The small ball reaches in to 1.55 - 0.25 = 1.3, past the square box's face at 1 but within the
// turned corner at 1.414. Scaling a sphere by 1.5 on y alone has to widen it along x too: 0.5 +
// 0.75 = 1.25 spans the gap of 1.1, so the largest scale counts.
TEST(PhysicsShape, CollidersOverlapByTheirWorldPose) {
  enum Kind { Sphere, Box };
  struct Case {
    const char* what;
    Kind aKind;
    Pose a;
    Kind bKind;
    Pose b;
    bool overlaps;
  };
  // Spheres have radius 0.5 and boxes edge 2 before scaling.
  const std::vector<Case> cases = {
      {"small ball beside a square box", Box, {}, Sphere, {{1.55f, 0, 0}, {}, {0.5f, 0.5f, 0.5f}}, false},
      {"same ball, box turned 45 about z", Box, {{}, {0, 0, 45}}, Sphere, {{1.55f, 0, 0}, {}, {0.5f, 0.5f, 0.5f}},
       true},
      {"balls apart", Sphere, {}, Sphere, {{1.1f, 0, 0}}, false},
      {"balls apart until one is scaled", Sphere, {}, Sphere, {{1.1f, 0, 0}, {}, {1, 1.5f, 1}}, true},
      {"boxes side by side", Box, {}, Box, {{2.2f, 0, 0}}, false},
      {"boxes side by side, one turned about y", Box, {}, Box, {{2.2f, 0, 0}, {0, 45, 0}}, true},
      {"boxes stacked", Box, {}, Box, {{0, 1.9f, 0}}, true},
      {"box corner toward a ball's face", Box, {{0, 0, 0}, {0, 45, 0}}, Sphere, {{0, 0, 1.85f}}, true},
      {"box face toward the same ball", Box, {}, Sphere, {{0, 0, 1.55f}}, false},
  };
  for (const Case& c : cases) {
    World world;
    Collider* colliders[2];
    for (int i = 0; i < 2; ++i) {
      const Pose& p = i == 0 ? c.a : c.b;
      GameObject* go = world.CreateObject(i == 0 ? "a" : "b");
      go->transform().localPosition = p.position;
      go->transform().SetLocalEulerAngles(p.euler);
      go->transform().localScale = p.scale;
      const Kind k = i == 0 ? c.aKind : c.bKind;
      // The casts give both branches one type, which the conditional operator needs.
      colliders[i] = k == Sphere ? static_cast<Collider*>(AddSphere(go, 0.5f, true))
                                 : static_cast<Collider*>(AddBox(go, glm::vec3(2.0f), true));
    }
    EXPECT_EQ(colliders[0]->Overlaps(*colliders[1]), c.overlaps) << c.what;
    EXPECT_EQ(colliders[1]->Overlaps(*colliders[0]), c.overlaps) << c.what << " (swapped)";
  }
}

// Any point found inside both boxes proves an overlap, so the separating axis test must agree.
TEST(PhysicsShape, BoxTestNeverSeparatesBoxesThatShareAPoint) {
  // A fixed seed gives the same 400 pairs on each run, so a reported case number can be found
  // again.
  Random random(7);
  auto box = [&] {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = {random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f)};
    s.axes = glm::mat3_cast(QuatFromEuler({random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f)}));
    s.halfExtents = {random.Range(0.2f, 1.2f), random.Range(0.2f, 1.2f), random.Range(0.2f, 1.2f)};
    return s;
  };
  auto inside = [](const WorldShape& s, glm::vec3 p) {
    // The axes form a pure rotation, so the transpose is its inverse and brings the point into the
    // box's own frame.
    const glm::vec3 l = glm::transpose(s.axes) * (p - s.center);
    return std::abs(l.x) < s.halfExtents.x && std::abs(l.y) < s.halfExtents.y && std::abs(l.z) < s.halfExtents.z;
  };
  int sharing = 0, separated = 0;
  for (int n = 0; n < 400; ++n) {
    const WorldShape a = box(), b = box();
    bool shares = false;
    // Tries a grid of 9 x 9 x 9 points in box a and stops at the first that is also inside b. The
    // factor 0.999 keeps the outermost points just within a.
    for (int i = 0; i < 9 && !shares; ++i)
      for (int j = 0; j < 9 && !shares; ++j)
        for (int k = 0; k < 9 && !shares; ++k) {
          const glm::vec3 f = glm::vec3(i, j, k) / 4.0f - 1.0f;  // -1..1 across box a
          shares = inside(b, a.center + a.axes * (f * a.halfExtents * 0.999f));
        }
    const bool overlaps = ShapesOverlap(a, b);
    // Checked in one direction only: the grid can miss a thin overlap, so finding no common point
    // proves nothing.
    if (shares) {
      ++sharing;
      EXPECT_TRUE(overlaps) << "case " << n;
    }
    if (!overlaps) ++separated;
  }
  // The draw must have produced both kinds for the check to mean anything.
  EXPECT_GT(sharing, 50);
  EXPECT_GT(separated, 50);
}

}  // namespace
