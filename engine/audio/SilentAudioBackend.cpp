/*
 * Works out where each voice would be in its clip from clock readings alone, with no per-frame
 * step. A voice holds an anchor, a clip position paired with a clock time, and its position grows
 * from there at the voice's pitch; pausing, resuming and changing pitch each update that anchor.
 * Live finds by arithmetic whether a voice has ended and hides it if so, though its entry may stay
 * in the map until the next Play clears it.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/World.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(std::shared_ptr<const IClock> clock) : clock_(std::move(clock)) {}

// With neither a clock nor a current world the last reading is repeated, so voices stand still.
// Keeping the maximum stops a switch to a world with a smaller clock from moving positions back.
double SilentAudioBackend::Now() const {
  double now = lastNow_;
  if (clock_)
    now = clock_->Seconds();
  else if (World* w = World::Current())
    now = w->clock().Seconds();
  lastNow_ = std::max(now, lastNow_);
  return lastNow_;
}

double SilentAudioBackend::RawPosition(const Voice& v, double now) const {
  if (v.paused) return v.basePosition;
  return v.basePosition + (now - v.baseTime) * v.settings.pitch;
}

// A looping voice does not end, and a voice paused before its end stays alive however long the
// pause lasts.
bool SilentAudioBackend::Ended(const Voice& v, double now) const {
  return !v.settings.loop && RawPosition(v, now) >= v.clip->length();
}

const SilentAudioBackend::Voice* SilentAudioBackend::Live(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end() || Ended(it->second, Now())) return nullptr;
  return &it->second;
}

void SilentAudioBackend::Reap() {
  const double now = Now();
  std::erase_if(voices_, [&](const auto& kv) { return Ended(kv.second, now); });
}

VoiceId SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  Reap();
  if (!clip || clip->frames() == 0) return 0;
  Voice v;
  v.clip = clip;
  v.settings = {ClampVolume(settings.volume), ClampPitch(settings.pitch), settings.loop};
  v.baseTime = Now();
  const VoiceId id = NextVoiceId();
  voices_.emplace(id, std::move(v));
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::Pause(VoiceId voice) {
  if (Voice* v = Live(voice); v && !v->paused) {
    // Taken before the paused flag is set, since RawPosition returns the old anchor for a paused
    // voice.
    v->basePosition = RawPosition(*v, Now());
    v->paused = true;
  }
}

void SilentAudioBackend::Resume(VoiceId voice) {
  if (Voice* v = Live(voice); v && v->paused) {
    v->baseTime = Now();
    v->paused = false;
  }
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Live(voice)) v->settings.volume = ClampVolume(volume);
}

void SilentAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Live(voice)) {
    // Re-anchor so the time already played keeps the old rate.
    const double now = Now();
    // Two seconds played at pitch 1 stay 2 when the pitch becomes 2; from the old anchor they
    // would jump to 4.
    v->basePosition = RawPosition(*v, now);
    v->baseTime = now;
    v->settings.pitch = ClampPitch(pitch);
  }
}

void SilentAudioBackend::StopAll() { voices_.clear(); }

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v && !v->paused;
}

bool SilentAudioBackend::IsPaused(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v && v->paused;
}

double SilentAudioBackend::Position(VoiceId voice) const {
  const Voice* v = Live(voice);
  if (!v) return 0.0;
  const double raw = RawPosition(*v, Now());
  // The raw position of a looping voice keeps growing: 5 s into a 2 s clip gives 1 here.
  return v->settings.loop ? std::fmod(raw, static_cast<double>(v->clip->length())) : raw;
}

int SilentAudioBackend::PlayingVoiceCount() const {
  const double now = Now();
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const auto& kv) {
    return !kv.second.paused && !Ended(kv.second, now);
  }));
}

float SilentAudioBackend::VolumeOf(VoiceId voice) const {
  const Voice* v = Live(voice);
  if (!v) return -1.0f;
  return masterMute_ ? 0.0f : v->settings.volume;
}

std::vector<float> SilentAudioBackend::LiveVolumes() const {
  std::vector<float> out;
  for (const auto& [id, v] : voices_)
    if (Live(id)) out.push_back(VolumeOf(id));
  return out;
}

}  // namespace engine
