#pragma once
// What the audio sources talk to: something that plays clips as voices. One backend serves the
// whole process (Get/Set); it defaults to the SilentAudioBackend, and the app swaps in the
// SDL_mixer one when a device opens. Voice ids are unique across backends, so an id kept from
// a replaced backend names nothing and every call with it is a harmless no-op.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0 never names a voice

struct VoiceSettings {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate; 2 is an octave up and twice as fast
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip on a free voice; 0 when nothing could play (no clip, empty clip, no free
  // channel). A one-shot is simply a voice that nobody stops: it ends with its clip.
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  VoiceId PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f, float pitch = 1.0f) {
    return Play(clip, {volume, pitch, false});
  }
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void StopAll() = 0;

  // Sounding: started, not paused, not yet at the end of a clip that does not loop.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsPaused(VoiceId voice) const = 0;
  // Seconds into the clip (wrapped for loops); 0 for a voice that has ended or never was.
  virtual double Position(VoiceId voice) const = 0;
  virtual int PlayingVoiceCount() const = 0;

  // The player's sound switch: voices keep their place, only the output goes quiet.
  virtual void SetMasterMute(bool mute) = 0;
  virtual bool masterMute() const = 0;
  virtual const char* Name() const = 0;

  static AudioBackend& Get();
  // nullptr puts back a fresh silent backend.
  static void Set(std::unique_ptr<AudioBackend> backend);

  // Out-of-range volume and pitch are clamped here, for every backend alike.
  static float ClampVolume(float v);
  static float ClampPitch(float p);

 protected:
  static VoiceId NextVoiceId();
};

}  // namespace engine
