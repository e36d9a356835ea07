#pragma once
// A real window and renderer per test, for tests that read back pixels. Under xvfb-run a window
// must open; without any display the test is skipped with the reason.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/render/GLRenderer.h"
#include "app/render/Image.h"
#include "app/window/Window.h"
#include "engine/World.h"

namespace rendertest {

// A display, or SDL's offscreen driver asked for by name.
inline bool HaveDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

inline std::string OutDir() {
  const char* dir = std::getenv("ROCKET_TEST_OUT");
  std::string out = dir && *dir ? dir : "/tmp/rocket-render-tests";
  std::filesystem::create_directories(out);
  return out;
}

// Pixels of `img` in [x0, x1) x [y0, y1) for which `pred` holds.
inline int CountPixels(const app::Image& img, int x0, int y0, int x1, int y1,
                       const std::function<bool(glm::u8vec4)>& pred) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pred(img.At(x, y))) ++n;
  return n;
}

// Keeps SDL's video subsystem (and with it the X connection and Mesa's driver) up for the rest of
// the process. Closing the last window otherwise unloads the driver, and the leak checker then
// reports the driver's own one-time allocations from an unloaded module.
inline void KeepVideoLoaded() {
  static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  (void)kept;
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (HaveDisplay()) KeepVideoLoaded();
    app::WindowSettings settings;
    settings.title = "rocket render test";
    if (!window.Open(settings)) {
      if (!HaveDisplay()) GTEST_SKIP() << "no display; run under xvfb-run: " << window.error();
      FAIL() << window.error();
    }
    ASSERT_TRUE(renderer.Init()) << renderer.error();
    world.screenSize = window.DrawableSize();
  }

  // Renders a few frames (caches warm, as in play) and reads the last one back.
  app::Image RenderFrames(const engine::UIDrawList* ui, int frames = 3) {
    app::Image img;
    for (int i = 0; i < frames; ++i) {
      renderer.Render(world, ui);
      img = renderer.ReadPixels();
      window.Swap();
    }
    return img;
  }

  app::Window window;        // declared first: the renderer goes before its context
  app::GLRenderer renderer;
  engine::World world;
};

}  // namespace rendertest
