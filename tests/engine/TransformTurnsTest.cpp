// Turning transforms: about local and world axes, about a point, setting the up direction, looking
// at a point, the angle between vectors, and Euler readback with no stray 360 (the rocket's tilt
// lerps the components it reads back, so 359.99 for 0 would spin it round).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Mathf.h"
#include "engine/World.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const std::string& what = "") {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], eps) << what << " axis " << i;
}

struct TransformTurnsTest : ::testing::Test {
  engine::World world{1};
  engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
    return world.CreateObject(name, parent)->transform();
  }
};

TEST_F(TransformTurnsTest, EulerAnglesReadBackWithoutAStray360) {
  struct Case {
    glm::vec3 set, read;
  };
  // Exactly equal: these are the poses the flight sets and then lerps from.
  const std::vector<Case> exact = {
      {{0, 180, 0}, {0, 180, 0}}, {{0, 0, 0}, {0, 0, 0}},   {{0, 90, 0}, {0, 90, 0}},   {{0, 270, 0}, {0, 270, 0}},
      {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 90}, {0, 0, 90}}, {{0, 0, 180}, {0, 0, 180}}, {{-30, 180, 0}, {330, 180, 0}},
  };
  for (const Case& c : exact) {
    const glm::vec3 got = engine::EulerFromQuat(engine::QuatFromEuler(c.set));
    EXPECT_EQ(got, c.read) << c.set.x << "," << c.set.y << "," << c.set.z;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::signbit(got[i])) << "no -0 on axis " << i;
  }
  // Within float noise, and never on the wrong side of 0/360.
  const std::vector<Case> near = {
      {{0, 180, 5}, {0, 180, 5}},   {{0, 180, -5}, {0, 180, 355}},      {{10, 180, 0}, {10, 180, 0}},
      {{45, 45, 45}, {45, 45, 45}}, {{0, 359.99f, 0}, {0, 359.99f, 0}}, {{0, 180, 0.001f}, {0, 180, 0.001f}},
  };
  for (const Case& c : near) ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler(c.set)), c.read, 1e-4f);

  auto& t = Make("rocket");
  t.SetEulerAngles({0, 180, 0});
  EXPECT_EQ(t.eulerAngles(), glm::vec3(0, 180, 0));
  EXPECT_EQ(t.localEulerAngles(), glm::vec3(0, 180, 0));
}

TEST_F(TransformTurnsTest, RotateTurnsAboutOwnOrWorldAxes) {
  auto& t = Make("rocket");
  t.SetEulerAngles({0, 90, 0});  // facing +x
  t.Rotate({1, 0, 0}, 30.0f);    // pitch about its own right, which is world -z
  ExpectNear(t.forward(), {std::cos(glm::radians(30.0f)), -std::sin(glm::radians(30.0f)), 0}, 1e-5f, "self");

  auto& w = Make("other");
  w.SetEulerAngles({0, 90, 0});
  w.Rotate({1, 0, 0}, 30.0f, engine::Transform::Space::World);  // about world x: forward +x stays
  ExpectNear(w.forward(), {1, 0, 0}, 1e-5f, "world");
  ExpectNear(w.up(), {0, std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))}, 1e-5f, "world up");

  // Under a turned parent, a local-axis turn is the same as it was at the root.
  auto& parent = Make("parent");
  parent.SetEulerAngles({0, 0, 40});
  auto& child = Make("child", &parent);
  child.Rotate({0, 1, 0}, 90.0f);
  ExpectNear(child.localEulerAngles(), {0, 90, 0}, 1e-4f, "child");

  // The wobble turns about a local copy of world up.
  auto& rocket = Make("wobbling");
  rocket.SetEulerAngles({0, 180, 0});
  const glm::vec3 localUp = glm::inverse(rocket.rotation()) * glm::vec3(0, 1, 0);
  rocket.Rotate(localUp, 10.0f);
  ExpectNear(rocket.eulerAngles(), {0, 190, 0}, 1e-4f, "wobble");
}

TEST_F(TransformTurnsTest, RotateAroundMovesAndTurnsAboutAPoint) {
  auto& t = Make("lander");
  t.localPosition = {5, 0, 0};
  t.RotateAround({0, 0, 0}, {0, 0, 1}, 90.0f);  // the orbit turns about the planet's z
  ExpectNear(t.position(), {0, 5, 0}, 1e-5f, "position");
  ExpectNear(t.up(), {-1, 0, 0}, 1e-5f, "turned with it");

  auto& parent = Make("pivotParent");
  parent.localPosition = {10, 0, 0};
  auto& child = Make("child", &parent);
  child.localPosition = {0, 2, 0};
  child.RotateAround({10, 0, 0}, {0, 0, 1}, -90.0f);
  ExpectNear(child.position(), {12, 0, 0}, 1e-5f, "child");
}

TEST_F(TransformTurnsTest, SetUpTakesTheShortestTurnFromWorldUp) {
  struct Case {
    const char* what;
    glm::vec3 dir;
  };
  const std::vector<Case> cases = {
      {"right", {1, 0, 0}}, {"tilted", {1, 1, 0}}, {"towards the camera", {0, 0.5f, -1}},
      {"down", {0, -1, 0}}, {"up", {0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& t = Make("arrow");
    t.SetEulerAngles({20, 70, 10});  // whatever it was before
    t.SetUp(c.dir);
    ExpectNear(t.up(), glm::normalize(c.dir), 1e-5f, "up");
    // Shortest: the turn's axis is perpendicular to both world up and the direction.
    const glm::vec3 ref = engine::FromToRotation({0, 1, 0}, c.dir) * glm::vec3(0, 1, 0);
    ExpectNear(ref, glm::normalize(c.dir), 1e-5f, "helper");
    EXPECT_NEAR(glm::angle(t.rotation()) * engine::Mathf::kRad2Deg, engine::Mathf::Angle({0, 1, 0}, c.dir), 1e-3f);
  }
  auto& t = Make("untouched");
  t.SetEulerAngles({0, 30, 0});
  t.SetUp({0, 0, 0});
  ExpectNear(t.eulerAngles(), {0, 30, 0}, 1e-4f, "zero direction");
}

TEST_F(TransformTurnsTest, LookAtPointsForwardAtTheTarget) {
  auto& cam = Make("camera");
  cam.localPosition = {0, 5, -10};
  cam.LookAt({0, 5, 0});
  ExpectNear(cam.forward(), {0, 0, 1}, 1e-5f, "level");
  cam.LookAt({10, 5, -10});
  ExpectNear(cam.forward(), {1, 0, 0}, 1e-5f, "side");
  ExpectNear(cam.up(), {0, 1, 0}, 1e-5f, "upright");
  cam.LookAt({0, 20, -10});  // straight up: still a valid turn
  ExpectNear(cam.forward(), {0, 1, 0}, 1e-5f, "straight up");
}

TEST_F(TransformTurnsTest, AnglesBetweenVectors) {
  using engine::Mathf::Angle;
  using engine::Mathf::SignedAngle;
  EXPECT_NEAR(Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(Angle({1, 0, 0}, {2, 0, 0}), 0.0f, 1e-4f);
  EXPECT_NEAR(Angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(Angle({1, 1, 0}, {1, 0, 0}), 45.0f, 1e-4f);
  EXPECT_EQ(Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
  EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90.0f, 1e-4f);
}

}  // namespace
