// The windowed display: an SDL window with the GL renderer drawing the World and its UI.
#include <memory>

#include "app/render/GLRenderer.h"
#include "app/run/Display.h"
#include "app/window/Window.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

class WindowDisplay final : public Display {
 public:
  bool Open(std::string& error) {
    WindowSettings settings;
    settings.title = "Rocket Merge";
    if (!window_.Open(settings)) {
      error = window_.error();
      return false;
    }
    if (!renderer_.Init()) {
      error = "cannot start the renderer: " + renderer_.error();
      return false;
    }
    return true;
  }

  bool PollEvents(engine::World& world) override { return window_.PollEvents(world); }

  void Present(engine::World& world) override {
    renderer_.Render(world, DrawListOf(world));
    window_.Swap();
  }

  bool SaveScreenshot(const std::string& file, std::string& why) override {
    engine::World* world = engine::World::Current();
    if (!world) {
      why = "no world to draw";
      return false;
    }
    // Draw the current state again into the back buffer and read it before any swap.
    renderer_.Render(*world, DrawListOf(*world));
    if (!renderer_.SaveScreenshotPng(file)) {
      why = "cannot write " + file;
      return false;
    }
    return true;
  }

 private:
  static const engine::UIDrawList* DrawListOf(engine::World& world) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    return ui ? &ui->drawList() : nullptr;
  }
  Window window_;
  GLRenderer renderer_;
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(engine::World&, std::string& error) {
  auto d = std::make_unique<WindowDisplay>();
  if (!d->Open(error)) return nullptr;
  return d;
}

}  // namespace app
