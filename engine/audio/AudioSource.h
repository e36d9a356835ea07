#pragma once
// A sound emitter on a scene object: one clip voice (Play/Stop/Pause/UnPause) plus any number of
// overlapping one-shots. Voices live in the process-wide AudioBackend; the source keeps only
// their ids and stops them all when it is disabled, its object deactivated or destroyed.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  explicit AudioSource(std::shared_ptr<const AudioClip> startClip = nullptr) : clip(std::move(startClip)) {}
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1; changes reach playing voices at the next Update
  float pitch = 1.0f;   // playback rate
  bool loop = false;    // read when Play starts the clip
  bool mute = false;    // silences this source's voices without stopping them
  // Plays the clip when the source is enabled (and again on every re-enable). A source added
  // without a clip plays at its Start if the clip was set by then.
  bool playOnAwake = true;

  // (Re)starts the clip from the beginning.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();  // the clip and the one-shots keep their place
  void UnPause();
  // A fire-and-forget voice that overlaps whatever else plays; volumeScale multiplies volume.
  // It belongs to this source: stopping, disabling or destroying the source ends it.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  // The same, heard at this source's volume, pitch and mute as they are now, but the voice is
  // nobody's: it plays to its end whatever becomes of the source, so a collected box can play
  // its sound and be destroyed at once. Later changes to the source do not reach it.
  void PlayOneShotDetached(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  // A sound with no source at all (a one-shot player for whoever has none): plays to its end.
  static VoiceId PlayDetached(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);

  // The clip voice only; one-shots do not count.
  bool isPlaying() const;
  bool isPaused() const;
  float time() const;        // seconds into the clip; 0 when stopped
  float clipLength() const;  // seconds; 0 without a clip

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  float HeardVolume(float scale) const;
  void SilenceAll();
  void Sync();

  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  float sentVolume_ = -1.0f;
  float sentPitch_ = -1.0f;
  bool sentMute_ = false;
  bool autoPlayPending_ = false;
};

}  // namespace engine
