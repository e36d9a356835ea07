#pragma once
// The haptics device of a windowed run: the rumble motors of the first game controller SDL finds.
// Made once by the app at start and handed to platform::Haptics; it opens SDL's game-controller
// subsystem for its own lifetime and looks for a controller again whenever the one it had is
// unplugged, so plugging one in mid-game starts rumbling with the next request.
#include <memory>
#include <string>

#include "platform/HapticsDevice.h"

struct _SDL_GameController;

namespace app {

class ControllerRumble final : public platform::HapticsDevice {
 public:
  // nullptr (logged) when SDL's game-controller subsystem cannot start.
  static std::unique_ptr<ControllerRumble> Create();
  ~ControllerRumble() override;

  bool Rumble(float lowMotor, float highMotor, float seconds) override;
  void StopRumble() override;
  const char* Name() const override { return name_.c_str(); }

 private:
  ControllerRumble() = default;
  // The open controller, or after looking again a newly found one; null when none is attached.
  _SDL_GameController* Controller();
  void Close();

  _SDL_GameController* controller_ = nullptr;
  std::string name_;
};

// Hands a ControllerRumble to platform::Haptics (windowed runs; headless runs only log haptics).
void InstallControllerRumble();

}  // namespace app
