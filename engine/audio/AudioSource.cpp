/*
 * Turns a component's fields and calls into backend voices: one main voice for the clip and a list
 * of one-shots that may overlap it. The source holds voice ids, and Stop, Pause and the per-frame
 * Sync go through those ids. Detached one-shots are not recorded, so they play on after the source
 * is stopped, disabled or destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// The check also spares an idle source the call to AudioBackend::Get, which creates a backend when
// there is none.
AudioSource::~AudioSource() {
  // Normally OnDisable has already done this; a source torn down without it must not leave a
  // looping voice behind.
  if (voice_ || !oneShots_.empty()) SilenceAll();
}

float AudioSource::HeardVolume(float scale) const {
  // The volume is clamped before it is scaled: a volume of 2 with a scale of 0.5 is heard at 0.5,
  // not 1.
  return mute ? 0.0f : AudioBackend::ClampVolume(volume) * AudioBackend::ClampVolume(scale);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log().warn("audio source on '{}': cannot play while disabled or inactive", gameObject()->name());
    return;
  }
  AudioBackend& backend = AudioBackend::Get();
  // Play restarts the main voice and leaves the one-shots sounding. The stop comes before the clip
  // check, so Play without a clip still ends the old voice.
  backend.Stop(voice_);
  voice_ = 0;
  autoPlayPending_ = false;
  if (!clip) {
    Log().warn("audio source on '{}': Play without a clip", gameObject()->name());
    return;
  }
  voice_ = backend.Play(clip, {HeardVolume(1.0f), pitch, loop});
  // The raw fields are kept, not the clamped or muted volume, because Sync compares them with the
  // fields.
  sentVolume_ = volume;
  sentPitch_ = pitch;
  sentMute_ = mute;
}

void AudioSource::Stop() {
  autoPlayPending_ = false;
  SilenceAll();
}

void AudioSource::SilenceAll() {
  AudioBackend& backend = AudioBackend::Get();
  // voice_ may be 0 here, which names no voice, so the call does nothing.
  backend.Stop(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) backend.Stop(s.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioBackend& backend = AudioBackend::Get();
  backend.Pause(voice_);
  for (const OneShot& s : oneShots_) backend.Pause(s.voice);
}

void AudioSource::UnPause() {
  AudioBackend& backend = AudioBackend::Get();
  backend.Resume(voice_);
  for (const OneShot& s : oneShots_) backend.Resume(s.voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log().warn("audio source on '{}': cannot play a one-shot while disabled or inactive", gameObject()->name());
    return;
  }
  if (!oneShot) {
    Log().warn("audio source on '{}': PlayOneShot without a clip", gameObject()->name());
    return;
  }
  AudioBackend& backend = AudioBackend::Get();
  // Finished voices are dropped on the next use of the list. A paused voice does not count as
  // playing, so without the second test it would be forgotten and UnPause could not reach it.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice) && !backend.IsPaused(s.voice); });
  // The scale is stored with the id so that Sync can work out the volume again when the source's
  // own volume changes.
  if (VoiceId v = backend.PlayOneShot(oneShot, HeardVolume(volumeScale), pitch)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::PlayOneShotDetached(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log().warn("audio source on '{}': cannot play a one-shot while disabled or inactive", gameObject()->name());
    return;
  }
  if (!oneShot) {
    Log().warn("audio source on '{}': PlayOneShotDetached without a clip", gameObject()->name());
    return;
  }
  // Volume, mute and pitch are fixed at this moment; later changes to the fields do not reach the
  // voice.
  PlayDetached(std::move(oneShot), HeardVolume(volumeScale), pitch);
}

VoiceId AudioSource::PlayDetached(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
  if (!clip) return 0;
  // Not kept anywhere: the backend ends the voice with its clip.
  return AudioBackend::Get().PlayOneShot(clip, AudioBackend::ClampVolume(volume), pitch);
}

bool AudioSource::isPlaying() const { return voice_ && AudioBackend::Get().IsPlaying(voice_); }
bool AudioSource::isPaused() const { return voice_ && AudioBackend::Get().IsPaused(voice_); }
float AudioSource::time() const { return voice_ ? static_cast<float>(AudioBackend::Get().Position(voice_)) : 0.0f; }
float AudioSource::clipLength() const { return clip ? clip->length() : 0.0f; }

void AudioSource::OnEnable() {
  if (!playOnAwake) return;
  if (clip)
    Play();
  else
    autoPlayPending_ = true;
}

void AudioSource::Start() {
  if (autoPlayPending_ && playOnAwake && clip) Play();
  // Cleared even if there is still no clip, so one assigned after Start needs an explicit Play.
  autoPlayPending_ = false;
}

void AudioSource::Update() { Sync(); }

// Field changes reach the voices here, once a frame, and only when something changed.
void AudioSource::Sync() {
  if (volume == sentVolume_ && pitch == sentPitch_ && mute == sentMute_) return;
  AudioBackend& backend = AudioBackend::Get();
  backend.SetVolume(voice_, HeardVolume(1.0f));
  backend.SetPitch(voice_, pitch);
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice) && !backend.IsPaused(s.voice); });
  for (const OneShot& s : oneShots_) {
    backend.SetVolume(s.voice, HeardVolume(s.volumeScale));
    backend.SetPitch(s.voice, pitch);
  }
  sentVolume_ = volume;
  sentPitch_ = pitch;
  sentMute_ = mute;
}

void AudioSource::OnDisable() {
  autoPlayPending_ = false;
  SilenceAll();
}

}  // namespace engine
