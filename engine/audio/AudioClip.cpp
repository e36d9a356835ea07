/*
 * Builds clips and repairs their samples on construction, so that readers can count on whole
 * frames and finite values in [-1, 1]. Both factories end in the constructor and so share its
 * checks.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), id_(nextClipId++) {
  // Settled before the remainder below, which would divide by zero for a channel count of 0.
  if (channels != 1 && channels != 2) {
    Log().error("audio clip '{}': {} channels is not mono or stereo, reading it as mono", name_, channels);
    channels = 1;
  }
  channels_ = channels;
  if (samples_.size() % static_cast<size_t>(channels_) != 0) {
    Log().warn("audio clip '{}': odd sample count for stereo, dropping the last sample", name_);
    // Reached for stereo alone, where the remainder is 1, so one removal is enough.
    samples_.pop_back();
  }
  size_t bad = 0;
  for (float& s : samples_) {
    // Tested before the clamp, because std::clamp lets NaN through.
    if (!std::isfinite(s)) {
      s = 0.0f;
      ++bad;
    } else {
      s = std::clamp(s, -1.0f, 1.0f);
    }
  }
  if (bad) Log().warn("audio clip '{}': {} non-finite samples silenced", name_, bad);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                int channels) {
  std::vector<float> f(samples.size());
  // Maps -32768 to exactly -1 and 32767 to just under 1.
  for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
  return FromFloat(std::move(name), std::move(f), channels);
}

}  // namespace engine
