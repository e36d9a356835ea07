#include "platform/Haptics.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

namespace {

struct PresetFeel {
  float low, high, seconds;
};

// How each phone preset feels on a controller's two motors: impacts are short knocks (rigid and
// light lean on the small high motor, heavy and soft on the big low one), notifications last a
// little longer. Picked by hand on a gamepad so each preset is told apart from the others.
PresetFeel FeelOf(HapticPreset p) {
  switch (p) {
    case HapticPreset::Selection: return {0.10f, 0.25f, 0.03f};
    case HapticPreset::Success: return {0.40f, 0.60f, 0.15f};
    case HapticPreset::Warning: return {0.60f, 0.60f, 0.20f};
    case HapticPreset::Failure: return {0.80f, 0.50f, 0.25f};
    case HapticPreset::LightImpact: return {0.20f, 0.35f, 0.04f};
    case HapticPreset::MediumImpact: return {0.50f, 0.50f, 0.06f};
    case HapticPreset::HeavyImpact: return {0.90f, 0.70f, 0.09f};
    case HapticPreset::RigidImpact: return {0.20f, 0.90f, 0.05f};
    case HapticPreset::SoftImpact: return {0.60f, 0.20f, 0.08f};
  }
  return {0.0f, 0.0f, 0.0f};
}

}  // namespace

const char* HapticPresetName(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::RigidImpact: return "RigidImpact";
    case HapticPreset::SoftImpact: return "SoftImpact";
  }
  return "?";
}

Haptics& Haptics::Instance() {
  static Haptics instance;
  return instance;
}

void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) {
  if (device_) device_->StopRumble();
  device_ = std::move(device);
}

void Haptics::MotorsFor(float amplitude, float frequencyShift, float& lowMotor, float& highMotor) {
  // A shift of -1 leaves only the low motor at full share, +1 only the high one; 0 runs the low
  // motor fully and the high one at half, the feel of a plain phone buzz.
  const float a = std::clamp(amplitude, 0.0f, 1.0f);
  const float s = std::clamp(frequencyShift, -1.0f, 1.0f);
  lowMotor = a * std::clamp(1.0f - 0.5f * s, 0.0f, 1.0f);
  highMotor = a * std::clamp(0.5f + 0.5f * s, 0.0f, 1.0f);
}

void Haptics::Send(float lowMotor, float highMotor, float seconds, const std::string& what) {
  ++playCount_;
  playing_ = true;
  if (device_ && device_->Rumble(lowMotor, highMotor, seconds)) {
    engine::Log().debug("haptics: {} on {}", what, device_->Name());
    return;
  }
  engine::Log().info("haptics: {} (no controller to rumble)", what);
}

void Haptics::PlayPreset(HapticPreset preset) {
  last_ = {};
  last_.kind = HapticRequest::Kind::Preset;
  last_.preset = preset;
  const PresetFeel f = FeelOf(preset);
  last_.seconds = f.seconds;
  Send(f.low, f.high, f.seconds, std::string("preset ") + HapticPresetName(preset));
}

void Haptics::PlayClip(const HapticClip& clip) {
  if (clip.seconds <= 0.0f) {
    engine::Log().debug("haptics: clip '{}' has no length, playing the fallback preset", clip.name);
    PlayPreset(fallback_);
    return;
  }
  last_ = {};
  last_.kind = HapticRequest::Kind::Clip;
  last_.clipName = clip.name;
  last_.amplitude = clip.amplitude;
  last_.seconds = clip.seconds;
  float low = 0.0f, high = 0.0f;
  MotorsFor(clip.amplitude, clip.sharpness * 2.0f - 1.0f, low, high);
  Send(low, high, clip.seconds, "clip '" + clip.name + "'");
}

void Haptics::PlayConstant(float amplitude, float frequencyShift, float seconds) {
  level_ = amplitude;
  shift_ = frequencyShift;
  last_ = {};
  last_.kind = HapticRequest::Kind::Constant;
  last_.amplitude = amplitude;
  last_.frequencyShift = frequencyShift;
  last_.seconds = seconds;
  float low = 0.0f, high = 0.0f;
  MotorsFor(amplitude, frequencyShift, low, high);
  Send(low, high, seconds, fmt::format("constant level {:.2f} shift {:.2f} for {:g} s", amplitude, frequencyShift, seconds));
}

void Haptics::SetClipLevel(float amplitude) {
  level_ = amplitude;
  Retune();
}

void Haptics::SetClipFrequencyShift(float frequencyShift) {
  shift_ = frequencyShift;
  Retune();
}

void Haptics::Retune() {
  if (!playing_ || last_.kind != HapticRequest::Kind::Constant) return;
  last_.amplitude = level_;
  last_.frequencyShift = shift_;
  float low = 0.0f, high = 0.0f;
  MotorsFor(level_, shift_, low, high);
  // A retune arrives every frame while a hold lasts: the device takes it quietly, the log only at
  // trace level.
  if (!device_ || !device_->Rumble(low, high, last_.seconds))
    engine::Log().trace("haptics: retune level {:.2f} shift {:.2f}", level_, shift_);
}

void Haptics::Stop() {
  ++stopCount_;
  const bool was = playing_;
  playing_ = false;
  if (device_) device_->StopRumble();
  if (was) engine::Log().debug("haptics: stop");
}

void Haptics::Reset() {
  SetDevice(nullptr);
  fallback_ = HapticPreset::LightImpact;
  last_ = {};
  level_ = 1.0f;
  shift_ = 0.0f;
  playing_ = false;
  playCount_ = 0;
  stopCount_ = 0;
}

}  // namespace platform
