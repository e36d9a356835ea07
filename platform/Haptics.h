#pragma once
// Stand-in for a phone's haptic feedback library: impact presets, short authored clips and a
// constant vibration whose level and frequency shift can be retuned while it runs. On the desktop
// the requests become controller rumble when a controller is connected and a log line otherwise.
// One shared instance for the process; main thread only. It keeps the last request so the
// developer panel and tests can see what the game asked for.
#include <memory>
#include <string>

#include "platform/HapticsDevice.h"

namespace platform {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// A short authored vibration: one strength held for a length of time, bent toward the high motor
// by its sharpness. Clips are data (assets/haptics.json).
struct HapticClip {
  std::string name;
  float amplitude = 0.5f;  // 0..1
  float sharpness = 0.5f;  // 0: all low motor, 1: all high motor
  float seconds = 0.1f;
};

// What the stand-in was last asked to play.
struct HapticRequest {
  enum class Kind { None, Preset, Clip, Constant };
  Kind kind = Kind::None;
  HapticPreset preset = HapticPreset::LightImpact;
  std::string clipName;
  float amplitude = 0.0f;       // constant vibration: its level (after retunes)
  float frequencyShift = 0.0f;  // constant vibration: its shift (after retunes)
  float seconds = 0.0f;
};

class Haptics {
 public:
  static Haptics& Instance();

  // The device requests go to; null means none (every request is logged).
  void SetDevice(std::unique_ptr<HapticsDevice> device);
  HapticsDevice* device() const { return device_.get(); }

  void PlayPreset(HapticPreset preset);
  // Devices that cannot play a clip play the fallback preset instead; a clip of no length counts.
  void PlayClip(const HapticClip& clip);
  void SetFallbackPreset(HapticPreset preset) { fallback_ = preset; }
  HapticPreset fallbackPreset() const { return fallback_; }

  // Starts a constant vibration: amplitude 0..1, frequency shift -1..1 (toward the low or the high
  // motor), for `seconds`. Replaces what was playing.
  void PlayConstant(float amplitude, float frequencyShift, float seconds);
  // Retune the running constant vibration (kept for the next one when none runs).
  void SetClipLevel(float amplitude);
  void SetClipFrequencyShift(float frequencyShift);
  void Stop();

  // True from a play request until Stop (the stand-in has no clock, so a short preset stays
  // "playing" until the next request or Stop).
  bool playing() const { return playing_; }
  const HapticRequest& lastRequest() const { return last_; }
  int playCount() const { return playCount_; }
  int stopCount() const { return stopCount_; }

  // Back to a fresh state with no device (tests).
  void Reset();

  // How the constant vibration's level and shift split over the two motors; shared with tests.
  static void MotorsFor(float amplitude, float frequencyShift, float& lowMotor, float& highMotor);

 private:
  void Send(float lowMotor, float highMotor, float seconds, const std::string& what);
  void Retune();

  std::unique_ptr<HapticsDevice> device_;
  HapticPreset fallback_ = HapticPreset::LightImpact;
  HapticRequest last_;
  float level_ = 1.0f;
  float shift_ = 0.0f;
  bool playing_ = false;
  int playCount_ = 0;
  int stopCount_ = 0;
};

const char* HapticPresetName(HapticPreset preset);

}  // namespace platform
