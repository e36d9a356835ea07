/*
 * Turns the game's vibration requests into calls on the shared platform haptics instance. A play
 * request checks the setting, stops what is running and starts anew; continuous ones go through
 * StartContinuous to a routine that waits frame by frame. SetWeight and that routine meet in
 * currentWeight_: an open-ended vibration ends once a caller, or the Lerp routine, brings the
 * weight to 1. Because a new start stops the manager's routines, LerpWeight has to be called after
 * PlayLinear, not before it.
 */
#include "core/haptics/VibrationManager.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/settings/SettingsAssets.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/World.h"

namespace Quillmark {

namespace {

platform::Haptics& Platform() { return platform::Haptics::Instance(); }

// The match is exact, case included; without one, `out` is left as it was.
bool SingleTypeFromName(const std::string& name, VibrationSingleType& out) {
  static const std::pair<const char*, VibrationSingleType> kNames[] = {
      {"LiftOff", VibrationSingleType::LiftOff},
      {"Landing", VibrationSingleType::Landing},
      {"Success", VibrationSingleType::Success},
  };
  for (auto& [n, t] : kNames)
    if (name == n) {
      out = t;
      return true;
    }
  return false;
}

}  // namespace

void VibrationManager::Awake() {
  if (!settingsBoolElement) settingsBoolElement = SettingsAssets::Instance().vibration();
  // try_emplace leaves an existing key alone, which is how a second Landing clip gets ignored. The
  // map is filled only here, so clips added to the vector after Awake are not found by PlaySingle.
  for (const TypeHapticClip& entry : typeHapticClips) typeHapticClipsDic_.try_emplace(entry.type, entry.clip);
  subscriptions_.Add(Core::EventManager::OnSettingsElementStateChanged,
                     {this, &VibrationManager::OnSettingsElementStateChangedHandler});
}

void VibrationManager::OnDestroy() {
  subscriptions_.Clear();
  // A rumble must not outlive the scene that asked for it.
  Platform().Stop();
}

void VibrationManager::OnSettingsElementStateChangedHandler(SettingsElementType type, bool on) {
  // Switching the setting back on starts nothing: a vibration cut off here is not resumed.
  if (type == SettingsElementType::Vibration && !on) Stop();
}

bool VibrationManager::IsBarred() const {
  // The player's "vibration off" always wins: no remote switch may turn haptics back on against
  // it, which is why the manager reads none.
  const SettingsBoolElement* setting = settingsBoolElement.Get();
  // A missing setting bars nothing, just as if vibration were on.
  return setting && !setting->currentValue;
}

void VibrationManager::Stop() {
  // A Continuous routine ended here does not reach its onComplete. A running Lerp ends too,
  // leaving the weight at its last value.
  StopAllRoutines();
  Platform().Stop();
}

void VibrationManager::PlaySingle(VibrationSingleType type) {
  if (IsBarred()) return;
  Stop();
  Platform().SetFallbackPreset(platform::HapticPreset::LightImpact);
  auto it = typeHapticClipsDic_.find(type);
  // The previous vibration has already been stopped, so a type without a clip ends in silence, not
  // in the old rumble.
  if (it == typeHapticClipsDic_.end()) {
    engine::Log().error("haptics: no clip for one-shot type {} (assets/haptics.json)", static_cast<int>(type));
    return;
  }
  Platform().PlayClip(it->second);
}

void VibrationManager::PlayPreset(VibrationPresetType type) {
  if (IsBarred()) return;
  Stop();
  switch (type) {
    case VibrationPresetType::Boost: Platform().PlayPreset(platform::HapticPreset::RigidImpact); break;
    case VibrationPresetType::BoosterStutter: Platform().PlayPreset(platform::HapticPreset::HeavyImpact); break;
  }
}

void VibrationManager::PlayLinear(VibrationContinuousType type, std::function<void()> onComplete,
                                  engine::Ref<engine::Object> owner) {
  // A barred request drops onComplete uncalled, so game flow must not depend on it while vibration
  // is off.
  if (IsBarred()) return;
  // Duration is only the length handed to the platform; with openEnded set, the routine watches
  // the weight and not the clock.
  StartContinuous(type, Duration, true, std::move(onComplete), std::move(owner));
}

void VibrationManager::PlayDurationBased(VibrationContinuousType type, float duration, std::function<void()> onComplete,
                                         engine::Ref<engine::Object> owner) {
  if (IsBarred()) return;
  StartContinuous(type, duration, false, std::move(onComplete), std::move(owner));
}

void VibrationManager::StartContinuous(VibrationContinuousType type, float seconds, bool openEnded,
                                       std::function<void()> onComplete, engine::Ref<engine::Object> owner) {
  Stop();
  // The starting values equal what SetWeight gives at weight 0 (Overheat amplitude 0.2,
  // BoosterDecrease frequency 1), so the first small weight causes no jump. Keep the two switches
  // in step.
  switch (type) {
    case VibrationContinuousType::HoldButton:
      continuousAmplitude_ = 0.4f;
      continuousFrequency_ = 0.0f;
      break;
    case VibrationContinuousType::BoosterIncrease:
      continuousAmplitude_ = 0.2f;
      continuousFrequency_ = 0.0f;
      break;
    case VibrationContinuousType::BoosterDecrease:
      continuousAmplitude_ = 0.2f;
      continuousFrequency_ = 1.0f;
      break;
    case VibrationContinuousType::Overheat:
      continuousAmplitude_ = 0.2f;
      continuousFrequency_ = 1.0f;
      break;
  }
  // Routines stop with a deactivated object; an inactive manager cannot run one.
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(Continuous(seconds, openEnded, std::move(onComplete), std::move(owner)));
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's locals would dangle after the first co_await.
engine::Routine VibrationManager::Continuous(float seconds, bool openEnded, std::function<void()> onComplete,
                                             engine::Ref<engine::Object> owner) {
  // Noted up front, because after the wait a destroyed owner and no owner at all both read as an
  // empty Ref.
  const bool hasOwner = static_cast<bool>(owner);
  // Without this reset, a weight of 1 left by an earlier vibration would end an open-ended one at
  // once.
  currentWeight_ = 0.0f;
  Platform().PlayConstant(continuousAmplitude_, continuousFrequency_, seconds);
  if (openEnded) {
    while (currentWeight_ < 1.0f) co_await engine::NextFrame{};
  } else {
    float elapsed = 0.0f;
    // Time is counted in whole frames: with frames of 0.016 s, a 0.05 s vibration ends after the
    // fourth, at 0.064. Zero or negative seconds skip the loop and complete straight away.
    while (elapsed < seconds) {
      co_await engine::NextFrame{};
      elapsed += world().time.deltaTime;
    }
  }
  // Calls the platform directly, since the manager's own Stop would also stop this routine. It
  // comes before onComplete so that a callback starting another vibration does not have it cut off
  // here.
  Platform().Stop();
  if (onComplete && (!hasOwner || owner)) onComplete();
}

// The running type is not remembered, so pass the one that was started. One value moves per type:
// at weight 0.5, HoldButton gets frequency 0.25 and Overheat amplitude 0.6.
void VibrationManager::SetWeight(VibrationContinuousType type, float weight) {
  currentWeight_ = weight;
  switch (type) {
    case VibrationContinuousType::HoldButton: continuousFrequency_ = engine::Mathf::Lerp(0.0f, 0.5f, weight); break;
    case VibrationContinuousType::BoosterIncrease: continuousFrequency_ = engine::Mathf::Lerp(0.0f, 1.0f, weight); break;
    case VibrationContinuousType::BoosterDecrease: continuousFrequency_ = engine::Mathf::Lerp(1.0f, 0.0f, weight); break;
    case VibrationContinuousType::Overheat: continuousAmplitude_ = engine::Mathf::Lerp(0.2f, 1.0f, weight); break;
  }
  ApplyContinuous();
}

void VibrationManager::ApplyContinuous() {
  Platform().SetClipLevel(continuousAmplitude_);
  Platform().SetClipFrequencyShift(continuousFrequency_);
}

void VibrationManager::LerpWeight(VibrationContinuousType type, float duration) {
  if (!gameObject()->activeInHierarchy()) return;
  // Started without Stop, so the vibration whose weight it drives keeps running.
  StartRoutine(Lerp(type, duration));
}

engine::Routine VibrationManager::Lerp(VibrationContinuousType type, float duration) {
  // Avoids dividing by zero below; the weight jumps straight to its end value.
  if (duration <= 0.0f) {
    SetWeight(type, 1.0f);
    co_return;
  }
  float elapsed = 0.0f;
  while (elapsed < duration) {
    // The cap makes the last weight exactly 1, which an open-ended vibration waits for: with a
    // duration of 1 s and frames of 0.4 s the steps are 0.4, 0.8 and 1.0, not 1.2.
    elapsed = std::min(elapsed + world().time.deltaTime, duration);
    SetWeight(type, elapsed / duration);
    co_await engine::NextFrame{};
  }
}

std::vector<TypeHapticClip> VibrationManager::LoadClips(engine::DataFile& f) {
  std::vector<TypeHapticClip> out;
  for (const std::string& entry : f.Array("/clips")) {
    const std::string typeName = f.String(entry + "/type");
    TypeHapticClip c;
    if (!SingleTypeFromName(typeName, c.type)) {
      if (!typeName.empty()) f.AddError(entry + "/type", "unknown one-shot '" + typeName + "' (LiftOff, Landing or Success)");
      continue;
    }
    // Only the type is required; a clip without the rest is a plain medium buzz.
    auto optional = [&](const char* field, float fallback) {
      return f.Has(entry + field) ? f.Float(entry + field, fallback) : fallback;
    };
    c.clip.name = f.Has(entry + "/name") ? f.String(entry + "/name") : typeName;
    // Out-of-range values are pulled in without an error: 1.4 becomes 1.
    c.clip.amplitude = std::clamp(optional("/amplitude", c.clip.amplitude), 0.0f, 1.0f);
    c.clip.sharpness = std::clamp(optional("/sharpness", c.clip.sharpness), 0.0f, 1.0f);
    c.clip.seconds = optional("/seconds", c.clip.seconds);
    // A negative length is reported, but the clip stays in the list with length 0.
    if (c.clip.seconds < 0.0f) {
      f.AddError(entry + "/seconds", "must not be negative");
      c.clip.seconds = 0.0f;
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<TypeHapticClip> VibrationManager::LoadClips(const std::filesystem::path& file, engine::DataCheck* check) {
  engine::DataFile f(file);
  auto clips = LoadClips(f);
  for (const std::string& e : f.errors()) engine::Log().error("{}", e);
  if (check) check->Add(f);
  return clips;
}

}  // namespace Quillmark
