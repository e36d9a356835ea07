/*
 * Renders synthesised tones and checks them by measurement instead of against stored samples. Sign
 * changes stand in for pitch and the largest absolute sample for loudness, and frame counts
 * confirm the durations. The later tests cover repeatable noise, tones joined in a row or mixed
 * together, and the cap on length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// Compares each sample's sign with the one before, counting zero as positive. A list with fewer
// than two samples gives 0.
int ZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++n;
  return n;
}

float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(AudioSynth, TonesHaveTheirLengthPitchAndEnvelope) {
  struct Case {
    const char* what;
    Waveform wave;
    float frequency;
  };
  const std::vector<Case> cases = {
      {"sine", Waveform::Sine, 441.0f},
      {"square", Waveform::Square, 441.0f},
      {"triangle", Waveform::Triangle, 441.0f},
      {"saw", Waveform::Saw, 441.0f},
  };
  for (const Case& c : cases) {
    Tone tone;
    tone.wave = c.wave;
    tone.frequency = c.frequency;
    tone.duration = 0.2f;
    tone.volume = 0.8f;
    auto clip = Synth::Clip(c.what, tone);
    EXPECT_EQ(clip->frames(), 8820) << c.what;
    EXPECT_NEAR(clip->length(), 0.2f, 1e-6f) << c.what;
    // 441 Hz for 0.2 s is 88.2 periods: two sign changes each.
    EXPECT_NEAR(ZeroCrossings(clip->samples()), 176, 3) << c.what;
    EXPECT_LE(Peak(clip->samples()), 0.8f + 1e-6f) << c.what;
    // The lower bound shows that the envelope lets the tone come close to its full volume of 0.8,
    // which a silent or weak render would miss.
    EXPECT_GT(Peak(clip->samples()), 0.7f) << c.what;
    EXPECT_NEAR(clip->samples().front(), 0.0f, 1e-6f) << c.what << ": the attack starts from silence";
    EXPECT_LT(std::abs(clip->samples().back()), 0.01f) << c.what << ": the release ends in silence";
  }
}

TEST(AudioSynth, SweepsRiseAndNoiseRepeatsForItsSeed) {
  Tone chirp;
  chirp.frequency = 200.0f;
  chirp.endFrequency = 800.0f;
  chirp.duration = 0.5f;
  const auto s = Synth::Render(chirp);
  const std::vector<float> firstHalf(s.begin(), s.begin() + static_cast<long>(s.size() / 2));
  const std::vector<float> secondHalf(s.begin() + static_cast<long>(s.size() / 2), s.end());
  // A straight rise from 200 to 800 Hz averages 350 Hz in the first half and 650 Hz in the second,
  // about 1.86 times as many crossings, so a factor of 1.5 leaves some room.
  EXPECT_GT(ZeroCrossings(secondHalf), ZeroCrossings(firstHalf) * 3 / 2);

  Tone hiss;
  hiss.wave = Waveform::Noise;
  hiss.frequency = 0.0f;
  hiss.seed = 42;
  EXPECT_EQ(Synth::Render(hiss), Synth::Render(hiss));
  Tone other = hiss;
  other.seed = 43;
  EXPECT_NE(Synth::Render(hiss), Synth::Render(other));
}

TEST(AudioSynth, SequencesAddUpAndLayersTakeTheLongest) {
  Tone a;
  a.duration = 0.1f;
  Tone b;
  b.duration = 0.25f;
  // The 0.05 s gap, 2205 frames, goes between the tones only; none follows the last one.
  EXPECT_EQ(Synth::Sequence("jingle", {a, b}, 0.05f)->frames(), 4410 + 2205 + 11025);
  EXPECT_EQ(Synth::Layer("chord", {a, b})->frames(), 11025);

  a.volume = b.volume = 1.0f;
  a.envelope = b.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  // The same tone twice at full volume would add up to twice the limit, so the mix has to be held
  // to 1.0.
  EXPECT_LE(Peak(Synth::Layer("loud", {a, a, b})->samples()), 1.0f) << "layers clip instead of wrapping";

  Tone endless;
  endless.duration = 1000.0f;
  EXPECT_EQ(Synth::Clip("long", endless)->length(), Synth::kMaxDuration);
}

}  // namespace
