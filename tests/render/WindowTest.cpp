// The window: a clear message when no display is there, and SDL events turned into game input.
#include <cstdio>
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
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Opens a window with no display in sight; exits 0 when it failed with the expected message.
[[noreturn]] void OpenWithoutDisplay(const char* videoDriver) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", videoDriver);
  app::Window window;
  engine::World world;
  const bool opened = window.Open();
  const std::string& e = window.error();
  const std::string head = "cannot open a window (no display?): ";
  const std::string tail = ". Run with --headless to play without a window.";
  // SDL's reason sits between the two sentences.
  const bool ok = !opened && !window.isOpen() && !window.PollEvents(world) && e.starts_with(head) &&
                  e.ends_with(tail) && e.size() > head.size() + tail.size();
  std::fprintf(stderr, "window error: %s\n", e.c_str());
  std::exit(ok ? 0 : 1);
}

// Each case runs in a fresh child process: the other tests keep SDL's video subsystem up in this one.
TEST(WindowOpenDeathTest, NoDisplayGivesAMessageNamingHeadless) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* pattern = "window error: cannot open a window \\(no display\\?\\): .+\\. Run with --headless";
  // SDL's own choice (it would fall back to a driver that shows nothing), and X11 asked for by name.
  EXPECT_EXIT(OpenWithoutDisplay(nullptr), ::testing::ExitedWithCode(0), pattern);
  EXPECT_EXIT(OpenWithoutDisplay("x11"), ::testing::ExitedWithCode(0), pattern);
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
    world.input.BeginFrame(world.screenSize);
    return running;
  }
};

TEST_F(WindowEvents, PointerIsFedWithTheOriginAtTheBottomLeft) {
  ASSERT_TRUE(Frame());
  EXPECT_EQ(world.screenSize, window.DrawableSize());
  PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(world.input.GetMouseButtonDown());
  // The centre of the pixel pressed.
  EXPECT_EQ(world.input.mousePosition(), glm::vec2(100.5f, static_cast<float>(world.screenSize.y - 200) - 0.5f));
  PushButton(SDL_MOUSEBUTTONUP, 110, 200);
  Frame();
  EXPECT_TRUE(world.input.GetMouseButtonUp());
  EXPECT_FALSE(world.input.GetMouseButton());
}

// Fault: the top pixel row of the window came out at y = height, just outside every rectangle.
TEST_F(WindowEvents, TheTopAndBottomPixelRowsLandInsideTheScreen) {
  ASSERT_TRUE(Frame());
  const glm::vec2 size(world.screenSize);
  for (int row : {0, world.screenSize.y - 1}) {
    SCOPED_TRACE(row);
    PushButton(SDL_MOUSEBUTTONDOWN, 0, row);
    Frame();
    const glm::vec2 p = world.input.mousePosition();
    EXPECT_GE(p.y, 0.0f);
    EXPECT_LT(p.y, size.y);
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LT(p.x, size.x);
    PushButton(SDL_MOUSEBUTTONUP, 0, row);
    Frame();
  }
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
      {SDLK_F1, engine::Key::F1},     {SDLK_ESCAPE, engine::Key::Escape}, {SDLK_SPACE, engine::Key::Space},
      {SDLK_LEFT, engine::Key::Left}, {SDLK_RIGHT, engine::Key::Right},   {SDLK_UP, engine::Key::Up},
      {SDLK_DOWN, engine::Key::Down}, {SDLK_RETURN, engine::Key::Return}, {SDLK_F2, engine::Key::F2},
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
