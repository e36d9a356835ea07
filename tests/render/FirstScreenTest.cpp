// The first screen as the player sees it: the game's boot and level scenes built by the app,
// drawn in a real window.
#include <filesystem>
#include <memory>
#include <set>

#include "app/render/Image.h"
#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/GameScenesFixture.h"

namespace {

class FirstScreenTest : public rendertest::GameScenesFixture {};

TEST_F(FirstScreenTest, ShowsTheCountersAtTheTopTheRocketOnItsPadAndTheDeskBelow) {
  const engine::UIDrawList* ui = StartGame(/*withPlanets=*/false);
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

  // The gold dollar icon at the top left, the cyan diamond icon at the top right.
  auto gold = [](glm::u8vec4 p) { return p.r > 200 && p.g > 150 && p.b < 90; };
  auto cyan = [](glm::u8vec4 p) { return p.r < 140 && p.g > 180 && p.b > 220; };
  EXPECT_GT(rendertest::CountPixels(img, 0, 0, w / 2, h / 8, gold), 800);
  EXPECT_GT(rendertest::CountPixels(img, w / 2, 0, w, h / 8, cyan), 400);
  // The rocket's white body stands in the centre column.
  auto white = [](glm::u8vec4 p) { return p.r > 215 && p.g > 215 && p.b > 215; };
  EXPECT_GT(rendertest::CountPixels(img, w * 2 / 5, h / 4, w * 3 / 5, h * 3 / 4, white), 1500);
  // The desk's dark blue cells fill the lower part, below the pad.
  auto plate = [](glm::u8vec4 p) { return p.b > p.r + 40 && p.b < 170 && p.r < 100; };
  EXPECT_GT(rendertest::CountPixels(img, 0, h * 11 / 20, w, h * 17 / 20, plate), w * h / 8);

  for (auto& go : world.objects()) world.Destroy(go.get());
  world.Tick(0.0);
}

}  // namespace
