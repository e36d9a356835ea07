/*
 * Checks the backend that makes no sound but still keeps time for its voices, working out from a
 * clock whether each is playing and where it is. Most tests move a manual clock by hand, so
 * nothing waits and positions can be compared closely. The last two cover the defaults: the
 * current world's clock, and the shared slot that falls back to a silent backend.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> HalfSecond() {
  // 22050 mono samples at 44100 per second make 0.5 s.
  return AudioClip::FromFloat("half", std::vector<float>(22050, 0.0f));
}

class SilentBackend : public ::testing::Test {
 protected:
  // Must stay declared before backend, which is initialised from it; members are built in
  // declaration order.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  SilentAudioBackend backend{clock};
  std::shared_ptr<const AudioClip> clip = HalfSecond();
};

TEST_F(SilentBackend, VoicesKeepTimeByTheClockAndEndWithTheirClip) {
  struct Case {
    const char* what;
    bool loop;
    float pitch;
    double after;
    bool playing;
    double position;
  };
  // The position is elapsed time times pitch, wrapped at 0.5 s for loops: 1.3 s looped gives 1.3 -
  // 2 * 0.5 = 0.3. Without a loop, reaching the end finishes the voice and its position reads 0,
  // as with 0.3 s at double speed.
  const std::vector<Case> cases = {
      {"part way", false, 1.0f, 0.3, true, 0.3},
      {"past the end", false, 1.0f, 0.6, false, 0.0},
      {"looped once round", true, 1.0f, 0.6, true, 0.1},
      {"looped twice round", true, 1.0f, 1.3, true, 0.3},
      {"double speed", false, 2.0f, 0.2, true, 0.4},
      {"double speed ends early", false, 2.0f, 0.3, false, 0.0},
      {"half speed", false, 0.5f, 0.6, true, 0.3},
  };
  for (const Case& c : cases) {
    const VoiceId v = backend.Play(clip, {1.0f, c.pitch, c.loop});
    ASSERT_NE(v, 0u) << c.what;
    EXPECT_TRUE(backend.IsPlaying(v)) << c.what;
    clock->Advance(c.after);
    EXPECT_EQ(backend.IsPlaying(v), c.playing) << c.what;
    EXPECT_NEAR(backend.Position(v), c.position, 1e-6) << c.what;
    backend.Stop(v);
    EXPECT_FALSE(backend.IsPlaying(v)) << c.what;
  }
}

TEST_F(SilentBackend, PauseHoldsThePlaceAndStopForgetsIt) {
  const VoiceId v = backend.Play(clip, {});
  clock->Advance(0.1);
  backend.Pause(v);
  // Time passing during a pause must not count, so the 0.2 s after Resume leads to 0.3 and not
  // 5.3.
  clock->Advance(5.0);
  EXPECT_FALSE(backend.IsPlaying(v));
  EXPECT_TRUE(backend.IsPaused(v));
  EXPECT_NEAR(backend.Position(v), 0.1, 1e-9);
  EXPECT_EQ(backend.PlayingVoiceCount(), 0);

  backend.Resume(v);
  clock->Advance(0.2);
  EXPECT_TRUE(backend.IsPlaying(v));
  EXPECT_NEAR(backend.Position(v), 0.3, 1e-9);

  // 0.3 s already played plus 0.05 s at double speed makes 0.4. Applying the new pitch to the
  // whole elapsed time would give a wrong place.
  backend.SetPitch(v, 2.0f);  // the part already played keeps its rate
  clock->Advance(0.05);
  EXPECT_NEAR(backend.Position(v), 0.4, 1e-9);

  backend.Stop(v);
  EXPECT_FALSE(backend.IsPlaying(v));
  EXPECT_FALSE(backend.IsPaused(v));
  EXPECT_EQ(backend.Position(v), 0.0);
}

TEST_F(SilentBackend, OneShotsOverlapAndMasterMuteOnlyQuietensThem) {
  const VoiceId a = backend.PlayOneShot(clip, 0.5f);
  clock->Advance(0.2);
  const VoiceId b = backend.PlayOneShot(clip, 2.0f);  // clamped to full volume
  EXPECT_EQ(backend.PlayingVoiceCount(), 2);
  EXPECT_EQ(backend.LiveVolumes(), (std::vector<float>{0.5f, 1.0f}));

  // Muting reports zero volume but leaves the voices running, so their time goes on and unmuting
  // finds them further along.
  backend.SetMasterMute(true);
  EXPECT_TRUE(backend.masterMute());
  EXPECT_EQ(backend.LiveVolumes(), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_TRUE(backend.IsPlaying(a));
  backend.SetMasterMute(false);

  clock->Advance(0.4);  // a has ended, b is 0.4 in
  EXPECT_FALSE(backend.IsPlaying(a));
  EXPECT_TRUE(backend.IsPlaying(b));
  EXPECT_EQ(backend.PlayingVoiceCount(), 1);
}

TEST_F(SilentBackend, NothingPlaysFromNothing) {
  EXPECT_EQ(backend.Play(nullptr, {}), 0u);
  EXPECT_EQ(backend.Play(AudioClip::FromFloat("empty", {}), {}), 0u);
  backend.Stop(12345);  // unknown ids are ignored
  EXPECT_FALSE(backend.IsPlaying(0));
}

TEST(SilentBackendClock, WithoutAClockItFollowsTheCurrentWorld) {
  World world;
  auto clock = std::make_shared<ManualClock>();
  // Starting at 50 shows that a voice counts from the moment it was played, not from the clock's
  // zero.
  clock->Set(50.0);
  world.SetClock(clock);
  World::SetCurrent(&world);
  SilentAudioBackend backend;
  const VoiceId v = backend.Play(HalfSecond(), {});
  clock->Advance(0.25);
  EXPECT_NEAR(backend.Position(v), 0.25, 1e-9);
  clock->Set(0.0);  // a clock that jumps back does not rewind the voices
  EXPECT_NEAR(backend.Position(v), 0.25, 1e-9);
}

TEST(AudioBackendSlot, DefaultsToSilentAndIdsNeverRepeatAcrossBackends) {
  AudioBackend::Set(nullptr);
  EXPECT_STREQ(AudioBackend::Get().Name(), "silent");
  auto clip = HalfSecond();
  // This voice loops, so it cannot have run out by itself when it is looked up in the new backend
  // below. If each backend numbered its voices from the start, the old id could name the fresh
  // voice.
  const VoiceId old = AudioBackend::Get().Play(clip, {1.0f, 1.0f, true});
  AudioBackend::Set(std::make_unique<SilentAudioBackend>(std::make_shared<ManualClock>()));
  const VoiceId fresh = AudioBackend::Get().Play(clip, {});
  EXPECT_NE(old, fresh);
  EXPECT_FALSE(AudioBackend::Get().IsPlaying(old));
  AudioBackend::Set(nullptr);
}

}  // namespace
