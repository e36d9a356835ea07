// Camera conversions between world, screen and viewport points, and picking: a ray through an
// object's screen point hits that object, whatever the camera's pose.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Looks.h"

namespace {

// Puts a tilted camera in a small world with a fixed 540 x 960 screen, checks that its point
// conversions undo one another, then that picking agrees with them. SetUp builds world and camera
// anew for each test, so a test may turn the camera freely. The last test chains the parts: world
// point to screen point, screen point to ray, ray into physics, and the object hit must be the one
// it started from.
struct CameraPointsTest : ::testing::Test {
  engine::World world{1};
  engine::Camera* camera = nullptr;
  void SetUp() override {
    world.screenSize = {540, 960};
    auto* go = world.CreateObject("Main Camera");
    go->transform().localPosition = {0.0f, 0.5f, -17.0f};
    go->transform().SetLocalEulerAngles({6.0f, 0.0f, 0.0f});  // the level's camera
    camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 55.0f;
  }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], eps) << what << " axis " << i;
}

TEST_F(CameraPointsTest, ScreenAndViewportPointsConvertBothWays) {
  struct Case {
    glm::vec3 screen, viewport;
  };
  // x and y scale with the screen size while z passes through unchanged: 135 / 540 = 0.25 and 720
  // / 960 = 0.75.
  const std::vector<Case> cases = {
      {{0, 0, 5}, {0, 0, 5}},
      {{540, 960, 1}, {1, 1, 1}},
      {{270, 480, 10}, {0.5f, 0.5f, 10}},
      {{135, 720, 0}, {0.25f, 0.75f, 0}},
      {{-54, 1056, 3}, {-0.1f, 1.1f, 3}},  // off screen stays linear
  };
  for (const Case& c : cases) {
    ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport, 1e-6f, "to viewport");
    ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen, 1e-3f, "to screen");
  }
}

TEST_F(CameraPointsTest, WorldPointsComeBackFromTheirViewportPoints) {
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-3, 4, 2), glm::vec3(2.5f, -6, 10), glm::vec3(0, 0.5f, -10)}) {
    // v.z keeps the depth, without which the way back would give a whole line of points instead of
    // p.
    const glm::vec3 v = camera->WorldToViewportPoint(p);
    ExpectNear(camera->ViewportToWorldPoint(v), p, 2e-3f, "viewport round trip");
    const glm::vec3 s = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(s), p, 2e-3f, "screen round trip");
  }
  // The middle of the viewport lies straight ahead.
  const glm::vec3 ahead = camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f});
  ExpectNear(ahead, camera->transform().position() + camera->transform().forward() * 10.0f, 1e-3f, "ahead");
}

TEST_F(CameraPointsTest, ARayThroughACellsScreenPointHitsThatCell) {
  // A 3 x 2 desk of cells below the rocket, as the level lays it out.
  std::vector<engine::GameObject*> cells;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      auto* cell = world.CreateObject("Cell" + std::to_string(row * 3 + col));
      // Columns sit 2.2 apart and boxes are 2 wide, so a gap of 0.2 parts neighbours and a ray
      // slightly off still can't graze two.
      cell->transform().localPosition = {-2.2f + 2.2f * static_cast<float>(col), -6.0f + 2.2f * static_cast<float>(row),
                                         -2.0f + static_cast<float>(row)};
      cell->AddComponent<engine::BoxCollider>()->size = {2.0f, 0.4f, 2.0f};
      cells.push_back(cell);
    }
  for (const float yaw : {0.0f, 8.0f}) {
    camera->transform().SetLocalEulerAngles({6.0f, yaw, 0.0f});
    for (engine::GameObject* cell : cells) {
      SCOPED_TRACE(cell->name());
      const glm::vec3 screen = camera->WorldToScreenPoint(cell->transform().position());
      // A point behind the camera has no meaningful ray through the screen, so the test stops here
      // before casting one.
      ASSERT_GT(screen.z, 0.0f);
      const engine::Camera::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
      engine::RaycastHit hit;
      ASSERT_TRUE(engine::Physics::Raycast(world, ray.origin, ray.direction, 100.0f, engine::Physics::kAllLayers, hit));
      EXPECT_EQ(hit.gameObject(), cell);
    }
  }
}

}  // namespace
