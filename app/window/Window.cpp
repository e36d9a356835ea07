/*
 * Opens and tears down the SDL window with its GL context, and turns SDL's event queue into the
 * World's input once per poll. Opening goes through the video subsystem, the window and the
 * context in that order, and a failure at any stage unwinds through the same teardown the
 * destructor uses. A press and release that arrive in one poll are split over two, so pointer and
 * key state carries over between polls.
 */
#include "app/window/Window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/World.h"

namespace app {

namespace {

// The text must not be null, as it is appended to a std::string.
std::string NoWindowMessage(const char* sdlError) {
  return std::string("cannot open a window (no display?): ") + sdlError +
         ". Run with --headless to play without a window.";
}

// Returns false for a key the game does not use and leaves the output unset, so the caller must
// not read it then.
bool MapKey(SDL_Keycode code, engine::Key& out) {
  switch (code) {
    case SDLK_F1:
      out = engine::Key::F1;
      return true;
    case SDLK_F2:
      out = engine::Key::F2;
      return true;
    case SDLK_ESCAPE:
      out = engine::Key::Escape;
      return true;
    case SDLK_SPACE:
      out = engine::Key::Space;
      return true;
    case SDLK_RETURN:
      out = engine::Key::Return;
      return true;
    case SDLK_LEFT:
      out = engine::Key::Left;
      return true;
    case SDLK_RIGHT:
      out = engine::Key::Right;
      return true;
    case SDLK_UP:
      out = engine::Key::Up;
      return true;
    case SDLK_DOWN:
      out = engine::Key::Down;
      return true;
    default:
      return false;
  }
}

}  // namespace

Window::~Window() { Close(); }

// Can be called again on an open window: the old one is closed first. On failure the reason is
// stored and logged.
bool Window::Open(const WindowSettings& settings) {
  Close();
  error_.clear();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = NoWindowMessage(SDL_GetError());
    engine::Log().error("{}", error_);
    return false;
  }
  // Set only once the subsystem has started, so that Close quits it exactly when this call started
  // it.
  videoStarted_ = true;
  // Without a display SDL falls back to drivers that draw nowhere; the player would see nothing.
  // They stay available to whoever asks for them by name (SDL_VIDEODRIVER=offscreen in CI).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  // With "offscreen" picked by SDL itself and no variable set, opening fails here; with
  // SDL_VIDEODRIVER=offscreen the names match, ignoring case, and it goes on.
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(requested && SDL_strcasecmp(requested, driver) == 0)) {
    error_ = NoWindowMessage((std::string("only SDL's '") + driver + "' video driver is available").c_str());
    engine::Log().error("{}", error_);
    Close();
    return false;
  }

  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, settings.width), std::max(1, settings.height), flags);
  if (!window_) {
    // The error text is copied before Close, whose own SDL calls could replace it.
    error_ = NoWindowMessage(SDL_GetError());
    engine::Log().error("{}", error_);
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError() +
             ". Run with --headless to play without a window.";
    engine::Log().error("{}", error_);
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Frame pacing is the main loop's job; vsync would hide its timing and slow software GL.
  SDL_GL_SetSwapInterval(0);
  return true;
}

// Releases in reverse order of creation, context before window before subsystem. Each step is
// guarded and its member reset, so a half-opened window and a repeated call both work. The error
// text is kept, so it can still be read after a failed Open.
void Window::Close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  pointerHeld_ = releasePending_ = false;
  keyReleasesPending_.clear();
}

// Zero means no window; an open one reports at least 1 by 1.
glm::ivec2 Window::DrawableSize() const {
  if (!window_) return {0, 0};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

glm::vec2 Window::ToScreen(int x, int y) const {
  // Mouse events come in window points; the UI and the cameras work in drawable pixels, which
  // differ on high-dpi screens.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const glm::vec2 drawable(DrawableSize());
  // A 540x960 window with a 1080x1920 drawable has scale 2: the top left point (0, 0) becomes (1,
  // 1919), and row 959 becomes y = 1.
  const glm::vec2 scale = drawable / glm::vec2(std::max(1, ww), std::max(1, wh));
  // SDL counts rows from the top: row 0 is the top row. The pointer stands for the centre of the
  // pixel it is on, so every row, the top one included, lands inside the drawable area
  // [0, height): the top row reads just under the height, the bottom row just above 0.
  return {(static_cast<float>(x) + 0.5f) * scale.x, drawable.y - (static_cast<float>(y) + 0.5f) * scale.y};
}

bool Window::PollEvents(engine::World& world) {
  if (!window_) return false;
  bool keepRunning = true;
  // Releases held back by the last poll go out before any new event is read, so a fresh press of
  // the same key or button comes after its release.
  if (releasePending_) {
    pointerHeld_ = false;
    releasePending_ = false;
  }
  for (int k : keyReleasesPending_) world.input.FeedKey(static_cast<engine::Key>(k), false);
  keyReleasesPending_.clear();
  bool pressedThisPoll = false;
  std::vector<int> keysPressedThisPoll;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // An event the filter takes is dropped here whatever its type, quit and close included.
    if (eventFilter && eventFilter(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        // The loop does not stop here; the rest of the queue is still drained.
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) keepRunning = false;
        break;
      case SDL_MOUSEMOTION:
        pointer_ = ToScreen(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pointer_ = ToScreen(e.button.x, e.button.y);
          pointerHeld_ = true;
          // Down, up, down in one poll ends with the button held, so the release in between must
          // not fire on the next poll.
          releasePending_ = false;
          pressedThisPoll = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          pointer_ = ToScreen(e.button.x, e.button.y);
          // Press and release in the same poll: the pointer is still fed as held this time, and
          // the next poll lets it go.
          if (pressedThisPoll)
            releasePending_ = true;
          else
            pointerHeld_ = false;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        engine::Key k;
        // Auto-repeat is ignored, so a held key gives one press.
        if (e.key.repeat || !MapKey(e.key.keysym.sym, k)) break;
        const int code = static_cast<int>(k);
        if (e.type == SDL_KEYDOWN) {
          world.input.FeedKey(k, true);
          keysPressedThisPoll.push_back(code);
          // A key pressed again within the poll is down at its end; a release left in the list
          // would lift it on the next poll.
          std::erase(keyReleasesPending_, code);
        } else if (std::find(keysPressedThisPoll.begin(), keysPressedThisPoll.end(), code) !=
                   keysPressedThisPoll.end()) {
          keyReleasesPending_.push_back(code);
        } else {
          world.input.FeedKey(k, false);
        }
        break;
      }
      default:
        break;
    }
  }
  // Keys are fed as they are read, but the pointer only once, after the queue is empty, with its
  // last position. With no mouse events it repeats the previous state.
  world.input.FeedPointer(pointer_, pointerHeld_);
  world.screenSize = DrawableSize();
  return keepRunning;
}

void Window::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace app
