// UI images naming an icon show the icon's meshes rendered into a texture once and kept: the
// model's colour in the middle, the background around it, one texture however many images show
// it, and a new one when the id is registered again. An unknown id draws the plain colour.
#include "RenderFixture.h"
#include "engine/render/IconLibrary.h"
#include "engine/render/Looks.h"

namespace {

bool IsOrange(glm::u8vec4 p) { return p.r > 140 && p.r > p.g + 50 && p.g > p.b; }
bool IsGreen(glm::u8vec4 p) { return p.g > 120 && p.g > p.r + 50 && p.g > p.b + 50; }
bool IsBackground(glm::u8vec4 p) { return p.r < 40 && p.g < 40 && p.b > 60 && p.b < 110; }

engine::IconSource Rocket(glm::vec4 body) {
  engine::IconSource s;
  s.parts.push_back({engine::meshes::Cylinder(0.5f, 2.0f), body});
  engine::IconPart nose{engine::meshes::Cone(0.5f, 1.0f), body};
  nose.transform = glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 0.0f});
  s.parts.push_back(nose);
  return s;
}

engine::UIDrawItem IconQuad(glm::vec2 min, float side, const std::string& icon) {
  engine::UIDrawItem item;
  item.quad.min = min;
  item.quad.max = min + glm::vec2(side);
  item.quad.icon = icon;
  return item;
}

class IconRenderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->clearColor = {0.05f, 0.05f, 0.35f, 1.0f};
  }
};

TEST_F(IconRenderTest, AnIconShowsItsModelOverTheBackgroundAndIsRenderedOnce) {
  engine::IconLibrary::Of(world).Register("rocket_1", Rocket({1.0f, 0.45f, 0.1f, 1.0f}));
  engine::UIDrawList ui;
  ui.items.push_back(IconQuad({40, 100}, 200, "rocket_1"));
  ui.items.push_back(IconQuad({300, 100}, 100, "rocket_1"));
  ui.items.push_back(IconQuad({40, 400}, 100, "nobody_registered_this"));
  ui.items.back().quad.color = {0.1f, 0.8f, 0.2f, 1.0f};
  const app::Image img = RenderFrames(&ui, 3);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/icons.png"));

  EXPECT_TRUE(IsOrange(img.At(140, 200))) << "the rocket in the middle of the big icon";
  EXPECT_TRUE(IsOrange(img.At(350, 150)));
  EXPECT_TRUE(IsBackground(img.At(45, 105))) << "the corner shows what is behind";
  EXPECT_TRUE(IsBackground(img.At(235, 295)));
  // The rocket stands upright: its nose near the top, narrower than its body.
  const int noseWidth = rendertest::CountPixels(img, 40, 145, 240, 146, IsOrange);
  const int bodyWidth = rendertest::CountPixels(img, 40, 250, 240, 251, IsOrange);
  EXPECT_GT(bodyWidth, noseWidth);
  EXPECT_GT(noseWidth, 0);
  EXPECT_TRUE(IsGreen(img.At(90, 450))) << "an unknown icon is its plain colour";
  EXPECT_EQ(renderer.cachedIconCount(), 1u);

  // Registered again with another colour: drawn anew, still one texture.
  engine::IconLibrary::Of(world).Register("rocket_1", Rocket({0.1f, 0.8f, 0.2f, 1.0f}));
  const app::Image again = RenderFrames(&ui, 1);
  EXPECT_TRUE(IsGreen(again.At(140, 200)));
  EXPECT_EQ(renderer.cachedIconCount(), 1u);
}

TEST_F(IconRenderTest, AnIconIsTintedAndFilledLikeAnyImage) {
  engine::IconLibrary::Of(world).Register("tank", Rocket({1.0f, 1.0f, 1.0f, 1.0f}));
  engine::UIDrawList ui;
  ui.items.push_back(IconQuad({40, 100}, 200, "tank"));
  ui.items.back().quad.color = {1.0f, 0.2f, 0.2f, 1.0f};
  ui.items.back().quad.fillMethod = engine::FillMethod::Horizontal;
  ui.items.back().quad.fillAmount = 0.5f;
  const app::Image img = RenderFrames(&ui, 1);
  const glm::u8vec4 left = img.At(130, 200), right = img.At(150, 200);
  EXPECT_GT(left.r, left.g + 80) << "tinted red";
  EXPECT_TRUE(IsBackground(right)) << "the right half is not filled";
}

}  // namespace
