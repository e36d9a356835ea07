/*
 * Drives the motors of one game controller that is found on demand. Each Rumble call goes through
 * Controller(), which reuses the held handle while it is attached and otherwise closes it and
 * scans again. Create starts the SDL subsystem that the destructor quits, so the handle's whole
 * life lies inside the subsystem's.
 */
#include "app/haptics/ControllerRumble.h"

#include <algorithm>
#include <cstdint>

#include <SDL.h>

#include "engine/Log.h"
#include "platform/Haptics.h"

namespace app {

namespace {

Uint16 MotorLevel(float strength) {
  // Maps 0..1 onto SDL's 16-bit motor range, rounding to nearest: 0.5 gives 32767.5 + 0.5 = 32768,
  // and 1.0 gives 65535.5, cut to 65535. Clamping first keeps the cast in range.
  return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f + 0.5f);
}

// SDL takes milliseconds in 32 bits; the open-ended vibrations of the game ask for far longer
// than that, and SDL itself treats the longest rumbles as "until told otherwise".
Uint32 Milliseconds(float seconds) {
  // The cap lies below the 32-bit maximum of 4294967295, since casting a larger double would be
  // undefined; 1.5 seconds becomes 1500, and negative times become 0.
  const double ms = std::clamp(static_cast<double>(seconds) * 1000.0, 0.0, 4.0e9);
  return static_cast<Uint32>(ms);
}

}  // namespace

std::unique_ptr<ControllerRumble> ControllerRumble::Create() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    engine::Log().warn("haptics: no game-controller support ({}); haptics are only logged", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<ControllerRumble>(new ControllerRumble());
}

ControllerRumble::~ControllerRumble() {
  // The controller has to be closed while the subsystem is still running.
  Close();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::Close() {
  if (controller_) {
    SDL_GameControllerRumble(controller_, 0, 0, 0);
    SDL_GameControllerClose(controller_);
  }
  controller_ = nullptr;
  name_.clear();
}

_SDL_GameController* ControllerRumble::Controller() {
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
  if (controller_) {
    // Logged before Close, which clears the name.
    engine::Log().info("haptics: controller '{}' went away", name_);
    Close();
  }
  // Lets SDL take in newly plugged or removed devices before they are counted.
  SDL_GameControllerUpdate();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* c = SDL_GameControllerOpen(i);
    if (!c) continue;
    if (!SDL_GameControllerHasRumble(c)) {
      // A controller without motors is released at once, and the scan goes on to the next one.
      SDL_GameControllerClose(c);
      continue;
    }
    controller_ = c;
    const char* n = SDL_GameControllerName(c);
    name_ = n ? n : "game controller";
    engine::Log().info("haptics: rumbling on '{}'", name_);
    return controller_;
  }
  return nullptr;
}

bool ControllerRumble::Rumble(float lowMotor, float highMotor, float seconds) {
  SDL_GameController* c = Controller();
  if (!c) return false;
  if (SDL_GameControllerRumble(c, MotorLevel(lowMotor), MotorLevel(highMotor), Milliseconds(seconds)) != 0) {
    engine::Log().debug("haptics: rumble refused by '{}' ({})", name_, SDL_GetError());
    return false;
  }
  return true;
}

void ControllerRumble::StopRumble() {
  // Uses the held handle rather than Controller(), so a stop request never opens a device.
  if (controller_ && SDL_GameControllerGetAttached(controller_)) SDL_GameControllerRumble(controller_, 0, 0, 0);
}

void InstallControllerRumble() {
  platform::Haptics::Instance().SetDevice(ControllerRumble::Create());
}

}  // namespace app
