// A rocket that lands on a planet stands on its surface: the lander's descent ends with the
// rocket's foot on the body the planet template builds, under a planet sky.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "app/templates/PlanetTemplate.h"
#include "core/EventManager.h"
#include "desk/DeskAssets.h"
#include "desk/DeskBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "flight/RocketController.h"
#include "flight/RocketLander.h"
#include "world/Planet.h"
#include "world/PlanetData.h"

namespace {

using namespace Quillmark;

class PlanetRenderTest : public rendertest::RenderFixture {};

TEST_F(PlanetRenderTest, TheLandedRocketStandsOnThePlanet) {
  if (IsSkipped() || HasFatalFailure()) return;
  PlanetData record;
  record.name = "Aurelia";
  record.planetParameters.planetIndex = 2;
  record.look.bodyColor = {0.95f, 0.76f, 0.31f, 1.0f};
  record.look.secondColor = {0.88f, 0.56f, 0.17f, 1.0f};
  record.look.pattern = "bands";
  record.look.radius = 10.0f;
  record.look.ring = true;
  record.look.ringColor = {0.91f, 0.85f, 0.66f, 1.0f};
  Planet* planet = app::templates::BuildPlanet(world, record, nullptr);
  planet->Init(record, true);

  auto* sky = world.CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->top = {0.06f, 0.04f, 0.18f, 1.0f};
  sky->horizon = {0.42f, 0.29f, 0.77f, 1.0f};
  sky->bottom = {0.16f, 0.13f, 0.31f, 1.0f};
  world.CreateObject("Sun")->AddComponent<engine::Light>();

  // The catalogue's first rocket, with its lander and a collider on a part, coming in from the right.
  std::vector<std::string> problems;
  const DeskAssets assets = Desk::LoadDeskAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  engine::GameObject* rocket = Desk::BuildRocket(world, nullptr, *assets.rockets->At(0), assets)->gameObject();
  rocket->transform().SetPosition({13.0f, 4.0f, 0.0f});
  rocket->transform().SetEulerAngles({0.0f, 0.0f, 40.0f});
  rocket->AddComponent<engine::Rigidbody>()->isKinematic = true;
  rocket->transform().GetChild(0)->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.6f;
  auto* lander = rocket->AddComponent<RocketLander>();
  lander->_defRot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);  // upright, as on the pad
  for (int i = 0; i < 600 && lander->phase != RocketLander::Phase::TouchedDown; ++i) world.Tick(1.0 / 30.0);
  ASSERT_EQ(lander->phase, RocketLander::Phase::TouchedDown);
  EXPECT_NEAR(rocket->transform().position().y, record.look.radius, 1e-3f) << "its foot on the surface";

  auto* cam = world.CreateObject("Main Camera");
  cam->transform().SetPosition({0.0f, 13.0f, -16.0f});
  cam->transform().LookAt({0.0f, 9.0f, 0.0f});
  cam->AddComponent<engine::Camera>()->fieldOfView = 50.0f;
  const app::Image img = RenderFrames(nullptr);
  // The planet's yellow fills the lower middle, the rocket's white body stands above it.
  const int w = img.width, h = img.height;
  auto yellow = [](glm::u8vec4 p) { return p.r > 150 && p.g > 90 && p.b < 110; };
  auto white = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  EXPECT_GT(rendertest::CountPixels(img, w / 4, h * 3 / 4, w * 3 / 4, h, yellow), w * h / 40);
  EXPECT_GT(rendertest::CountPixels(img, w * 2 / 5, h / 5, w * 3 / 5, h * 3 / 5, white), 50);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/planet-landed.png"));
  world.Destroy(rocket);
  world.Destroy(planet->gameObject());
  world.Tick(0.0);
}

}  // namespace
