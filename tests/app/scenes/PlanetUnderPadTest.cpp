// Whatever planet the save stands on, the level scene draws it under the pad without hiding any
// of the desk: from the main camera, every corner of every bottom-row cell's box (the plate and
// the module standing on it) is seen past the current planet's body, the body's top still meets
// the pad's foot, and the planet ahead (past the last real one a filler) keeps its full size.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/level/PlanetsSection.h"
#include "desk/DeskBuilder.h"
#include "desk/RocketsData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Looks.h"
#include "tests/app/GameRunFixture.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace {


struct Sphere {
  glm::vec3 center;
  float radius;
};

// True when the straight line from `eye` to `point` passes through the ball before reaching it.
bool Hides(const Sphere& ball, const glm::vec3& eye, const glm::vec3& point) {
  const glm::vec3 d = point - eye;
  const float length = glm::length(d);
  const glm::vec3 dir = d / length;
  const glm::vec3 oc = eye - ball.center;
  const float b = glm::dot(oc, dir);
  const float disc = b * b - (glm::dot(oc, oc) - ball.radius * ball.radius);
  if (disc <= 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  return t > 0.0f && t < length;
}

Sphere BodyOf(const Quillmark::Planet& planet) {
  const engine::Bounds b = planet.meshRendererPlanet->bounds();
  return {b.center(), b.extents().x};
}

class PlanetUnderPadTest : public GameRunFixture {
 protected:
  // The cells of the desk's lowest row.
  std::vector<engine::GameObject*> BottomRow() {
    std::vector<engine::GameObject*> cells;
    for (int i = 0;; ++i) {
      engine::GameObject* cell = w().Find(Quillmark::Desk::kDeskCellPrefix + std::to_string(i));
      if (!cell) break;
      cells.push_back(cell);
    }
    if (cells.empty()) return cells;
    const float lowest = (*std::min_element(cells.begin(), cells.end(), [](auto* a, auto* b) {
                           return a->transform().position().y < b->transform().position().y;
                         }))->transform().position().y;
    std::erase_if(cells, [&](auto* c) { return c->transform().position().y > lowest + 0.01f; });
    return cells;
  }

  // The world corners of a cell's box.
  static std::vector<glm::vec3> Corners(engine::GameObject& cell) {
    const auto* box = cell.GetComponent<engine::BoxCollider>();
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
      corners.push_back(cell.transform().TransformPoint(box->center + 0.5f * sign * box->size));
    }
    return corners;
  }
};

TEST_F(PlanetUnderPadTest, EveryRealPlanetStandsUnderThePadWithoutHidingTheDesksBottomRow) {
  const int realPlanets = Quillmark::RocketsData::kPlanetChainLength - Quillmark::PlanetsData::kFillerCount;
  ASSERT_GT(realPlanets, 0);
  for (int index = 0; index < realPlanets; ++index) {
    SCOPED_TRACE("current planet " + std::to_string(index));
    Save("currentPlanet", index);
    Save("targetPlanet", index + 1);
    Start();
    Frames(10);

    auto* manager = w().FindObjectOfType<Quillmark::PlanetManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->CurrentPlanet && manager->TargetPlanet);
    ASSERT_EQ(manager->CurrentPlanet->planetIndex, index);
    const Sphere body = BodyOf(*manager->CurrentPlanet.Get());
    EXPECT_NEAR(body.center.y + body.radius, app::level::kPadFootY, 0.05f);
    EXPECT_LE(body.radius, app::level::kMaxRadiusUnderPad + 0.05f);
    const Quillmark::PlanetData& ahead = manager->planetsData->At(index + 1);
    if (!ahead.isDummy) {
      EXPECT_NEAR(BodyOf(*manager->TargetPlanet.Get()).radius, ahead.look.radius, 0.05f);
    }

    engine::Camera* camera = engine::Camera::main(w());
    ASSERT_NE(camera, nullptr);
    const glm::vec3 eye = camera->transform().position();
    const std::vector<engine::GameObject*> row = BottomRow();
    ASSERT_FALSE(row.empty());
    int hidden = 0;
    for (engine::GameObject* cell : row)
      for (const glm::vec3& corner : Corners(*cell)) hidden += Hides(body, eye, corner) ? 1 : 0;
    EXPECT_EQ(hidden, 0) << "radius " << manager->planetsData->At(index).look.radius;
    Stop();
  }
}

}  // namespace
