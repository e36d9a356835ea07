#pragma once
// The game's haptic façade over the platform's haptics (platform::Haptics): one-shot clips by
// purpose, two impact presets, and a continuous vibration whose strength follows a weight between
// 0 and 1. A scene component of the level scene (reached through Managers); it listens to the
// vibration setting while it lives and every request first stops the previous one, so at most one
// vibration runs. Nothing plays while the player has vibration switched off.
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "core/SubscriptionSet.h"
#include "core/haptics/VibrationTypes.h"
#include "core/settings/SettingsBoolElement.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class DataCheck;
class DataFile;
}  // namespace engine

namespace Quillmark {

class VibrationManager : public engine::Component {
 public:
  // Length of an open-ended continuous vibration; the weight reaching 1 ends it long before.
  static constexpr float Duration = 100000.0f;

  // The clips and the setting are read when the component is created, so they come with it:
  // AddComponent<VibrationManager>(clips). No setting means the shared Vibration asset.
  explicit VibrationManager(std::vector<TypeHapticClip> clips = {}, SettingsBoolElement* setting = nullptr)
      : typeHapticClips(std::move(clips)), settingsBoolElement(setting) {}

  // The first clip of a type wins.
  std::vector<TypeHapticClip> typeHapticClips;
  engine::Ref<SettingsBoolElement> settingsBoolElement;

  void Awake() override;
  void OnDestroy() override;

  // Stops every haptic routine of this manager and the platform's playback.
  void Stop();
  void PlaySingle(VibrationSingleType type);
  void PlayPreset(VibrationPresetType type);
  // onComplete runs when the vibration ends by itself (weight 1, or its time is up), never after
  // Stop; with an owner it is dropped once the owner is destroyed.
  void PlayLinear(VibrationContinuousType type, std::function<void()> onComplete = {},
                  engine::Ref<engine::Object> owner = {});
  void PlayDurationBased(VibrationContinuousType type, float duration, std::function<void()> onComplete = {},
                         engine::Ref<engine::Object> owner = {});
  // Stores the weight and retunes the running vibration for its type.
  void SetWeight(VibrationContinuousType type, float weight);
  // Drives the weight from 0 to 1 over `duration` seconds of game time.
  void LerpWeight(VibrationContinuousType type, float duration);

  // True while the player has vibration off: every play request is dropped.
  bool IsBarred() const;
  float continuousAmplitude() const { return continuousAmplitude_; }
  float continuousFrequency() const { return continuousFrequency_; }
  float currentWeight() const { return currentWeight_; }
  bool HasClip(VibrationSingleType type) const { return typeHapticClipsDic_.contains(type); }

  // The clips of assets/haptics.json; problems are recorded in `file` (the second form logs them
  // too) and the faulty entry skipped.
  static std::vector<TypeHapticClip> LoadClips(engine::DataFile& file);
  static std::vector<TypeHapticClip> LoadClips(const std::filesystem::path& file, engine::DataCheck* check = nullptr);

 private:
  void OnSettingsElementStateChangedHandler(SettingsElementType type, bool on);
  void StartContinuous(VibrationContinuousType type, float seconds, bool openEnded, std::function<void()> onComplete,
                       engine::Ref<engine::Object> owner);
  engine::Routine Continuous(float seconds, bool openEnded, std::function<void()> onComplete,
                             engine::Ref<engine::Object> owner);
  engine::Routine Lerp(VibrationContinuousType type, float duration);
  void ApplyContinuous();

  std::map<VibrationSingleType, platform::HapticClip> typeHapticClipsDic_;
  float continuousAmplitude_ = 1.0f;
  float continuousFrequency_ = 1.0f;
  float currentWeight_ = 0.0f;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
