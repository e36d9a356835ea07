/*
 * Plays clips through SDL_mixer. Play converts a clip to 16-bit stereo with PcmFor, starts it on a
 * free channel and returns an id; the other calls find the voice again through Live. Channels are
 * reused, so a voice counts as live only while channelOwner_ still names it and the channel is
 * active. Positions are computed from a clock, not read from the mixer. Unpitched sound data is
 * cached per clip, and Reap drops ended voices and unused data at each Play.
 */
#include "app/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/SilentAudioBackend.h"

namespace app {

using engine::AudioClip;
using engine::Log;
using engine::VoiceId;

namespace {

constexpr int kDeviceChannels = 2;

int MixVolume(float volume) { return static_cast<int>(std::lround(engine::AudioBackend::ClampVolume(volume) * MIX_MAX_VOLUME)); }

// Clamping comes first because a sample beyond full scale would not fit 16 bits; 1.0 becomes 32767
// and -1.0 becomes -32767.
int16_t ToInt16(float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

SdlMixerBackend::Pcm::~Pcm() {
  // The chunk points into samples, so it has to go first; the vector is destroyed after this body.
  if (chunk) Mix_FreeChunk(chunk);  // halts any channel still on it first
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Create() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log().warn("audio: no audio system ({})", SDL_GetError());
    return nullptr;
  }
  // No format changes allowed: SDL converts for the hardware, and our chunks stay simple.
  if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
    Log().warn("audio: cannot open an audio device ({})", Mix_GetError());
    // Balances the SDL_InitSubSystem above, since no backend will exist to do it on destruction.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  backend->open_ = true;
  Log().info("audio: playing on '{}'", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return backend;
}

std::unique_ptr<engine::AudioBackend> SdlMixerBackend::CreateOrSilent(std::shared_ptr<const engine::IClock> silentClock) {
  if (auto device = Create()) return device;
  Log().warn("audio: falling back to silent playback");
  return std::make_unique<engine::SilentAudioBackend>(std::move(silentClock));
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  // The order matters: silence the channels, free the chunks while the mixer is still open, then
  // close the device and leave the audio subsystem.
  Mix_HaltChannel(-1);
  voices_.clear();
  cache_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerBackend::Pcm> SdlMixerBackend::PcmFor(const std::shared_ptr<const AudioClip>& clipPtr,
                                                              float pitch) {
  const AudioClip& clip = *clipPtr;
  const bool resample = std::abs(pitch - 1.0f) > 0.005f;
  if (!resample) {
    // Ids are never reused, so an entry under this id is this very clip.
    if (auto it = cache_.find(clip.id()); it != cache_.end()) return it->second.pcm;
  }
  // Linear resampling: a pitch of 2 reads the clip twice as fast, so it is half as long.
  const int64_t inFrames = clip.frames();
  // 44100 frames at pitch 2 become 22050, at pitch 0.5 they become 88200. At least one frame is
  // kept so the chunk is never empty.
  const int64_t outFrames = std::max<int64_t>(1, static_cast<int64_t>(std::floor(static_cast<double>(inFrames) / pitch)));
  auto pcm = std::make_shared<Pcm>();
  pcm->samples.resize(static_cast<size_t>(outFrames) * kDeviceChannels);
  const std::vector<float>& in = clip.samples();
  const int ch = clip.channels();
  // A mono clip gives its one channel to both sides; of a clip with more than two channels, the
  // first two are heard.
  auto sample = [&](int64_t frame, int c) { return in[static_cast<size_t>(frame * ch + std::min(c, ch - 1))]; };
  for (int64_t i = 0; i < outFrames; ++i) {
    // At pitch 1.5, output frame 3 reads position 4.5, an even blend of input frames 4 and 5. Both
    // indices stop at the last frame, so the end of the clip is held rather than read past.
    const double src = resample ? static_cast<double>(i) * pitch : static_cast<double>(i);
    const int64_t f0 = std::min<int64_t>(static_cast<int64_t>(src), inFrames - 1);
    const int64_t f1 = std::min<int64_t>(f0 + 1, inFrames - 1);
    const float k = static_cast<float>(src - static_cast<double>(f0));
    for (int c = 0; c < kDeviceChannels; ++c)
      pcm->samples[static_cast<size_t>(i * kDeviceChannels + c)] = ToInt16(sample(f0, c) * (1 - k) + sample(f1, c) * k);
  }
  // The mixer does not copy this data. The samples must not be resized from here on, and each
  // Voice holds the Pcm so it outlives its playback.
  pcm->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm->samples.data()),
                                 static_cast<Uint32>(pcm->samples.size() * sizeof(int16_t)));
  if (!pcm->chunk) {
    Log().error("audio: clip '{}' could not be handed to the mixer ({})", clip.name(), Mix_GetError());
    return nullptr;
  }
  if (!resample) cache_[clip.id()] = {clipPtr, pcm};
  return pcm;
}

void SdlMixerBackend::Reap() {
  // Voices go before cache entries, as each one holds a reference that the use count below would
  // still see. Mix_Playing is also true for a paused channel, so paused voices are kept.
  std::erase_if(voices_, [&](const auto& kv) {
    const int c = kv.second.channel;
    return channelOwner_[static_cast<size_t>(c)] != kv.first || !Mix_Playing(c);
  });
  // Clips that are gone and no longer playing anywhere.
  std::erase_if(cache_, [](const auto& kv) { return kv.second.clip.expired() && kv.second.pcm.use_count() == 1; });
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, const engine::VoiceSettings& settings) {
  Reap();
  if (!clip || clip->frames() == 0) return 0;
  const engine::VoiceSettings s{ClampVolume(settings.volume), ClampPitch(settings.pitch), settings.loop};
  std::shared_ptr<Pcm> pcm = PcmFor(clip, s.pitch);
  if (!pcm) return 0;
  // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
  // play.
  const int channel = Mix_PlayChannel(-1, pcm->chunk, s.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    Log().debug("audio: no free channel for '{}' ({})", clip->name(), Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixVolume(s.volume));
  const VoiceId id = NextVoiceId();
  // Taking over the channel also makes any older id that used it dead, even though the channel is
  // playing again.
  channelOwner_[static_cast<size_t>(channel)] = id;
  Voice v;
  v.channel = channel;
  v.pcm = std::move(pcm);
  // The length is in the clip's own time, not that of the resampled chunk, to match RawPosition: a
  // 2 second clip at pitch 2 is at 1.0 after half a second.
  v.length = clip->length();
  v.settings = s;
  v.baseTime = Clock::now();
  voices_.emplace(id, std::move(v));
  return id;
}

const SdlMixerBackend::Voice* SdlMixerBackend::Live(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return nullptr;
  const int c = it->second.channel;
  if (channelOwner_[static_cast<size_t>(c)] != id || !Mix_Playing(c)) return nullptr;
  return &it->second;
}

SdlMixerBackend::Voice* SdlMixerBackend::Live(VoiceId id) {
  return const_cast<Voice*>(static_cast<const SdlMixerBackend*>(this)->Live(id));
}

double SdlMixerBackend::RawPosition(const Voice& v) const {
  if (v.paused) return v.basePosition;
  return v.basePosition + std::chrono::duration<double>(Clock::now() - v.baseTime).count() * v.settings.pitch;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  // Checking Live first keeps an outdated id from halting a newer sound on the same channel.
  if (Live(voice)) Mix_HaltChannel(voices_[voice].channel);
  voices_.erase(voice);
}

void SdlMixerBackend::Pause(VoiceId voice) {
  if (Voice* v = Live(voice); v && !v->paused) {
    // Must be read before paused is set, because RawPosition returns the stored base once the
    // voice is paused.
    v->basePosition = RawPosition(*v);
    v->paused = true;
    Mix_Pause(v->channel);
  }
}

void SdlMixerBackend::Resume(VoiceId voice) {
  if (Voice* v = Live(voice); v && v->paused) {
    // Restarts the clock from now, so the time spent paused does not count towards the position.
    v->baseTime = Clock::now();
    v->paused = false;
    Mix_Resume(v->channel);
  }
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Live(voice)) {
    v->settings.volume = ClampVolume(volume);
    Mix_Volume(v->channel, MixVolume(v->settings.volume));
  }
}

// The chunk was resampled when the voice started; resampling again mid-sound would click, so a
// new pitch waits for the next Play, and the voice's clock keeps the rate actually heard.
void SdlMixerBackend::SetPitch(VoiceId, float) {}

void SdlMixerBackend::StopAll() {
  Mix_HaltChannel(-1);
  voices_.clear();
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v && !v->paused;
}

bool SdlMixerBackend::IsPaused(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v && v->paused;
}

double SdlMixerBackend::Position(VoiceId voice) const {
  const Voice* v = Live(voice);
  if (!v || v->length <= 0.0) return 0.0;
  const double raw = RawPosition(*v);
  // A looping 2 second clip at raw time 5 reports 1; a single play stops at its length.
  return v->settings.loop ? std::fmod(raw, v->length) : std::min(raw, v->length);
}

int SdlMixerBackend::PlayingVoiceCount() const {
  int n = 0;
  for (const auto& [id, v] : voices_)
    if (Live(id) && !v.paused) ++n;
  return n;
}

void SdlMixerBackend::SetMasterMute(bool mute) {
  masterMute_ = mute;
  // The master volume is separate from the channel volumes, so unmuting brings each voice back at
  // its own level.
  Mix_MasterVolume(mute ? 0 : MIX_MAX_VOLUME);
}

}  // namespace app
