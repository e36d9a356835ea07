// The windowed display: an SDL window with the GL renderer drawing the World and its UI.
#include <memory>

#include <SDL.h>

#include "app/devpanel/DevPanel.h"
#include "app/render/GLRenderer.h"
#include "app/render/Image.h"
#include "app/run/Display.h"
#include "app/window/Window.h"
#include "core/CaptureScreenshot.h"
#include "core/IOffscreenRenderer.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/ui/UiSystem.h"
#include "platform/ScreenSettings.h"

namespace app {

namespace {

class WindowDisplay final : public Display, public Quillmark::Core::IOffscreenRenderer {
 public:
  ~WindowDisplay() override {
    Quillmark::Core::CaptureScreenshot::SetRenderer(nullptr);
    platform::ScreenSettings::SetHandler(nullptr);
  }

  bool Open(std::string& error, int width, int height) {
    WindowSettings settings;
    settings.title = "Rocket Merge";
    settings.width = width;
    settings.height = height;
    if (!window_.Open(settings)) {
      error = window_.error();
      return false;
    }
    if (!renderer_.Init()) {
      error = "cannot start the renderer: " + renderer_.error();
      return false;
    }
    // The developer screenshot tools draw through us while the window lives.
    Quillmark::Core::CaptureScreenshot::SetRenderer(this);
    if (devPanel_.Init(window_.sdlWindow(), window_.glContext()))
      window_.eventFilter = [this](const SDL_Event& e) { return devPanel_.HandleEvent(e); };
    platform::ScreenSettings::SetHandler([](bool neverSleep) {
      if (neverSleep)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    });
    return true;
  }

  bool PollEvents(engine::World& world) override { return window_.PollEvents(world); }

  void Present(engine::World& world) override {
    renderer_.Render(world, DrawListOf(world));
    devPanel_.Draw(world);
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
    devPanel_.Redraw();
    if (!renderer_.SaveScreenshotPng(file)) {
      why = "cannot write " + file;
      return false;
    }
    return true;
  }

  bool RenderCamera(const engine::Camera& camera, int width, int height, glm::vec4 background,
                    std::vector<uint8_t>& rgba) override {
    Image img = renderer_.RenderToImage(camera.world(), nullptr, width, height, true, &camera, background);
    if (img.empty()) return false;
    rgba = std::move(img.rgba);
    return true;
  }

  bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) override {
    Image img;
    img.width = width;
    img.height = height;
    img.rgba = rgba;
    return SavePng(img, file.string());
  }

 private:
  // The 3D pass draws the world as it is after the frame (its destroys and scene load done), so
  // the UI is laid out again from that same moment rather than taken from the Render phase.
  static const engine::UIDrawList* DrawListOf(engine::World& world) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    return ui ? &ui->RefreshDrawList() : nullptr;
  }
  Window window_;
  GLRenderer renderer_;
  DevPanel devPanel_;  // last: it goes before the GL context it draws with
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(engine::World&, std::string& error, int width, int height) {
  auto d = std::make_unique<WindowDisplay>();
  if (!d->Open(error, width, height)) return nullptr;
  return d;
}

}  // namespace app
