#pragma once
// The game's one sound component: effects on request, the playlist, the looping flight sounds,
// silence during ad videos, the sound and music settings. Lives on the keep-alive object the boot
// scene makes (app::sound::InstallAudio), so music runs on across level loads; a second one
// destroys itself. Reached through Instance().
#include <functional>

#include "core/SubscriptionSet.h"
#include "core/audio/AudioClipCatalogue.h"
#include "core/settings/SettingsBoolElement.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

namespace Quillmark {

class RocketController;
namespace Core {
class RemoteBoolSO;
}

class AudioManager : public engine::Component {
 public:
  // The music source's volume with music on (before the ad multiplier).
  static constexpr float kMusicVolume = 0.15f;
  // The booster hum cruising; boosting plays it at full volume.
  static constexpr float kBoosterVolume = 0.5f;

  // The live manager, or nullptr when there is none.
  static AudioManager* Instance();

  // Wired by the builder before the object is activated (Awake reads them).
  engine::Ref<engine::AudioSource> effectSource;          // every effect
  engine::Ref<engine::AudioSource> musicSource;           // the playlist
  engine::Ref<engine::AudioSource> boosterSource;         // flight hum; others bend its pitch
  engine::Ref<engine::AudioSource> highTempSource;        // overheat alarm, looped
  engine::Ref<engine::AudioSource> progressiveBarSource;  // hold-to-fill tone
  AudioClipCatalogue clips;                               // clips.music is the playlist
  engine::Ref<SettingsBoolElement> soundSettingBool;      // absent reads as on
  engine::Ref<SettingsBoolElement> musicSettingBool;
  // Remote switch of the lift-off speed arc; the asset outlives every scene. Absent reads false.
  const Core::RemoteBoolSO* isSpeedArcOn = nullptr;
  // Until the flight code provides them: whether a rocket is the player's (RocketManager.userRc)
  // and the current planet index (PlanetManager). Unset, every rocket is the player's and the
  // planet index is 0. Whoever sets them captures only Refs.
  std::function<bool(const RocketController*)> isPlayerRocket;
  std::function<int()> currentPlanetIndex;

  // State.
  float adsVideoVolMultiplier = 1.0f;  // 0 while an ad video plays; multiplies every volume set here
  int randomIndex = 0;                 // the track playing
  float duration = 0.0f;               // length of the track playing
  float pitchIncrement = 0.015f;       // step of the hold-to-fill tone
  float waitDuration = 0.5f;           // seconds between steps

  // Nothing while the sound setting is off. A loop replaces whatever the effect source played;
  // anything else overlaps as a one-shot.
  void PlaySound(const ClipRef& clip, float volume = 1.0f, float pitch = 1.0f, bool isLoop = false);
  // Ends a looped effect.
  void StopSound();
  // The hold button: (true, 1) on press starts the tone and its endless pitch climb, (false, 1) on
  // release stops both; a press while it sounds stops it too.
  void SetProgressiveBarSound(bool isActive, float pitch);
  void FlySound();
  void MuteBoosterSound();
  // The next track of the playlist (wrapping).
  void NextPlay();

  // Subscribed to AdPlayback::OnAnyAdVideoStarted / OnAnyAdVideoStopped while enabled: every
  // volume this manager sets is zeroed for the length of the ad and restored after it.
  void OnAnyAdVideoStartedHandler();
  void OnAnyAdVideoStoppedHandler();

  bool isBoost() const { return isBoost_; }
  bool inAdVideo() const { return adVideos_ > 0; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rocket);
  void OnSpeedArcClickedHandler(float speedMultiply);
  void OnBoostHandler(bool boosting, RocketController* rocket);
  void OnHeatAlertHandler(bool alert, float remaining, RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnRocketLandedPlanetHandler(RocketController* rocket, int planetIndex);
  void OnHitGroundHandler(RocketController* rocket);
  void OnSettingsToggledHandler();

  bool SoundOn() const;
  bool MusicOn() const;
  bool IsPlayers(const RocketController* rocket) const;
  void ApplyMusicSetting();
  void StartFlightSounds();
  void PlayTrack(int index);
  bool TrackFinished() const;
  engine::Routine PitchRamp();

  bool isBoost_ = false;
  float lastEffectVol_ = 0.0f;
  float lastMusicVol_ = 0.0f;
  float lastBoosterVol_ = 0.0f;
  int adVideos_ = 0;         // ads started and not yet stopped
  bool duplicate_ = false;   // a second manager, on its way out: does nothing
  Core::SubscriptionSet subscriptions_;         // the handlers of OnEnable
  Core::SubscriptionSet speedArcSubscription_;  // added at the first lift-off with the arc on
  double trackStartedAt_ = 0.0;  // realtimeSinceStartup when the track started
  engine::RoutineHandle pitchRamp_;

  static inline engine::Ref<AudioManager> instance_;
};

}  // namespace Quillmark
