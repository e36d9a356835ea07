// The developer capture tool draws through the window's renderer: a transparent PNG of what a
// camera sees, with the rocket opaque and the background clear.
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "app/run/Display.h"
#include "core/CaptureScreenshot.h"
#include "desk/DeskAssets.h"
#include "desk/DeskBuilder.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "tests/render/RenderFixture.h"

namespace {

TEST(TransparentCaptureTest, WritesAPngWithClearCornersAndAnOpaqueRocket) {
  if (!rendertest::HaveDisplay()) GTEST_SKIP() << "no display; run under xvfb-run";
  rendertest::KeepVideoLoaded();
  engine::World world;
  std::string error;
  auto display = app::OpenWindowDisplay(world, error);
  ASSERT_TRUE(display) << error;
  ASSERT_NE(Quillmark::Core::CaptureScreenshot::Renderer(), nullptr);
  // A camera straight in front of a rocket whose body fills the middle of the picture.
  auto* cam = world.CreateObject("Main Camera");
  cam->transform().localPosition = {0, 1.7f, -10.0f};
  cam->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
  world.CreateObject("Sun")->AddComponent<engine::Light>();
  std::vector<std::string> problems;
  const Quillmark::DeskAssets assets =
      Quillmark::Desk::LoadDeskAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  Quillmark::Desk::BuildRocket(world, nullptr, *assets.rockets->At(0), assets);
  world.Tick(1.0 / 30.0);
  auto* camera = engine::Camera::main(world);
  ASSERT_NE(camera, nullptr);
  const std::string file = rendertest::OutDir() + "/capture.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(Quillmark::Core::CaptureScreenshot::CaptureTransparentScreenshot(*camera, 200, 360, file));

  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 360);
  auto alpha = [&](int x, int y) { return px[(y * w + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(w - 1, 0), 0);
  EXPECT_EQ(alpha(w / 2, h / 2), 255);  // the rocket's body stands in the middle
  stbi_image_free(px);
  display.reset();
  EXPECT_EQ(Quillmark::Core::CaptureScreenshot::Renderer(), nullptr);
}

}  // namespace
