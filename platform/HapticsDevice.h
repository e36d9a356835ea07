#pragma once
// Something that can shake in the player's hands: a game controller's two rumble motors. The
// haptics stand-in (platform/Haptics.h) turns the game's haptic requests into calls on one of
// these; the SDL implementation lives in app/haptics/ so nothing under platform/ needs SDL.
namespace platform {

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;

  // Runs the low- and high-frequency motors at strengths in [0, 1] for `seconds`, replacing
  // whatever rumble was running. False when no device can rumble right now (no controller
  // plugged in, or one without motors): the caller logs the request instead.
  virtual bool Rumble(float lowMotor, float highMotor, float seconds) = 0;
  // Stops any rumble at once; harmless when nothing runs.
  virtual void StopRumble() = 0;
  // A short name for log lines ("Xbox Controller"), empty when nothing is connected.
  virtual const char* Name() const = 0;
};

}  // namespace platform
