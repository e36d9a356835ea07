#pragma once
// The game's one SDL window with its OpenGL 3.3 core context. The app's main loop owns it for
// the whole windowed run; it feeds the World's input from SDL events each frame. Headless runs
// never create one.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {
class World;
}

namespace app {

struct WindowSettings {
  std::string title = "Rocket";
  int width = 540;  // portrait, like the phone screens the layout is made for
  int height = 960;
  bool resizable = true;
  bool hidden = false;  // tests and icon capture may not want it shown
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its GL context current. False (and error()) when there is no
  // display or no GL 3.3: the message tells the player about --headless.
  bool Open(const WindowSettings& settings = {});
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }

  // Drains SDL's queue into world.input and keeps world.screenSize equal to the drawable size.
  // False once the player closed the window.
  bool PollEvents(engine::World& world);
  // Sees every event first (the developer panel); true means it took the event and the game
  // does not get it.
  std::function<bool(const SDL_Event&)> eventFilter;
  void Swap();

  glm::ivec2 DrawableSize() const;
  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  glm::vec2 ToScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  std::string error_;
  glm::vec2 pointer_{0.0f};
  bool pointerHeld_ = false;
  // A click shorter than one frame still has to be seen as a press: the release waits a frame.
  bool releasePending_ = false;
  std::vector<int> keyReleasesPending_;  // engine::Key values, for the same reason
};

}  // namespace app
