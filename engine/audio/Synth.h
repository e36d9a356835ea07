#pragma once
// A tiny synthesiser for the game's sounds: one waveform with a pitch sweep and an ADSR
// envelope per tone, tones chained or layered into an AudioClip. Stateless and deterministic:
// noise comes from the tone's own seed, so the same tone always renders the same samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Seconds, except sustain, which is a level in 0..1. When attack, decay and release do not fit
// in the tone they are shortened in proportion.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

struct Tone {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;    // Hz; for noise, how often a new random value is drawn (0: every sample)
  float endFrequency = 0.0f;   // Hz at the end, for sweeps; 0 keeps `frequency`
  float duration = 0.2f;       // seconds, release included
  float volume = 0.5f;         // peak level, 0..1
  float duty = 0.5f;           // square wave: fraction of the period spent high
  Envelope envelope;
  uint32_t seed = 1;           // noise only
};

class Synth {
 public:
  // Mono samples at AudioClip::kFrequency.
  static std::vector<float> Render(const Tone& tone);
  static std::shared_ptr<AudioClip> Clip(std::string name, const Tone& tone);
  // Tones one after another, with `gap` seconds of silence between them (a jingle).
  static std::shared_ptr<AudioClip> Sequence(std::string name, const std::vector<Tone>& tones, float gap = 0.0f);
  // Tones started together and summed (a chord, or a thump under a hiss); clipped to [-1, 1].
  static std::shared_ptr<AudioClip> Layer(std::string name, const std::vector<Tone>& tones);

  // Longest tone we render; longer asks are logged and cut here.
  static constexpr float kMaxDuration = 10.0f;
};

}  // namespace engine
