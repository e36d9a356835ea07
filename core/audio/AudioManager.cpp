/*
 * Turns game events into sound on five sources: handlers subscribed in OnEnable start, mute or
 * reshape the flight sounds, direct calls play effects, and Update moves the playlist on once
 * TrackFinished agrees. Effect, hum and music volumes are multiplied by adsVideoVolMultiplier,
 * which the ad handlers switch between 0 and 1 while they save and restore the levels. Awake has
 * to run first, since it settles which manager is the instance and sets the flag that OnEnable and
 * Update test.
 */
#include "core/audio/AudioManager.h"

#include "core/AdPlayback.h"
#include "core/EventManager.h"
#include "core/RemoteVariableSO.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Quillmark {

using Core::AdPlayback;
using Core::EventManager;

namespace {
// A music voice that ended this close to its track's length counts as finished; one that ended
// (or never started) sooner waits, so a backend that cannot play does not skip a track a frame.
constexpr double kTrackEndSlack = 0.1;
}  // namespace

AudioManager* AudioManager::Instance() { return instance_.Get(); }

void AudioManager::Awake() {
  if (AudioManager* other = instance_.Get(); other && other != this) {
    // The flag keeps this object quiet in the callbacks that may still reach it: OnEnable
    // subscribes nothing and Update returns at once.
    duplicate_ = true;
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Set before the first track starts, because PlayTrack leaves the volume alone.
  ApplyMusicSetting();
  if (clips.music.empty()) {
    engine::Log().warn("audio: no music tracks, the playlist stays quiet");
    return;
  }
  PlayTrack(world().random.Range(0, static_cast<int>(clips.music.size())));
}

void AudioManager::OnEnable() {
  if (duplicate_) return;
  // Subscribed once per enable and removed in OnDisable; the manager outlives the level scenes,
  // so in a normal run this happens once.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnGameStarted, {this, &AudioManager::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &AudioManager::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnBoost, {this, &AudioManager::OnBoostHandler});
  subscriptions_.Add(EventManager::OnHeatAlert, {this, &AudioManager::OnHeatAlertHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &AudioManager::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &AudioManager::OnRocketLandedPlanetHandler});
  subscriptions_.Add(EventManager::OnHitGround, {this, &AudioManager::OnHitGroundHandler});
  subscriptions_.Add(EventManager::OnSettingsToggled, {this, &AudioManager::OnSettingsToggledHandler});
  subscriptions_.Add(AdPlayback::OnAnyAdVideoStarted, {this, &AudioManager::OnAnyAdVideoStartedHandler});
  subscriptions_.Add(AdPlayback::OnAnyAdVideoStopped, {this, &AudioManager::OnAnyAdVideoStoppedHandler});
}

void AudioManager::OnDisable() {
  subscriptions_.Clear();
  // Dropped too, so an arc click after disabling can't start the flight sounds. The next lift-off
  // that waits for the arc adds it again.
  speedArcSubscription_.Clear();
}

void AudioManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live manager.
  if (instance_.Get() == this) instance_.Reset();
}

void AudioManager::Update() {
  // TrackFinished dereferences musicSource without a test, so this check has to come first.
  if (duplicate_ || clips.music.empty() || !musicSource) return;
  if (TrackFinished()) NextPlay();
}

// --- effects ---

void AudioManager::PlaySound(const ClipRef& clip, float volume, float pitch, bool isLoop) {
  if (!SoundOn()) return;  // dropped, not queued
  engine::AudioSource* source = effectSource.Get();
  if (!source || !clip) return;
  // The multiplier makes an effect requested during an ad video silent; it still runs.
  source->volume = adsVideoVolMultiplier * volume;
  source->pitch = pitch;
  source->loop = isLoop;
  source->clip = clip;
  if (isLoop)
    source->Play();
  else
    source->PlayOneShot(clip);
}

void AudioManager::StopSound() {
  engine::AudioSource* source = effectSource.Get();
  if (source && source->clip && source->isPlaying()) source->Stop();
}

void AudioManager::SetProgressiveBarSound(bool isActive, float pitch) {
  if (!SoundOn()) return;
  engine::AudioSource* source = progressiveBarSource.Get();
  if (!source) return;
  source->pitch = pitch;
  // A press while the tone sounds takes the same path as a release. The climb is stopped with the
  // tone, or it would go on raising the pitch of a silent source.
  if (!isActive || source->isPlaying()) {
    pitchRamp_.Stop();
    source->Stop();
    return;
  }
  pitchRamp_.Stop();  // one climb at a time
  pitchRamp_ = StartRoutine(PitchRamp());
  // The source must already hold its clip; this method sets only the pitch.
  source->Play();
}

engine::Routine AudioManager::PitchRamp() {
  // The loop has no end of its own and runs until pitchRamp_ is stopped. With the default fields a
  // tone started at 1 takes four steps in two seconds and reaches about 1.06.
  while (true) {
    co_await engine::WaitForSeconds{waitDuration};
    // Fetched again after each wait, since the source may have gone in the meantime.
    if (engine::AudioSource* source = progressiveBarSource.Get()) source->pitch += pitchIncrement;
  }
}

void AudioManager::FlySound() {
  if (!SoundOn()) return;
  engine::AudioSource* source = boosterSource.Get();
  if (!source) return;
  source->clip = clips.fly;
  source->loop = true;
  // Starts at cruising level, 0.5 outside ads; OnBoostHandler changes it from there.
  source->volume = adsVideoVolMultiplier * kBoosterVolume;
  source->pitch = 1.0f;
  source->Play();
}

void AudioManager::MuteBoosterSound() {
  // The hum is muted, not stopped, so it stays silent until StartFlightSounds lifts the mute.
  // FlySound alone would not bring it back.
  if (engine::AudioSource* booster = boosterSource.Get()) booster->mute = true;
  if (engine::AudioSource* alarm = highTempSource.Get()) {
    alarm->mute = true;
    alarm->Stop();
  }
}

void AudioManager::StartFlightSounds() {
  engine::AudioSource* booster = boosterSource.Get();
  engine::AudioSource* alarm = highTempSource.Get();
  // The alarm is stopped before its mute is lifted, so one left running from an earlier flight
  // isn't heard.
  if (alarm) alarm->Stop();
  if (booster) booster->mute = false;
  if (alarm) alarm->mute = false;
  PlaySound(clips.liftOff, 1.0f, 1.0f, false);
  FlySound();
}

// --- music ---

void AudioManager::PlayTrack(int index) {
  engine::AudioSource* source = musicSource.Get();
  if (!source || clips.music.empty()) return;
  // The index must lie within clips.music; it is not checked here. NextPlay counts on from the
  // stored value.
  randomIndex = index;
  source->clip = clips.music[static_cast<size_t>(index)];
  source->loop = false;  // the playlist moves on when it ends
  duration = source->clipLength();
  // Real time, for TrackFinished to judge a voice that has stopped playing.
  trackStartedAt_ = world().time.realtimeSinceStartup;
  source->Play();
}

void AudioManager::NextPlay() {
  if (clips.music.empty()) return;
  // With three tracks, index 2 is followed by 0; a single track follows itself.
  PlayTrack((randomIndex + 1) % static_cast<int>(clips.music.size()));
}

bool AudioManager::TrackFinished() const {
  const engine::AudioSource& source = *musicSource.Get();
  // A paused track is not finished, however much real time has passed.
  if (source.isPaused()) return false;
  if (source.isPlaying()) return source.time() >= duration;
  // For a voice that is no longer playing, elapsed real time decides: a 60 s track counts as
  // finished from 59.9 s after its start. One that failed at once therefore holds its place for
  // the same time.
  return world().time.realtimeSinceStartup - trackStartedAt_ >= duration - kTrackEndSlack;
}

void AudioManager::ApplyMusicSetting() {
  // Music switched off plays on at zero volume, so the playlist keeps advancing and switching it
  // on again is heard mid-track.
  if (engine::AudioSource* source = musicSource.Get())
    source->volume = MusicOn() ? adsVideoVolMultiplier * kMusicVolume : 0.0f;
}

// --- ads ---

void AudioManager::OnAnyAdVideoStartedHandler() {
  // Ads can overlap (each start has its stop): only the first saves the volumes, or a second
  // would save the zeros and lose the real ones.
  if (adVideos_++ > 0) return;
  // Zeroed as well as the sources, because PlaySound, FlySound and the boost and settings handlers
  // write volumes of their own during the ad.
  adsVideoVolMultiplier = 0.0f;
  engine::AudioSource* music = musicSource.Get();
  engine::AudioSource* effect = effectSource.Get();
  engine::AudioSource* booster = boosterSource.Get();
  lastMusicVol_ = music ? music->volume : 0.0f;
  lastEffectVol_ = effect ? effect->volume : 0.0f;
  lastBoosterVol_ = booster ? booster->volume : 0.0f;
  if (music) music->volume = 0.0f;
  if (effect) effect->volume = 0.0f;
  if (booster) booster->volume = 0.0f;
}

void AudioManager::OnAnyAdVideoStoppedHandler() {
  // With two ads up the count is 2: the first stop leaves 1 and returns, the second reaches 0 and
  // restores. The zero test comes first so that a stray stop can't push the count below zero.
  if (adVideos_ == 0 || --adVideos_ > 0) return;  // a stray stop, or another ad still up
  adsVideoVolMultiplier = 1.0f;
  if (engine::AudioSource* music = musicSource.Get()) music->volume = lastMusicVol_;
  if (engine::AudioSource* effect = effectSource.Get()) effect->volume = lastEffectVol_;
  if (engine::AudioSource* booster = boosterSource.Get()) booster->volume = lastBoosterVol_;
}

// --- bus ---

void AudioManager::OnGameStartedHandler() { MuteBoosterSound(); }

void AudioManager::OnLiftOffHandler(RocketController* rocket) {
  if (!IsPlayers(rocket)) return;
  const bool arcOn = isSpeedArcOn && isSpeedArcOn->value();
  const int planet = currentPlanetIndex ? currentPlanetIndex() : 0;
  // The flight sounds start at once when the arc is off or the planet index is 0. Otherwise, say
  // at index 2 with the arc on, they wait for OnSpeedArcClicked.
  if (!arcOn || planet == 0) {
    StartFlightSounds();
    return;
  }
  // The manager outlives the level, so every lift-off lands here again: one handler is enough,
  // and a second would start the flight sounds twice per arc.
  if (speedArcSubscription_.empty())
    speedArcSubscription_.Add(EventManager::OnSpeedArcClicked, {this, &AudioManager::OnSpeedArcClickedHandler});
}

void AudioManager::OnSpeedArcClickedHandler(float) { StartFlightSounds(); }

void AudioManager::OnBoostHandler(bool boosting, RocketController* rocket) {
  // A repeated event with the same state changes nothing, so the volume is written only when
  // boosting starts or ends.
  if (!IsPlayers(rocket) || boosting == isBoost_) return;
  isBoost_ = boosting;
  if (engine::AudioSource* booster = boosterSource.Get())
    booster->volume = boosting ? adsVideoVolMultiplier : adsVideoVolMultiplier * kBoosterVolume;
}

void AudioManager::OnHeatAlertHandler(bool alert, float, RocketController* rocket) {
  if (!IsPlayers(rocket) || !SoundOn()) return;
  engine::AudioSource* alarm = highTempSource.Get();
  if (!alarm) return;
  // An alert repeated while the alarm sounds doesn't restart it. The clip and looping must already
  // be set on the source, as this handler assigns neither.
  if (!alert)
    alarm->Stop();
  else if (!alarm->isPlaying())
    alarm->Play();
}

void AudioManager::OnFuelEmptyHandler(RocketController* rocket) {
  if (IsPlayers(rocket)) MuteBoosterSound();
}

void AudioManager::OnRocketLandedPlanetHandler(RocketController*, int) { MuteBoosterSound(); }

void AudioManager::OnHitGroundHandler(RocketController* rocket) {
  if (!IsPlayers(rocket)) return;
  // The hum and alarm go quiet before the explosion, which plays on the effect source and so
  // escapes the mute.
  MuteBoosterSound();
  PlaySound(clips.explode, 0.5f);
}

void AudioManager::OnSettingsToggledHandler() { ApplyMusicSetting(); }

// --- helpers ---

bool AudioManager::SoundOn() const {
  // Read afresh at each call, so a changed setting applies from the next request without being
  // copied here.
  const SettingsBoolElement* s = soundSettingBool.Get();
  return !s || s->currentValue;
}

bool AudioManager::MusicOn() const {
  const SettingsBoolElement* s = musicSettingBool.Get();
  return !s || s->currentValue;
}

bool AudioManager::IsPlayers(const RocketController* rocket) const { return !isPlayerRocket || isPlayerRocket(rocket); }

}  // namespace Quillmark
