#pragma once
// A sound the game can play: interleaved float samples in [-1, 1], mono or stereo, at 44.1 kHz.
// Clips are made in code (see Synth) and shared by std::shared_ptr between the sources and the
// backend, which may keep its own converted copy keyed by id() while the clip lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;

  // Interleaved samples. Bad data is logged and repaired: a channel count other than 1 or 2
  // reads as mono, a trailing half frame is dropped, non-finite samples become silence.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1);
  static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples, int channels = 1);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples,
                                              int channels = 1);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kFrequency; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  float length() const { return static_cast<float>(static_cast<double>(frames()) / kFrequency); }
  const std::vector<float>& samples() const { return samples_; }
  // Unique for the life of the process, so a backend's cache never mistakes a new clip for
  // an old one that happened to live at the same address.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  uint64_t id_ = 0;
};

}  // namespace engine
