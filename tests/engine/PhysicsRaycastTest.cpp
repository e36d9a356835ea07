/*
 * Checks ray casts, sphere casts and sphere overlaps against colliders placed at known points,
 * with expected distances and normals worked out by hand. The queries are static calls that take
 * the world as an argument, and they run straight after the objects are built, with no tick in
 * between, so they have to read current transforms. Most tests fill the fixture's world through
 * Ball and query it through Cast; the box test builds a new world for each case. A hit is read
 * only after the call has returned true.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class PhysicsRaycast : public ::testing::Test {
 protected:
  World world;

  // The ball has radius 0.5, so a ray along z meets it 0.5 before its centre. The expected
  // distances below rest on that.
  GameObject* Ball(const char* name, glm::vec3 at, int layer = 0, bool trigger = false) {
    GameObject* go = world.CreateObject(name);
    go->transform().localPosition = at;
    go->layer = layer;
    AddSphere(go, 0.5f, trigger);
    return go;
  }
  // The defaults let everything through: all layers, no distance limit, triggers included. A test
  // then names just the filter it is about.
  bool Cast(glm::vec3 origin, glm::vec3 dir, RaycastHit& hit, uint32_t mask = Physics::kAllLayers,
            float maxDistance = Physics::kInfinity, bool hitTriggers = true) {
    return Physics::Raycast(world, origin, dir, maxDistance, mask, hit, hitTriggers);
  }
};

// The balls are created out of order, so returning the first or the last one made would fail. The
// direction has length 2, yet the distance is expected in world units: 5 - 0.5 = 4.5, not half of
// that. RaycastAll has to list its hits from near to far.
TEST_F(PhysicsRaycast, NearestHitWinsWhateverTheCreationOrder) {
  Ball("far", {0, 0, 10});
  Ball("near", {0, 0, 5});
  Ball("middle", {0, 0, 7});
  RaycastHit hit;
  ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 2}, hit));  // direction need not be unit length
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, 4.5f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-5f);

  std::vector<std::string> order;
  for (auto& h : Physics::RaycastAll(world, {0, 0, 0}, {0, 0, 1})) order.push_back(h.gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"near", "middle", "far"}));
}

// The near ball is a trigger on layer 3 with its surface at 4.5; the far one is solid on layer 8
// with its surface at 9.5. Filters act before the nearest hit is chosen, so a filtered near ball
// does not hide the far one. In the last row the reach of 4.6 gets to the near ball, but triggers
// are ignored and the far one is out of range, so nothing is hit.
TEST_F(PhysicsRaycast, LayerMasksTriggersAndDistanceFilterHits) {
  Ball("near", {0, 0, 5}, 3, true);
  Ball("far", {0, 0, 10}, 8);
  struct Case {
    const char* what;
    uint32_t mask;
    float maxDistance;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
  };
  const std::vector<Case> cases = {
      {"every layer", Physics::kAllLayers, Physics::kInfinity, true, "near"},
      {"only layer 8", Physics::LayerBit(8), Physics::kInfinity, true, "far"},
      {"layers 3 and 8", Physics::LayerBit(3) | Physics::LayerBit(8), Physics::kInfinity, true, "near"},
      {"a layer nobody is on", Physics::LayerBit(5), Physics::kInfinity, true, nullptr},
      {"empty mask", 0u, Physics::kInfinity, true, nullptr},
      {"triggers ignored", Physics::kAllLayers, Physics::kInfinity, false, "far"},
      {"too short for anything", Physics::kAllLayers, 4.4f, true, nullptr},
      {"long enough for the near one only", Physics::kAllLayers, 4.6f, false, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Cast({0, 0, 0}, {0, 0, 1}, hit, c.mask, c.maxDistance, c.hitTriggers);
    // An assertion, not an expectation: a wrong result ends the test before an unset hit is read.
    ASSERT_EQ(found, c.expected != nullptr) << c.what;
    if (found) {
      EXPECT_EQ(hit.gameObject()->name(), c.expected) << c.what;
    }
  }
}

// The box has edge 2 and its centre at z = 5, so its front face is at z = 4. Turned 45 degrees,
// its corner reaches out sqrt(2) = 1.414 to z = 3.586, and the face slopes back one unit in z for
// each unit in x. At x = 0.5 the hit is at 4.086 and at x = 1.3 at 4.886, where the square box,
// only 1 wide on that side, is missed. A z scale of 3 moves the front face to 5 - 3 = 2.
TEST_F(PhysicsRaycast, BoxesFollowTheirWorldRotationAndScale) {
  struct Case {
    const char* what;
    glm::vec3 euler;
    glm::vec3 scale;
    float rayX;
    bool hits;
    float distance;
    glm::vec3 normal;
  };
  const float r = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {"square on", {0, 0, 0}, {1, 1, 1}, 0.5f, true, 4.0f, {0, 0, -1}},
      {"turned 45 degrees about y: the slanted face",
       {0, 45, 0},
       {1, 1, 1},
       0.5f,
       true,
       5.5f - std::sqrt(2.0f),
       {r, 0, -r}},
      {"square on, ray beside it", {0, 0, 0}, {1, 1, 1}, 1.3f, false, 0, {}},
      {"turned, its corner reaches the same ray",
       {0, 45, 0},
       {1, 1, 1},
       1.3f,
       true,
       5.0f - std::sqrt(2.0f) + 1.3f,
       {r, 0, -r}},
      {"stretched along z", {0, 0, 0}, {1, 1, 3}, 0.5f, true, 2.0f, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    World w;
    GameObject* parent = w.CreateObject("parent");
    parent->transform().localPosition = {0, 0, 5};
    parent->transform().SetLocalEulerAngles(c.euler);
    // The box sits on a child so the pose comes through the hierarchy.
    GameObject* go = w.CreateObject("box", &parent->transform());
    go->transform().localScale = c.scale;
    AddBox(go, glm::vec3(2.0f), false);
    RaycastHit hit;
    const bool found = Physics::Raycast(w, {c.rayX, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, hit);
    ASSERT_EQ(found, c.hits) << c.what;
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f) << c.what;
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(c.rayX, 0, c.distance)), 0.0f, 1e-4f) << c.what;
  }
}

// The first four balls all lie nearer than the target, so a hit on any of them would win. No tick
// runs, so the destroyed ball is still queued and has to be skipped from the Destroy call on.
TEST_F(PhysicsRaycast, InactiveDisabledDyingAndSurroundingCollidersAreNotHit) {
  GameObject* hidden = Ball("hidden", {0, 0, 3});
  hidden->SetActive(false);
  GameObject* off = Ball("off", {0, 0, 4});
  off->GetComponent<SphereCollider>()->SetEnabled(false);
  world.Destroy(Ball("collected", {0, 0, 5}));  // queued until the end of the frame
  Ball("around", {0, 0, 0});                    // the ray starts inside it
  Ball("target", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Cast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "target");

  EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction hits nothing";
  World empty;
  EXPECT_FALSE(Physics::Raycast(empty, {0, 0, 0}, {0, 0, 1}, 10.0f, Physics::kAllLayers, hit))
      << "a world without colliders has no physics system and no hits";
}

// Ball b starts 2.5 from the origin, and so does the crate's lower face, so radius 1 reaches
// neither and 2.6 reaches both. The lists are compared in order as well, which here is the order
// of creation.
TEST_F(PhysicsRaycast, OverlapSphereFindsWhatItTouches) {
  Ball("a", {0, 0, 0});
  Ball("b", {3, 0, 0}, 2);
  GameObject* crate = world.CreateObject("crate");
  crate->transform().localPosition = {0, 3, 0};
  AddBox(crate, glm::vec3(1.0f), false);
  auto names = [&](float radius, uint32_t mask) {
    std::vector<std::string> out;
    for (auto& c : Physics::OverlapSphere(world, {0, 0, 0}, radius, mask)) out.push_back(c->gameObject()->name());
    return out;
  };
  EXPECT_EQ(names(1.0f, Physics::kAllLayers), (std::vector<std::string>{"a"}));
  EXPECT_EQ(names(2.6f, Physics::kAllLayers), (std::vector<std::string>{"a", "b", "crate"}));
  EXPECT_EQ(names(2.6f, ~Physics::LayerBit(2)), (std::vector<std::string>{"a", "crate"}));
}

// Part of the trigger sweep fault: a sphere swept along a line, as a fast body's way is.
TEST_F(PhysicsRaycast, SphereCastFindsTheFirstColliderASweptSphereTouches) {
  struct Case {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float radius;
    const char* hits;  // nullptr: nothing
    float distance;
    glm::vec3 normal;
  };
  // A ball of radius 0.5 at (0, 0, 5) and a unit box at (3, 0, 5).
  const std::vector<Case> cases = {
      {"straight at the ball", {0, 0, 0}, {0, 0, 1}, 0.25f, "ball", 4.25f, {0, 0, -1}},
      {"a ray is a sphere of no size", {0, 0, 0}, {0, 0, 1}, 0.0f, "ball", 4.5f, {0, 0, -1}},
      {"grazing the ball's side",
       {0.7f, 0, 0},
       {0, 0, 1},
       0.25f,
       "ball",
       5.0f - std::sqrt(0.75f * 0.75f - 0.7f * 0.7f),
       {0.7f / 0.75f, 0, -std::sqrt(0.75f * 0.75f - 0.7f * 0.7f) / 0.75f}},
      {"passing the ball by", {0.8f, 0, 0}, {0, 0, 1}, 0.25f, nullptr, 0, {}},
      {"square on the box's face", {3, 0, 0}, {0, 0, 1}, 0.3f, "box", 4.2f, {0, 0, -1}},
      {"onto the box's edge",
       {3.7f, 0, 0},
       {0, 0, 1},
       0.3f,
       "box",
       4.5f - std::sqrt(0.09f - 0.04f),
       {0.2f / 0.3f, 0, -std::sqrt(0.05f) / 0.3f}},
      {"starting inside the ball", {0, 0, 4.8f}, {0, 0, 1}, 0.25f, nullptr, 0, {}},
      {"too short", {0, 0, 0}, {0, 0, 1}, 0.25f, nullptr, 0, {}},
  };
  Ball("ball", {0, 0, 5});
  GameObject* box = world.CreateObject("box");
  box->transform().localPosition = {3, 0, 5};
  AddBox(box, glm::vec3(1.0f), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    // The case is recognised by its label, so the text here and in the table must stay the same.
    // With a reach of 20 it would hit the ball at 4.25.
    const float reach = std::string(c.what) == "too short" ? 4.0f : 20.0f;
    const bool found = Physics::SphereCast(world, c.origin, c.radius, c.direction, reach, Physics::kAllLayers, hit);
    ASSERT_EQ(found, c.hits != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-3f);
    // The contact lies on the collider, one radius from the sphere's centre there.
    const glm::vec3 centre = c.origin + glm::normalize(c.direction) * hit.distance;
    EXPECT_NEAR(glm::distance(centre, hit.point), c.radius, 1e-3f);
  }
  // Layer masks and triggers filter as for rays.
  RaycastHit hit;
  // Both objects are on layer 0 and the mask holds layer 3 alone, so the path that hit the ball at
  // 4.25 now finds nothing.
  EXPECT_FALSE(Physics::SphereCast(world, {0, 0, 0}, 0.25f, {0, 0, 1}, 20.0f, Physics::LayerBit(3), hit));
}

}  // namespace
