// The first screen as the player sees it: the demo scene built by the app, drawn in a real window.
#include <set>

#include "app/render/Image.h"
#include "app/scenes/DemoScene.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/RenderFixture.h"

namespace {

class FirstScreenTest : public rendertest::RenderFixture {};

TEST_F(FirstScreenTest, ShowsTitleAtTheTopRocketInTheMiddleAndButtonBelow) {
  app::BuildDemoScene(world);
  for (int i = 0; i < 3; ++i) world.Tick(1.0 / 30.0);
  const engine::UIDrawList* ui = &world.GetSystem<engine::UiSystem>()->drawList();
  app::Image img = RenderFrames(ui);
  app::SavePng(img, rendertest::OutDir() + "/first-screen.png");
  const int w = img.width, h = img.height;

  // Not blank: many distinct colours.
  std::set<uint32_t> colours;
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4) {
      auto p = img.At(x, y);
      colours.insert(p.r << 16 | p.g << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 200u);

  // The yellow title sits in the top fifth.
  auto yellow = [](glm::u8vec4 p) { return p.r > 200 && p.g > 170 && p.b < 90; };
  EXPECT_GT(rendertest::CountPixels(img, 0, 0, w, h / 5, yellow), 2000);
  // The rocket's white body and red parts stand in the middle band around the centre column.
  auto white = [](glm::u8vec4 p) { return p.r > 215 && p.g > 215 && p.b > 215; };
  auto red = [](glm::u8vec4 p) { return p.r > 180 && p.g < 90 && p.b < 90; };
  EXPECT_GT(rendertest::CountPixels(img, w * 2 / 5, h * 2 / 5, w * 3 / 5, h * 3 / 5, white), 1500);
  EXPECT_GT(rendertest::CountPixels(img, w / 3, h / 3, w * 2 / 3, h * 2 / 3, red), 1000);
  // The green launch button is in the bottom fifth.
  auto green = [](glm::u8vec4 p) { return p.g > 150 && p.r < 90 && p.b < 120; };
  EXPECT_GT(rendertest::CountPixels(img, 0, h * 4 / 5, w, h, green), 5000);
}

}  // namespace
