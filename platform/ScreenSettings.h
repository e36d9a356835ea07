#pragma once
// The screen settings the game asks of the platform: whether the screen may dim and sleep while
// the game runs. The windowed app installs a handler that tells the display (SDL's screen saver);
// headless runs have none and only remember the wish. Process-wide; main thread only.
#include <functional>

namespace platform {

class ScreenSettings {
 public:
  ScreenSettings() = delete;

  // true: the screen never dims while the game runs.
  static void SetNeverSleep(bool on);
  static bool neverSleep() { return neverSleep_; }
  // The app's hook; it is called at once with the current wish. Empty to remove.
  static void SetHandler(std::function<void(bool neverSleep)> handler);

 private:
  static inline bool neverSleep_ = false;
  static inline std::function<void(bool)> handler_;
};

}  // namespace platform
