#pragma once
// The audio device: plays the game's clips through SDL_mixer, one mixer channel per voice.
// Made once by the app at start (CreateOrSilent) and handed to engine::AudioBackend::Set; it
// closes the device when destroyed. Clips are converted once to the device's format (16-bit
// stereo, 44.1 kHz) and cached while the clip lives. Pitch is applied by resampling when a voice
// starts; changing it on a playing voice is not heard until the next play.
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace app {

class SdlMixerBackend final : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 32;  // voices heard at once; more than a busy flight needs

  // Opens the default device, or returns nullptr after logging why.
  static std::unique_ptr<SdlMixerBackend> Create();
  // The device when there is one, else a silent backend on `silentClock` (logged).
  static std::unique_ptr<engine::AudioBackend> CreateOrSilent(std::shared_ptr<const engine::IClock> silentClock = nullptr);
  ~SdlMixerBackend() override;

  engine::VoiceId Play(const std::shared_ptr<const engine::AudioClip>& clip,
                       const engine::VoiceSettings& settings) override;
  void Stop(engine::VoiceId voice) override;
  void Pause(engine::VoiceId voice) override;
  void Resume(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void SetPitch(engine::VoiceId voice, float pitch) override;
  void StopAll() override;
  bool IsPlaying(engine::VoiceId voice) const override;
  bool IsPaused(engine::VoiceId voice) const override;
  double Position(engine::VoiceId voice) const override;
  int PlayingVoiceCount() const override;
  void SetMasterMute(bool mute) override;
  bool masterMute() const override { return masterMute_; }
  const char* Name() const override { return "sdl-mixer"; }

 private:
  using Clock = std::chrono::steady_clock;
  // 16-bit stereo samples and the chunk that points into them; the chunk never outlives them.
  struct Pcm {
    std::vector<int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    ~Pcm();
  };
  struct CachedClip {
    std::weak_ptr<const engine::AudioClip> clip;
    std::shared_ptr<Pcm> pcm;
  };
  struct Voice {
    int channel = -1;
    std::shared_ptr<Pcm> pcm;  // kept until the channel has let go of it
    double length = 0.0;       // clip seconds
    engine::VoiceSettings settings;
    double basePosition = 0.0;
    Clock::time_point baseTime;
    bool paused = false;
  };

  SdlMixerBackend() = default;
  std::shared_ptr<Pcm> PcmFor(const std::shared_ptr<const engine::AudioClip>& clip, float pitch);
  const Voice* Live(engine::VoiceId id) const;
  Voice* Live(engine::VoiceId id);
  double RawPosition(const Voice& v) const;
  void Reap();

  std::map<engine::VoiceId, Voice> voices_;
  std::vector<engine::VoiceId> channelOwner_ = std::vector<engine::VoiceId>(kChannels, 0);
  std::map<uint64_t, CachedClip> cache_;
  bool masterMute_ = false;
  bool open_ = false;
};

}  // namespace app
