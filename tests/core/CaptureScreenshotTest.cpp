/*
 * Feeds a fake renderer's picture through CaptureTransparentScreenshot and compares the bytes that
 * reach WritePng. The fake draws the same scene for a light or a dark background, and the
 * differences between the two renders are what transparency can be worked out from. The second
 * test installs no renderer and expects a refusal with a log line.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CaptureScreenshot.h"
#include "engine/Log.h"
#include "engine/render/Looks.h"

using namespace Quillmark::Core;

namespace {

// Renders a fixed picture on whatever background it is asked for: pixel 0 an opaque red part,
// pixel 1 background only, pixel 2 a half-transparent white.
struct FakeRenderer : IOffscreenRenderer {
  std::vector<uint8_t> written;
  bool RenderCamera(const engine::Camera&, int, int, glm::vec4 bg, std::vector<uint8_t>& rgba) override {
    const uint8_t b = bg.r > 0.5f ? 255 : 0;
    const uint8_t half = bg.r > 0.5f ? 255 : 128;
    rgba = {200, 10, 20, 255, b, b, b, 255, half, half, half, 255};
    return true;
  }
  bool WritePng(const std::filesystem::path&, int, int, const std::vector<uint8_t>& rgba) override {
    written = rgba;
    return true;
  }
};

using Capture = GameFixture;

}  // namespace

TEST_F(Capture, BackgroundBecomesTransparentAndSolidPixelsKeepTheirColour) {
  auto* cam = world.CreateObject("icon camera")->AddComponent<engine::Camera>();
  FakeRenderer renderer;
  CaptureScreenshot::SetRenderer(&renderer);
  ASSERT_TRUE(CaptureScreenshot::CaptureTransparentScreenshot(*cam, 3, 1, "rocket_0.png"));
  // The third pixel is 255 on white and 128 on black. The gap of 127 leaves alpha 255 - 127 = 128,
  // and dividing the black render's 128 by that coverage gives back full white, 255.
  const std::vector<uint8_t> expected = {200, 10,  20,  255,  // identical on both: opaque, unchanged
                                         0,   0,   0,   0,    // shows the background: transparent
                                         255, 255, 255, 128};
  EXPECT_EQ(renderer.written, expected);
}

TEST_F(Capture, AHeadlessRunSaysItCannotRenderAndWritesNothing) {
  auto* cam = world.CreateObject("icon camera")->AddComponent<engine::Camera>();
  engine::LogCapture log;
  EXPECT_FALSE(CaptureScreenshot::CaptureTransparentScreenshot(*cam, 64, 64, "rocket_0.png"));
  EXPECT_TRUE(log.Contains("headless"));
}
