/*
 * Runs the SDL mixer backend against drivers chosen through the SDL_AUDIODRIVER environment
 * variable. Each test sets the variable before creating its backend, because the driver is picked
 * when the device opens, and the fixture puts the old value back afterwards. Playback runs in real
 * time here, so the clips are long and positions are checked only as ranges.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/audio/SdlMixerBackend.h"
#include "engine/Log.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// SDL's dummy driver consumes audio like a real device, so these run on any machine.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because a later setenv may invalidate the pointer from getenv. The flag
    // below tells an unset variable from one set to an empty string.
    saved_ = previous ? previous : "";
    hadDriver_ = previous != nullptr;
  }
  void TearDown() override {
    if (hadDriver_)
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string saved_;
  bool hadDriver_ = false;
};

TEST_F(SdlMixerBackendTest, PlaysStopsPausesAndMutesOnAChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = app::SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  Tone tone;
  tone.duration = 2.0f;  // far longer than the test takes
  auto clip = Synth::Clip("hum", tone);

  const VoiceId loop = backend->Play(clip, {0.5f, 1.0f, true});
  // At pitch 2 the two-second clip lasts one second, still long enough for the checks below.
  const VoiceId high = backend->PlayOneShot(clip, 1.0f, 2.0f);  // resampled copy
  // Voice id 0 means that nothing was started.
  ASSERT_NE(loop, 0u);
  ASSERT_NE(high, 0u);
  EXPECT_TRUE(backend->IsPlaying(loop));
  EXPECT_TRUE(backend->IsPlaying(high));
  EXPECT_EQ(backend->PlayingVoiceCount(), 2);
  EXPECT_GE(backend->Position(loop), 0.0);
  EXPECT_LT(backend->Position(loop), 2.0);

  backend->Pause(loop);
  EXPECT_TRUE(backend->IsPaused(loop));
  EXPECT_FALSE(backend->IsPlaying(loop));
  backend->Resume(loop);
  EXPECT_TRUE(backend->IsPlaying(loop));

  backend->SetMasterMute(true);
  EXPECT_TRUE(backend->masterMute());
  EXPECT_TRUE(backend->IsPlaying(loop)) << "muting keeps voices going";
  backend->SetMasterMute(false);

  backend->Stop(high);
  EXPECT_FALSE(backend->IsPlaying(high));
  backend->StopAll();
  EXPECT_FALSE(backend->IsPlaying(loop));
  EXPECT_EQ(backend->PlayingVoiceCount(), 0);
  EXPECT_EQ(backend->Play(nullptr, {}), 0u);
}

TEST_F(SdlMixerBackendTest, RunsOutOfChannelsQuietly) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = app::SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  Tone tone;
  tone.duration = 2.0f;
  auto clip = Synth::Clip("hum", tone);
  int started = 0;
  // The two-second clips outlast the loop, so no channel frees up on the way. The five extra calls
  // must return 0 rather than take a channel from a playing voice.
  for (int i = 0; i < app::SdlMixerBackend::kChannels + 5; ++i)
    if (backend->PlayOneShot(clip)) ++started;
  EXPECT_EQ(started, app::SdlMixerBackend::kChannels);
}

TEST_F(SdlMixerBackendTest, NoDeviceFallsBackToSilence) {
  // SDL has no driver of this name, so opening the device fails on every machine.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  auto backend = app::SdlMixerBackend::CreateOrSilent();
  ASSERT_NE(backend, nullptr);
  EXPECT_STREQ(backend->Name(), "silent");
  EXPECT_TRUE(log.Contains("falling back to silent"));
}

}  // namespace
