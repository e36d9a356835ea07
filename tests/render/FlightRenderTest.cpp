// The pad and a flight as the player sees them, drawn in a real window from the level the app
// builds: on the pad the rocket stands in the centre column above the desk; five seconds after
// lift-off the flight camera has kept the rocket in view, high in the sky, with the score at the
// top and the altitude gauge on the right.
#include <filesystem>
#include <memory>

#include "app/hud/FlightIndicators.h"
#include "app/render/Image.h"
#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/render/Looks.h"
#include "engine/ui/UiSystem.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "tests/render/GameScenesFixture.h"

namespace {

class FlightRenderTest : public rendertest::GameScenesFixture {};

TEST_F(FlightRenderTest, ThePadAndAFlightKeepTheRocketInViewWithTheScoreAndTheGauge) {
  const engine::UIDrawList* ui = StartGame(/*withPlanets=*/true);
  auto white = [](glm::u8vec4 p) { return p.r > 215 && p.g > 215 && p.b > 215; };

  app::Image pad = RenderFrames(ui);
  app::SavePng(pad, rendertest::OutDir() + "/flight-pad.png");
  const int w = pad.width, h = pad.height;
  EXPECT_GT(rendertest::CountPixels(pad, w * 2 / 5, h / 4, w * 3 / 5, h * 3 / 4, white), 1500);

  auto* managers = Quillmark::InstanceManager::Managers::instance();
  ASSERT_TRUE(managers && managers->rocketManager && managers->rocketManager->userRc);
  Quillmark::RocketController* rocket = managers->rocketManager->userRc.Get();
  Quillmark::Core::EventManager::OnLiftOff.Raise(rocket);
  for (int i = 0; i < 150; ++i) world.Tick(1.0 / 30.0);
  ASSERT_GT(rocket->transform().position().y, 20.0f);
  app::Image flight = RenderFrames(ui);
  app::SavePng(flight, rendertest::OutDir() + "/flight-climb.png");
  // The rocket, still in view: its white body in the middle band of the frame.
  EXPECT_GT(rendertest::CountPixels(flight, w / 4, h / 8, w * 3 / 4, h * 3 / 4, white), 800);
  // The score's white digits at the top centre, the gauge's dark bar at the right edge.
  EXPECT_GT(rendertest::CountPixels(flight, w / 3, h / 12, w * 2 / 3, h / 6, white), 150);
  auto bar = [](glm::u8vec4 p) { return p.r < 60 && p.g < 60 && p.b < 110; };
  EXPECT_GT(rendertest::CountPixels(flight, w * 17 / 20, h / 3, w, h * 2 / 3, bar), 200);

  for (auto& go : world.objects()) world.Destroy(go.get());
  world.Tick(0.0);
}

}  // namespace
