#pragma once
// What a windowed run adds to the loop: events in, a drawn frame out. Headless runs have none.
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace app {

class Display {
 public:
  virtual ~Display() = default;
  // Feeds input; false when the player closed the window.
  virtual bool PollEvents(engine::World& world) = 0;
  virtual void Present(engine::World& world) = 0;
  virtual bool SaveScreenshot(const std::string& file, std::string& why) = 0;
};

// Opens the game window; nullptr with a reason (naming --headless) when there is no display.
// The window is width x height pixels.
std::unique_ptr<Display> OpenWindowDisplay(engine::World& world, std::string& error, int width = 540, int height = 960);

}  // namespace app
