#pragma once
// The backend for headless runs and tests: plays nothing but keeps every voice's time, so
// isPlaying, time and the end of a clip behave as if the sound were heard. Time comes from the
// clock it is given, else from the current world's clock (World::clock, the one behind
// realtimeSinceStartup); it never runs backwards even if that world changes.
#include <map>
#include <utility>
#include <vector>
#include <memory>

#include "engine/Clock.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  explicit SilentAudioBackend(std::shared_ptr<const IClock> clock = nullptr);

  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  bool IsPaused(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  int PlayingVoiceCount() const override;
  void SetMasterMute(bool mute) override { masterMute_ = mute; }
  bool masterMute() const override { return masterMute_; }
  const char* Name() const override { return "silent"; }

  // The volume a voice would be heard at, or -1 when it is not alive; for tests and the
  // developer panel.
  float VolumeOf(VoiceId voice) const;
  // VolumeOf for every live voice, oldest first.
  std::vector<float> LiveVolumes() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double basePosition = 0.0;  // clip seconds at baseTime
    double baseTime = 0.0;      // clock seconds
    bool paused = false;
  };
  double Now() const;
  double RawPosition(const Voice& v, double now) const;
  bool Ended(const Voice& v, double now) const;
  const Voice* Live(VoiceId id) const;
  Voice* Live(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).Live(id)); }
  void Reap();

  std::shared_ptr<const IClock> clock_;
  mutable double lastNow_ = 0.0;
  std::map<VoiceId, Voice> voices_;
  bool masterMute_ = false;
};

}  // namespace engine
