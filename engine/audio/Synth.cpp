/*
 * Turns tone descriptions into samples and joins samples into clips. Render works one sample at a
 * time: the swept frequency drives a phase, the waveform reads that phase (or, for noise, a held
 * random value), and volume and envelope scale the result. Clip wraps one render, Sequence appends
 * several and Layer adds them up, each handing the finished buffer to AudioClip::FromFloat.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

// Attack, decay and release of 0.1, 0.1 and 0.2 in a 0.2 s tone are halved to 0.05, 0.05 and 0.1.
// A stage of zero length skips its branch, so the divisions by a and d are not reached with 0.
float EnvelopeAt(const Envelope& e, float t, float duration) {
  float a = std::max(e.attack, 0.0f), d = std::max(e.decay, 0.0f), r = std::max(e.release, 0.0f);
  const float sum = a + d + r;
  if (sum > duration && sum > 0.0f) {
    const float k = duration / sum;
    a *= k;
    d *= k;
    r *= k;
  }
  const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  const float releaseStart = duration - r;
  if (t < a) return t / a;
  if (t < a + d) return 1.0f + (sustain - 1.0f) * (t - a) / d;
  if (t < releaseStart) return sustain;
  if (r <= 0.0f) return 0.0f;
  // Release falls from wherever the envelope stood when it began (sustain, or mid-decay when
  // the tone is too short to reach sustain).
  const float from = releaseStart < a ? releaseStart / std::max(a, 1e-9f)
                     : releaseStart < a + d ? 1.0f + (sustain - 1.0f) * (releaseStart - a) / std::max(d, 1e-9f)
                                            : sustain;
  return std::max(0.0f, from * (duration - t) / r);
}

uint32_t XorShift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

}  // namespace

std::vector<float> Synth::Render(const Tone& toneIn) {
  Tone tone = toneIn;
  // Written as a negation so that NaN is refused along with negative lengths.
  if (!(tone.duration >= 0.0f)) {
    Log().warn("synth: duration {} is not a length, rendering nothing", tone.duration);
    return {};
  }
  if (tone.duration > kMaxDuration) {
    Log().warn("synth: duration {} s is over the {} s limit, cutting it", tone.duration, kMaxDuration);
    tone.duration = kMaxDuration;
  }
  const int64_t frames = static_cast<int64_t>(std::lround(tone.duration * AudioClip::kFrequency));
  std::vector<float> out(static_cast<size_t>(frames));
  const float rate = static_cast<float>(AudioClip::kFrequency);
  const float f0 = std::max(tone.frequency, 0.0f);
  const float f1 = tone.endFrequency > 0.0f ? tone.endFrequency : f0;
  const float volume = std::clamp(tone.volume, 0.0f, 1.0f);
  uint32_t state = tone.seed ? tone.seed : 0x9E3779B9u;  // xorshift must not start at 0
  float held = 0.0f;
  double phase = 0.0;  // in periods; accumulated so sweeps stay continuous
  double noiseClock = 1.0;
  for (int64_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / rate;
    // Reaches 1 at the last sample, so a sweep ends on f1. Halfway from 200 to 800 Hz the
    // exponential path is at 400, not 500.
    const float u = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0.0f;
    // Exponential sweeps sound even to the ear; a sweep to or from 0 Hz falls back to linear.
    const float f = (f0 > 0.0f && f1 > 0.0f) ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;
    const float p = static_cast<float>(phase - std::floor(phase));
    float s = 0.0f;
    switch (tone.wave) {
      case Waveform::Sine: s = std::sin(glm::two_pi<float>() * p); break;
      case Waveform::Square: s = p < std::clamp(tone.duty, 0.01f, 0.99f) ? 1.0f : -1.0f; break;
      case Waveform::Triangle: s = 1.0f - 4.0f * std::abs(p - 0.5f); break;
      case Waveform::Saw: s = 2.0f * p - 1.0f; break;
      case Waveform::Noise:
        noiseClock += f > 0.0f ? f / rate : 1.0;
        // Starting the clock at 1 makes the first sample draw a value. With f at a quarter of the
        // rate each sample adds 0.25, and the value is held until the sum reaches 1 again.
        if (noiseClock >= 1.0) {
          noiseClock -= std::floor(noiseClock);
          held = static_cast<float>(XorShift(state)) / 2147483648.0f - 1.0f;
        }
        s = held;
        break;
    }
    out[static_cast<size_t>(i)] = s * volume * EnvelopeAt(tone.envelope, t, tone.duration);
    phase += f / rate;
  }
  return out;
}

std::shared_ptr<AudioClip> Synth::Clip(std::string name, const Tone& tone) {
  return AudioClip::FromFloat(std::move(name), Render(tone));
}

std::shared_ptr<AudioClip> Synth::Sequence(std::string name, const std::vector<Tone>& tones, float gap) {
  const size_t gapFrames = static_cast<size_t>(std::lround(std::clamp(gap, 0.0f, kMaxDuration) * AudioClip::kFrequency));
  std::vector<float> out;
  for (size_t i = 0; i < tones.size(); ++i) {
    // Silence goes between tones: three tones get two gaps, with none before the first or after
    // the last.
    if (i > 0) out.resize(out.size() + gapFrames, 0.0f);
    const std::vector<float> part = Render(tones[i]);
    out.insert(out.end(), part.begin(), part.end());
  }
  return AudioClip::FromFloat(std::move(name), std::move(out));
}

std::shared_ptr<AudioClip> Synth::Layer(std::string name, const std::vector<Tone>& tones) {
  std::vector<float> out;
  for (const Tone& tone : tones) {
    const std::vector<float> part = Render(tone);
    if (part.size() > out.size()) out.resize(part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) out[i] += part[i];
  }
  // Clamped after the whole sum, so tones may cancel: 0.8 + 0.7 - 0.6 keeps 0.9, where clamping
  // after each tone would leave 0.4.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return AudioClip::FromFloat(std::move(name), std::move(out));
}

}  // namespace engine
