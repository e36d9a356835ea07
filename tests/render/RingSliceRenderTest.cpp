// Segmented arcs are ring sprites with a radial fill: each slice covers its share of the ring
// from its origin, turned by the quad's rotation, and nothing inside the ring.
#include <cmath>

#include "RenderFixture.h"

namespace {

class RingSliceRenderTest : public rendertest::RenderFixture {};

TEST_F(RingSliceRenderTest, ASliceCoversItsShareOfTheRingOnly) {
  engine::UIDrawList ui;
  engine::UIDrawItem slice;
  slice.quad.min = {70, 280};
  slice.quad.max = {470, 680};
  slice.quad.sprite = "ring";
  slice.quad.color = {1.0f, 1.0f, 1.0f, 1.0f};
  slice.quad.fillMethod = engine::FillMethod::Radial360;
  slice.quad.fillAmount = 0.2f;  // one of five segments
  slice.quad.fillOrigin = 0;     // from the top, clockwise
  ui.items.push_back(slice);
  slice.quad.rotationDegrees = 180.0f;  // the same slice turned half round: from the bottom
  slice.quad.color = {1.0f, 0.0f, 0.0f, 1.0f};
  ui.items.push_back(slice);
  const app::Image img = RenderFrames(&ui, 1);
  EXPECT_TRUE(renderer.SaveScreenshotPng(rendertest::OutDir() + "/ring-slices.png"));

  const glm::vec2 centre{270, 480};
  const float radius = 200.0f - 0.11f * 200.0f;  // the middle of the ring's band
  // Degrees clockwise from the top, on screen.
  auto at = [&](float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 p = centre + glm::vec2(std::sin(a), -std::cos(a)) * radius;
    return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  auto white = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto red = [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b < 60; };
  EXPECT_TRUE(white(at(36.0f))) << "inside the first slice";
  EXPECT_FALSE(white(at(90.0f))) << "past its fifth of the ring";
  EXPECT_FALSE(white(at(-36.0f))) << "before its origin";
  EXPECT_TRUE(red(at(216.0f))) << "the turned slice starts at the bottom";
  EXPECT_FALSE(red(at(144.0f)));
  EXPECT_FALSE(white(img.At(270, 480)) || red(img.At(270, 480))) << "the ring's middle stays empty";
}

}  // namespace
