#pragma once
// The developer panel in the game window: an ImGui window with the flow's buttons (the
// DemoController's actions), the game state and the wallet's totals. F1 shows and hides it
// (DemoController keeps that state, so scripts see it too). Owned by the window display for the
// windowed run, initialised once its GL context exists and shut down before the context goes;
// headless runs have none. The game side knows nothing of ImGui.
union SDL_Event;
struct SDL_Window;

namespace engine {
class World;
}

namespace app {

class DevPanel {
 public:
  DevPanel() = default;
  ~DevPanel();
  DevPanel(const DevPanel&) = delete;
  DevPanel& operator=(const DevPanel&) = delete;

  // With the window's GL context current. False (logged) when ImGui cannot start; the game
  // then runs without the panel.
  bool Init(SDL_Window* window, void* glContext);
  void Shutdown();

  // Every window event goes here first. True when the open panel takes it (the pointer is over
  // the panel), so the game does not see it as well.
  bool HandleEvent(const SDL_Event& e);
  // Builds the panel for this frame and draws it over what the renderer drew. Its buttons run
  // their actions in the next frame, where a click on the game's own buttons would run.
  void Draw(engine::World& world);
  // Draws the panel built last again (a screenshot re-renders the frame).
  void Redraw();

 private:
  bool ready_ = false;
  bool built_ = false;  // the last Draw built a panel whose draw data is still valid
};

}  // namespace app
