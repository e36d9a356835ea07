#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
}  // namespace

AudioBackend& AudioBackend::Get() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SilentAudioBackend>();
  return *slot;
}

void AudioBackend::Set(std::unique_ptr<AudioBackend> backend) {
  auto& slot = Slot();
  if (slot) slot->StopAll();
  slot = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

float AudioBackend::ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// Below 0.05 a clip would take minutes; above 4 even a resampler gives only clicks.
float AudioBackend::ClampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.05f, 4.0f) : 1.0f; }

VoiceId AudioBackend::NextVoiceId() {
  static VoiceId next = 1;  // main thread only, like everything that plays sound
  return next++;
}

}  // namespace engine
