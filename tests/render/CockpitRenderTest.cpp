// The cockpit as the player sees it on the pad: the buy, launch and free-module buttons in the
// desk top's strip under the cells, the free button showing the offered module drawn from its
// mesh.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/render/Image.h"
#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/GameScenesFixture.h"

namespace {

class CockpitRenderTest : public rendertest::GameScenesFixture {};

TEST_F(CockpitRenderTest, ShowsTheThreeButtonsUnderTheDeskAndTheOfferedModule) {
  const engine::UIDrawList* ui = StartGame(/*withPlanets=*/false);
  app::Image img = RenderFrames(ui);
  app::SavePng(img, rendertest::OutDir() + "/cockpit.png");
  const int w = img.width, h = img.height;

  // The strip under the cells: green buy on the left, orange launch in the middle, violet free
  // button on the right (the buy and launch buttons still greyed out, so their colours are dimmer).
  const int top = h * 17 / 20;
  auto green = [](glm::u8vec4 p) { return p.g > p.r + 30 && p.g > p.b + 20; };
  auto orange = [](glm::u8vec4 p) { return p.r > p.g + 40 && p.g > p.b + 10; };
  auto violet = [](glm::u8vec4 p) { return p.b > p.g + 60 && p.r > p.g + 30; };
  EXPECT_GT(rendertest::CountPixels(img, 0, top, w / 3, h, green), w * h / 400) << "buy";
  EXPECT_GT(rendertest::CountPixels(img, w / 3, top, w * 2 / 3, h, orange), w * h / 400) << "launch";
  EXPECT_GT(rendertest::CountPixels(img, w * 2 / 3, top, w, h, violet), w * h / 400) << "free";
  // The offered module drawn from its mesh: strongly coloured pixels on the free button that are
  // not the button's violet (a missing icon would be a plain white square).
  auto module = [&violet](glm::u8vec4 p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi - lo > 60 && !violet(p);
  };
  const int icon = rendertest::CountPixels(img, w * 2 / 3, top, w, h, module);
  EXPECT_GT(icon, w * h / 2000) << "icon";

  for (auto& go : world.objects()) world.Destroy(go.get());
  world.Tick(0.0);
}

}  // namespace
