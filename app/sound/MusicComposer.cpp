/*
 * Turns a recipe into samples in three layers: AddNote shapes one oscillator into a buffer,
 * RenderPattern adds up a pattern's notes, and Assemble lays the patterns out in order and sets
 * the loudness. Everything adds into the buffers, so chords, voices and ringing tails overlap
 * freely. Levels may pass 1 until Assemble scales the whole mix. The functions share only the
 * constant sine table, so patterns can be rendered on several threads at once.
 */
#include "app/sound/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace app::sound {

namespace {

constexpr float kRate = static_cast<float>(engine::AudioClip::kFrequency);
constexpr int kTableSize = 2048;

const std::array<float, kTableSize + 1>& SineTable() {
  // A static local is initialised once even when several threads arrive together. The extra last
  // entry repeats the start of the period, so interpolating from index 2047 can read index 2048.
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[static_cast<size_t>(i)] = std::sin(glm::two_pi<float>() * static_cast<float>(i) / kTableSize);
    return t;
  }();
  return table;
}

// Oscillators advance their own phase (in periods) and bend their step for sweeps.
struct Phase {
  float phase = 0.0f;
  float step;
  float bend;
  float Advance() {
    const float p = phase;
    phase += step;
    // Subtracting the floor, not 1, keeps the phase below 1 even when a step spans several
    // periods. The sine table lookup relies on that range.
    if (phase >= 1.0f) phase -= std::floor(phase);
    step *= bend;
    return p;
  }
};
struct SineOsc : Phase {
  const float* table = SineTable().data();
  float Next() {
    const float x = Advance() * kTableSize;
    const int i = static_cast<int>(x);
    // Linear interpolation between neighbours: a phase of 0.25 gives x = 512, exactly the table's
    // peak of 1.
    return table[i] + (table[i + 1] - table[i]) * (x - static_cast<float>(i));
  }
};
struct TriangleOsc : Phase {
  // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
  float Next() { return 1.0f - 4.0f * std::abs(Advance() - 0.5f); }
};
struct SawOsc : Phase {
  float Next() { return 2.0f * Advance() - 1.0f; }
};
struct SquareOsc : Phase {
  float duty;
  float Next() { return Advance() < duty ? 1.0f : -1.0f; }
};
// Sample-and-hold noise: a new value whenever `clock` passes a whole grain.
struct NoiseOsc {
  float step;  // grains a sample
  uint32_t state;
  float clock = 1.0f;  // draws on the first sample
  float held = 0.0f;
  float Next() {
    clock += step;
    if (clock >= 1.0f) {
      clock -= std::floor(clock);
      // Xorshift: a state of zero would stay zero for good, so the seed must not be 0.
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      // Maps the 32-bit state onto -1 to 1; 2147483648 lands on 0.
      held = static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    return held;
  }
};

// Attack to 1, decay to sustain, hold, release to 0, each stage a straight line; stages that do
// not fit in the note are shortened in proportion, as the synth does.
template <class Osc>
void Shape(Osc osc, const engine::Envelope& e, float volume, float* dst, size_t n) {
  // Stage lengths in samples, still as floats so they can be scaled. Negative times count as 0.
  float a = std::max(e.attack, 0.0f) * kRate, d = std::max(e.decay, 0.0f) * kRate, r = std::max(e.release, 0.0f) * kRate;
  const float sum = a + d + r;
  if (sum > static_cast<float>(n)) {
    // Stages of 300, 500 and 200 samples in a 500-sample note are halved to 150, 250 and 100.
    const float k = static_cast<float>(n) / sum;
    a *= k;
    d *= k;
    r *= k;
  }
  const size_t na = static_cast<size_t>(a), nd = static_cast<size_t>(d), nr = static_cast<size_t>(r);
  // Sustain takes whatever is left, including samples lost to truncation above. The min keeps the
  // unsigned subtraction from wrapping if rounding pushes the sum past n.
  const size_t ns = n - std::min(n, na + nd + nr);
  const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  float level = 0.0f;
  size_t k = 0;
  // Plays one stage from the current level to the target. The oscillator and k are captured by
  // reference, so the wave runs on unbroken across stages.
  auto run = [&](size_t count, float target) {
    if (count == 0) {
      // An empty stage jumps to its target: with no attack the note starts at full level.
      level = target;
      return;
    }
    const float delta = (target - level) / static_cast<float>(count);
    const size_t end = std::min(n, k + count);
    for (; k < end; ++k) {
      dst[k] += osc.Next() * level * volume;
      level += delta;
    }
    // Set exactly, so rounding from the repeated additions does not carry into the next stage.
    level = target;
  };
  run(na, 1.0f);
  run(nd, sustain);
  // A hit that decays to nothing (drums) is silent from here on.
  if (sustain <= 0.0f) return;
  run(ns, sustain);
  run(nr, 0.0f);
}

}  // namespace

void MusicComposer::AddNote(const Instrument& in, float frequency, float seconds, uint32_t seed,
                            std::vector<float>& out, size_t offset) {
  const size_t n = static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
  // Written as a negated comparison so that a NaN frequency is rejected too.
  if (n == 0 || !(frequency > 0.0f)) return;
  if (out.size() < offset + n) out.resize(offset + n, 0.0f);
  // Taken after the resize, which may move the buffer.
  float* dst = out.data() + offset;
  const float step = frequency / kRate;
  // The n-th root of the sweep, applied once a sample, multiplies the frequency by the full sweep
  // over the note: 0.5 ends an octave lower.
  const float bend = in.sweep == 1.0f ? 1.0f : std::pow(in.sweep, 1.0f / static_cast<float>(n));
  const float volume = std::clamp(in.volume, 0.0f, 1.0f);
  switch (in.wave) {
    case engine::Waveform::Sine: Shape(SineOsc{{0.0f, step, bend}}, in.envelope, volume, dst, n); break;
    case engine::Waveform::Triangle: Shape(TriangleOsc{{0.0f, step, bend}}, in.envelope, volume, dst, n); break;
    // The saw starts half-way through its period, where its value is 0, not at the jump to -1.
    case engine::Waveform::Saw: Shape(SawOsc{{0.5f, step, bend}}, in.envelope, volume, dst, n); break;
    case engine::Waveform::Square:
      // A duty of 0 or 1 would give a constant level and no tone, hence the clamp.
      Shape(SquareOsc{{0.0f, step, bend}, std::clamp(in.duty, 0.01f, 0.99f)}, in.envelope, volume, dst, n);
      break;
    case engine::Waveform::Noise:
      // Noise takes no bend, so an instrument's sweep has no effect on it.
      Shape(NoiseOsc{step, seed ? seed : 0x9E3779B9u}, in.envelope, volume, dst, n);
      break;
  }
}

// Keeps the order of first appearance: 0, 1, 0, 2 gives 0, 1, 2. Each entry must be a valid
// pattern index, since the callers use it unchecked.
std::vector<size_t> MusicComposer::UsedPatterns(const MusicRecipe& track) {
  std::vector<size_t> used;
  for (int i : track.order)
    if (std::find(used.begin(), used.end(), static_cast<size_t>(i)) == used.end()) used.push_back(static_cast<size_t>(i));
  return used;
}

std::vector<float> MusicComposer::RenderPattern(const MusicRecipe& track, size_t index) {
  const double spb = track.SecondsPerBeat();
  auto sampleAt = [&](double beats) { return static_cast<size_t>(std::llround(beats * spb * kRate)); };
  const Pattern& pattern = track.patterns[index];
  // At least the pattern's full length, even if silent; AddNote lengthens it when a note rings
  // past the last beat.
  std::vector<float> buffer(sampleAt(pattern.beats), 0.0f);
  // Voice v is played by instrument v, and voices beyond the last instrument are skipped.
  for (size_t v = 0; v < pattern.voices.size() && v < track.instruments.size(); ++v) {
    const Instrument& in = track.instruments[v];
    uint32_t seed = in.seed;
    for (const Note& note : pattern.voices[v]) {
      // Legato scales the sounding time but not the start: 2 beats at 0.5 s a beat with legato 0.5
      // sound for 0.5 s.
      const float seconds = static_cast<float>(note.beats * in.legato * spb);
      // The seed moves on with every frequency, so repeated noise hits differ while the same
      // recipe gives the same samples each time.
      for (float hz : note.frequencies) AddNote(in, hz, seconds, seed++, buffer, sampleAt(note.beat));
    }
  }
  return buffer;
}

// `patterns` is indexed by pattern number, not by position in the order, and needs an entry for
// each number the order uses.
std::shared_ptr<engine::AudioClip> MusicComposer::Assemble(const MusicRecipe& track,
                                                          const std::vector<std::vector<float>>& patterns) {
  const double spb = track.SecondsPerBeat();
  auto sampleAt = [&](double beats) { return static_cast<size_t>(std::llround(beats * spb * kRate)); };
  double beats = 0.0;
  for (int i : track.order) beats += track.patterns[static_cast<size_t>(i)].beats;
  const size_t total = sampleAt(beats);
  std::vector<float> mix(total, 0.0f);
  // An empty track skips the layout, where the modulo by `total` would divide by zero.
  if (total > 0) {
    double at = 0.0;
    for (int i : track.order) {
      const std::vector<float>& part = patterns[static_cast<size_t>(i)];
      // The start comes from the running beat count, not from summed sample lengths, so rounding
      // errors do not build up along the track.
      const size_t from = std::min(sampleAt(at), total);
      const size_t inside = std::min(part.size(), total - from);
      for (size_t k = 0; k < inside; ++k) mix[from + k] += part[k];
      // The last notes' tails fold onto the start.
      for (size_t k = inside; k < part.size(); ++k) mix[(k - inside) % total] += part[k];
      at += track.patterns[static_cast<size_t>(i)].beats;
    }
  }

  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  // A silent mix is left alone, which avoids dividing by zero. Any other is scaled up or down to
  // the same peak.
  if (peak > 0.0f) {
    const float gain = kPeak / peak;
    for (float& s : mix) s *= gain;
  }
  return engine::AudioClip::FromFloat(track.name, std::move(mix));
}

std::shared_ptr<engine::AudioClip> MusicComposer::Render(const MusicRecipe& track) {
  // Sized for all patterns, so unused ones stay as empty buffers and the indices still match the
  // recipe.
  std::vector<std::vector<float>> patterns(track.patterns.size());
  for (size_t p : UsedPatterns(track)) patterns[p] = RenderPattern(track, p);
  return Assemble(track, patterns);
}

}  // namespace app::sound
