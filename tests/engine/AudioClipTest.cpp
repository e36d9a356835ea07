/*
 * Builds clips from raw float and 16-bit samples and checks what the conversion makes of them:
 * frame count, length, normalised values and the complaints it logs. Both factories are held to
 * the same rules, and malformed input still has to give a usable clip.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

TEST(AudioClip, LengthComesFromTheSampleCount) {
  struct Case {
    const char* what;
    size_t samples;
    int channels;
    bool asInt16;
    int64_t frames;
    float length;
    const char* logged;  // nullptr: nothing to complain about
  };
  // Frames are samples divided by channels, and length is frames / 44100. With 4411 stereo samples
  // the odd one is dropped, leaving 2205 frames; an unsupported channel count falls back to mono,
  // so all 441 samples count as frames.
  const std::vector<Case> cases = {
      {"a second of mono", 44100, 1, false, 44100, 1.0f, nullptr},
      {"the same samples as stereo", 44100, 2, false, 22050, 0.5f, nullptr},
      {"half a second of 16-bit mono", 22050, 1, true, 22050, 0.5f, nullptr},
      {"stereo with a stray sample", 4411, 2, false, 2205, 2205.0f / 44100.0f, "odd sample count"},
      {"five channels read as mono", 441, 5, true, 441, 0.01f, "not mono or stereo"},
      {"empty", 0, 1, false, 0, 0.0f, nullptr},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one case's messages from satisfying or spoiling the next.
    LogCapture log;
    auto clip = c.asInt16 ? AudioClip::FromInt16("c", std::vector<int16_t>(c.samples, 100), c.channels)
                          : AudioClip::FromFloat("c", std::vector<float>(c.samples, 0.1f), c.channels);
    EXPECT_EQ(clip->frames(), c.frames) << c.what;
    EXPECT_NEAR(clip->length(), c.length, 1e-6f) << c.what;
    EXPECT_EQ(clip->frequency(), 44100) << c.what;
    if (c.logged)
      EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    else
      EXPECT_TRUE(log.Lines().empty()) << c.what;
  }
}

TEST(AudioClip, SamplesAreNormalisedAndBadOnesSilenced) {
  // Division by 32768 maps -32768 to exactly -1 and 16384 to 0.5.
  auto fromInt = AudioClip::FromInt16("i", {-32768, 0, 16384});
  EXPECT_EQ(fromInt->samples(), (std::vector<float>{-1.0f, 0.0f, 0.5f}));
  LogCapture log;
  auto fromFloat = AudioClip::FromFloat("f", {2.0f, -3.0f, NAN, 0.25f});
  EXPECT_EQ(fromFloat->samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.25f}));
  EXPECT_TRUE(log.Contains("non-finite"));
  EXPECT_NE(fromInt->id(), fromFloat->id());
}

}  // namespace
