/*
 * Checks how bodies turn gravity, forces, explosions, torque and drag into motion, against closed
 * formulas for a known number of fixed steps. Each case builds a world, sets up one body, pushes
 * it, runs Steps and then compares velocity or pose. One-off pushes change the velocity within the
 * call, so some tests read it without stepping, while continuous forces need a step to show.
 * Forces have to be added before the step that is meant to use them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

// Must equal the 0.02 that Steps passes to Tick, since the expected values multiply by it.
constexpr double kDt = 0.02;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// After 50 steps the falling body has v = -9.81 and y = 10 - 9.81 x 0.0004 x 1275 = 4.997. The
// exact parabola would give 5.095, well outside the tolerance, so the order of integration is
// pinned too. The kinematic row keeps gravity on to show that it is ignored.
TEST(PhysicsRigidbody, GravityIntegratesOverFixedSteps) {
  struct Case {
    const char* what;
    bool kinematic;
    bool gravity;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"falling body", false, true, true},
      {"body without gravity", false, false, false},
      {"kinematic body", true, true, false},
  };
  const int n = 50;
  for (const Case& c : cases) {
    World world;
    GameObject* go = world.CreateObject("body");
    go->transform().localPosition = {1, 10, 0};
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = c.kinematic;
    rb->useGravity = c.gravity;
    Steps(world, n);
    // Semi-implicit Euler: v_k = k g dt, y_n = g dt^2 n (n + 1) / 2.
    const double v = c.moves ? -9.81 * kDt * n : 0.0;
    const double y = 10.0 + (c.moves ? -9.81 * kDt * kDt * n * (n + 1) / 2.0 : 0.0);
    EXPECT_NEAR(rb->velocity.y, v, 1e-4) << c.what;
    EXPECT_NEAR(go->transform().position().y, y, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(go->transform().position().x, 1.0f) << c.what;
  }
  // The system's gravity is the world's to change.
  World world;
  GameObject* go = world.CreateObject("body");
  auto* rb = go->AddComponent<Rigidbody>();
  PhysicsSystem::Of(world).gravity = {0, 0, 5};
  Steps(world, 10);
  ExpectNear(rb->velocity, {0, 0, 5 * kDt * 10}, 1e-5f, "sideways gravity");
}

// With mass 2 and push 4 the speeds are 0.04 for a force, 0.08 for an acceleration, 2 for an
// impulse and 4 for a velocity change. The position moves by the new velocity within the same
// step. The second step must leave the speed alone, so a force that was not cleared would show up
// as 0.08.
TEST(PhysicsRigidbody, ForceModesScaleByMassAndTime) {
  struct Case {
    const char* what;
    ForceMode mode;
    float velocityAfter;  // along x, after one fixed step; mass 2, push 4
  };
  const std::vector<Case> cases = {
      {"force", ForceMode::Force, 4.0f / 2.0f * kDt},
      {"acceleration", ForceMode::Acceleration, 4.0f * kDt},
      {"impulse", ForceMode::Impulse, 4.0f / 2.0f},
      {"velocity change", ForceMode::VelocityChange, 4.0f},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* go = world.CreateObject("body");
    auto* rb = AddFloatingBody(go);
    rb->mass = 2.0f;
    rb->AddForce({4, 0, 0}, c.mode);
    Steps(world, 1);
    EXPECT_NEAR(rb->velocity.x, c.velocityAfter, 1e-5f) << c.what;
    EXPECT_NEAR(go->transform().position().x, c.velocityAfter * kDt, 1e-6f) << c.what;
    Steps(world, 1);  // a force lasts one step; the others were one-off
    EXPECT_NEAR(rb->velocity.x, c.velocityAfter, 1e-5f) << c.what << " (next step)";
  }
}

// The push fades as 1 - distance / radius: at 3 of 10 it is 10 x 0.7 = 7. The upwards value of 3
// aims as if the blast were 3 lower, which makes the direction (3, 3, 0) normalised, but the fade
// still uses the true distance of 3, so the length stays 7.
TEST(PhysicsRigidbody, ExplosionPushesAwayAndFadesWithDistance) {
  struct Case {
    const char* what;
    glm::vec3 body;
    float radius;
    float upwards;
    glm::vec3 velocity;  // impulse of 10 on mass 1
  };
  const float s = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {"out along x, 30% of the way to the edge", {3, 0, 0}, 10.0f, 0.0f, {7, 0, 0}},
      {"below the blast: pushed down", {0, -2, 0}, 10.0f, 0.0f, {0, -8, 0}},
      {"upwards modifier lifts the direction", {3, 0, 0}, 10.0f, 3.0f, {7 * s, 7 * s, 0}},
      {"beyond the radius", {12, 0, 0}, 10.0f, 0.0f, {0, 0, 0}},
      {"no radius: no fade", {30, 0, 0}, 0.0f, 0.0f, {10, 0, 0}},
      {"at the centre: straight up", {0, 0, 0}, 10.0f, 0.0f, {0, 10, 0}},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* go = world.CreateObject("crate");
    go->transform().localPosition = c.body;
    auto* rb = AddFloatingBody(go);
    rb->AddExplosionForce(10.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
    ExpectNear(rb->velocity, c.velocity, 1e-4f, c.what);
  }
}

// Torque is given in radians and angularVelocity is read in degrees per second, hence the
// conversions.
TEST(PhysicsRigidbody, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
  World world;
  GameObject* go = world.CreateObject("rocket");
  go->transform().SetLocalEulerAngles({0, 90, 0});  // its +x now points along world -z
  auto* rb = AddFloatingBody(go);
  rb->AddRelativeTorque({glm::radians(90.0f), 0, 0}, ForceMode::VelocityChange);
  ExpectNear(rb->angularVelocity, {0, 0, -90}, 1e-3f, "spin about world -z, degrees per second");

  Steps(world, 50);  // one second at 90 degrees per second
  // The spin is about a world axis, so it multiplies the starting rotation from the left.
  const glm::quat expected = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)) * QuatFromEuler({0, 90, 0});
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(go->transform().rotation(), expected)), 1.0f, 1e-4f);

  // A continuous torque spreads over the step and is divided by mass.
  rb->angularVelocity = glm::vec3(0.0f);
  // 2 / 4 = 0.5 radians per second squared is 28.65 degrees, and one step of 0.02 s makes 0.573.
  rb->mass = 4.0f;
  rb->AddTorque({0, 2, 0});
  Steps(world, 1);
  ExpectNear(rb->angularVelocity, {0, glm::degrees(2.0f / 4.0f) * kDt, 0}, 1e-3f, "torque over one step");
}

// Each step divides the speed by 1 + drag x dt, so 25 steps at drag 1 leave 10 / 1.02^25 = 6.1. At
// drag 1000 the divisor is 21, just below a twentieth of the speed. Multiplying by 1 - drag x dt
// would give -19 and throw the body back.
TEST(PhysicsRigidbody, DragSlowsWithoutReversing) {
  World world;
  GameObject* go = world.CreateObject("body");
  auto* rb = AddFloatingBody(go);
  rb->velocity = {10, 0, 0};
  rb->drag = 1.0f;
  Steps(world, 25);
  EXPECT_NEAR(rb->velocity.x, 10.0 / std::pow(1.0 + kDt, 25), 1e-3);

  rb->drag = 1000.0f;  // absurd drag all but stops the body and never throws it back
  const float before = rb->velocity.x;
  Steps(world, 1);
  EXPECT_GT(rb->velocity.x, 0.0f);
  EXPECT_LT(rb->velocity.x, before / 20.0f);
}

// Log lines are matched by part of their text, so rewording those messages breaks this test.
TEST(PhysicsRigidbody, BadNumbersAreLoggedAndSurvived) {
  LogCapture log;
  World world;
  GameObject* go = world.CreateObject("body");
  auto* rb = AddFloatingBody(go);
  rb->mass = 0.0f;
  rb->AddForce({1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity.x, 1.0f, 1e-6f) << "a zero mass reads as 1";
  EXPECT_TRUE(log.Contains("mass 0"));
  rb->AddForce({NAN, 0, 0});
  Steps(world, 1);
  EXPECT_TRUE(std::isfinite(go->transform().position().x));
  EXPECT_TRUE(log.Contains("non-finite force"));
}

}  // namespace
