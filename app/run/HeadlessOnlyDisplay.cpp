#include "app/run/Display.h"

namespace app {

// Until the window lands every run is headless.
std::unique_ptr<Display> OpenWindowDisplay(engine::World&, std::string& error) {
  error = "this build has no window yet. Run with --headless to play without a window.";
  return nullptr;
}

}  // namespace app
