// The window: a clear message when no display is there, and SDL events turned into game input.
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>

#include "RenderFixture.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowOpen, NoDisplayGivesAMessageNamingHeadless) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  app::Window window;
  EXPECT_FALSE(window.Open());
  EXPECT_FALSE(window.isOpen());
  EXPECT_NE(window.error().find("cannot open a window (no display?): "), std::string::npos) << window.error();
  EXPECT_NE(window.error().find("Run with --headless to play without a window."), std::string::npos);
  engine::World world;
  EXPECT_FALSE(window.PollEvents(world));
}

class WindowEvents : public rendertest::RenderFixture {
 protected:
  void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window.sdlWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window.sdlWindow());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // One frame's worth of input, as the main loop does it.
  bool Frame() {
    const bool running = window.PollEvents(world);
    world.input.BeginFrame();
    return running;
  }
};

TEST_F(WindowEvents, PointerIsFedWithTheOriginAtTheBottomLeft) {
  ASSERT_TRUE(Frame());
  EXPECT_EQ(world.screenSize, window.DrawableSize());
  PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(world.input.GetMouseButtonDown());
  EXPECT_EQ(world.input.mousePosition(), glm::vec2(100.0f, static_cast<float>(world.screenSize.y - 200)));
  PushButton(SDL_MOUSEBUTTONUP, 110, 200);
  Frame();
  EXPECT_TRUE(world.input.GetMouseButtonUp());
  EXPECT_FALSE(world.input.GetMouseButton());
}

TEST_F(WindowEvents, ClickShorterThanAFrameIsStillSeen) {
  Frame();
  PushButton(SDL_MOUSEBUTTONDOWN, 50, 60);
  PushButton(SDL_MOUSEBUTTONUP, 50, 60);
  PushKey(SDL_KEYDOWN, SDLK_F1);
  PushKey(SDL_KEYUP, SDLK_F1);
  Frame();
  EXPECT_TRUE(world.input.GetMouseButtonDown());
  EXPECT_TRUE(world.input.GetKeyDown(engine::Key::F1));
  Frame();
  EXPECT_TRUE(world.input.GetMouseButtonUp());
  EXPECT_FALSE(world.input.GetKey(engine::Key::F1));
}

TEST_F(WindowEvents, GameKeysAreMapped) {
  const std::vector<std::pair<SDL_Keycode, engine::Key>> keys = {
      {SDLK_F1, engine::Key::F1},         {SDLK_ESCAPE, engine::Key::Escape}, {SDLK_SPACE, engine::Key::Space},
      {SDLK_LEFT, engine::Key::Left},     {SDLK_RIGHT, engine::Key::Right},   {SDLK_UP, engine::Key::Up},
      {SDLK_DOWN, engine::Key::Down},     {SDLK_RETURN, engine::Key::Return}, {SDLK_F2, engine::Key::F2},
  };
  for (const auto& [sdl, key] : keys) {
    PushKey(SDL_KEYDOWN, sdl);
    Frame();
    EXPECT_TRUE(world.input.GetKeyDown(key)) << SDL_GetKeyName(sdl);
    PushKey(SDL_KEYUP, sdl);
    Frame();
    EXPECT_FALSE(world.input.GetKey(key)) << SDL_GetKeyName(sdl);
  }
}

TEST_F(WindowEvents, QuitEndsTheLoop) {
  EXPECT_TRUE(Frame());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Frame());
}

TEST_F(WindowEvents, ResizeUpdatesTheScreenSize) {
  SDL_SetWindowSize(window.sdlWindow(), 450, 800);
  // The X server confirms the new size asynchronously.
  for (int i = 0; i < 100 && world.screenSize != glm::ivec2(450, 800); ++i) {
    Frame();
    SDL_Delay(10);
  }
  EXPECT_EQ(world.screenSize, glm::ivec2(450, 800));
  renderer.Render(world, nullptr);
  EXPECT_EQ(renderer.ReadPixels().width, 450);
}

}  // namespace
