/*
 * Drives audio sources in a world and observes them through the silent backend, which reports how
 * many voices play and how loud they are. World and backend share one manual clock: advancing it
 * alone moves the voices, while Frame also ticks the world, which starts waiting sources and
 * passes changed settings on to their voices. The tests follow a source from its start through
 * pausing, overlapping one-shots and volume changes to its removal.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetClock(clock);
    AudioBackend::Set(std::make_unique<SilentAudioBackend>(clock));
  }
  // Runs before the fixture's members are destroyed, so the world and its sources go away with the
  // default backend already back in the slot.
  void TearDown() override { AudioBackend::Set(nullptr); }

  // The cast gives access to LiveVolumes. A reference cast throws if the slot holds another kind
  // of backend, so a wrong setup fails at once.
  SilentAudioBackend& Backend() { return dynamic_cast<SilentAudioBackend&>(AudioBackend::Get()); }
  // One frame of 1/30 s on both the frame loop and the audio clock.
  void Frame() {
    clock->Advance(1.0 / 30.0);
    world.Tick(1.0 / 30.0);
  }
  static std::shared_ptr<const AudioClip> Clip(float seconds) {
    return AudioClip::FromFloat("clip", std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
  }
  AudioSource* Source(std::shared_ptr<const AudioClip> clip, bool playOnAwake) {
    GameObject* go = world.CreateObject("speaker");
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = playOnAwake;
    // The clip is assigned after the component was added, so there is nothing to play at that
    // moment; with playOnAwake on, playback waits for the first frame.
    s->clip = std::move(clip);
    return s;
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  World world;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsAndTheClipRunsOut) {
  GameObject* go = world.CreateObject("speaker");
  auto* atOnce = go->AddComponent<AudioSource>(Clip(0.5f));  // clip given up front: plays now
  EXPECT_TRUE(atOnce->isPlaying());
  EXPECT_FLOAT_EQ(atOnce->clipLength(), 0.5f);

  auto* later = Source(Clip(0.5f), true);  // clip set after adding: plays at Start
  EXPECT_FALSE(later->isPlaying());
  Frame();
  EXPECT_TRUE(later->isPlaying());

  clock->Advance(0.3);
  EXPECT_NEAR(atOnce->time(), 0.3 + 1.0 / 30.0, 1e-5);
  // The total is now 0.3 + 0.3 + 1/30, about 0.63 s, past the end of the 0.5 s clip.
  clock->Advance(0.3);
  EXPECT_FALSE(atOnce->isPlaying());
  EXPECT_EQ(atOnce->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayStopPauseAndLoopDriveTheClipVoice) {
  AudioSource* s = Source(Clip(0.5f), false);
  Frame();
  EXPECT_FALSE(s->isPlaying()) << "playOnAwake off";

  s->loop = true;
  s->Play();
  // 0.7 s into a looping 0.5 s clip is 0.2 s into its second round.
  clock->Advance(0.7);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-5);

  s->Pause();
  clock->Advance(1.0);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  EXPECT_NEAR(s->time(), 0.2, 1e-5);
  s->UnPause();
  clock->Advance(0.1);
  EXPECT_NEAR(s->time(), 0.3, 1e-5);

  s->Play();  // restarts from the top
  EXPECT_NEAR(s->time(), 0.0, 1e-5);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(Backend().PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioSource* s = Source(Clip(1.0f), false);
  auto blip = Clip(0.3f);
  s->Play();
  s->PlayOneShot(blip);
  // The first blip runs from 0 to 0.3 s and the second from 0.1 to 0.4 s. The counts are taken at
  // 0.1, 0.35 and 0.45 s, giving 3, 2 and finally 1, the clip itself.
  clock->Advance(0.1);
  s->PlayOneShot(blip, 0.5f);
  EXPECT_EQ(Backend().PlayingVoiceCount(), 3);
  clock->Advance(0.25);  // the first blip has ended
  EXPECT_EQ(Backend().PlayingVoiceCount(), 2);
  clock->Advance(0.1);
  EXPECT_EQ(Backend().PlayingVoiceCount(), 1);
  EXPECT_TRUE(s->isPlaying()) << "one-shots leave the clip alone";

  s->PlayOneShot(blip);
  s->Stop();  // a stopped source is quiet, one-shots included
  EXPECT_EQ(Backend().PlayingVoiceCount(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachEveryVoice) {
  AudioSource* s = Source(Clip(1.0f), false);
  Frame();
  s->volume = 0.5f;
  s->Play();
  s->PlayOneShot(Clip(1.0f), 0.5f);
  // The one-shot's own scale multiplies the source's volume, 0.5 * 0.5 = 0.25. The scale is kept,
  // so raising the source to 1.0 later brings this voice to 0.5.
  EXPECT_EQ(Backend().LiveVolumes(), (std::vector<float>{0.5f, 0.25f}));

  s->mute = true;
  Frame();
  EXPECT_EQ(Backend().LiveVolumes(), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_TRUE(s->isPlaying()) << "muted, not stopped";

  s->mute = false;
  s->volume = 1.0f;
  Frame();
  EXPECT_EQ(Backend().LiveVolumes(), (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(AudioSourceTest, LeavingTheSceneStopsEveryVoice) {
  enum class How { DestroyObject, DestroySource, Deactivate, Disable };
  const std::vector<std::pair<const char*, How>> cases = {
      {"object destroyed", How::DestroyObject},
      {"source destroyed", How::DestroySource},
      {"object deactivated", How::Deactivate},
      {"source disabled", How::Disable},
  };
  for (const auto& [what, how] : cases) {
    AudioSource* s = Source(Clip(1.0f), false);
    Frame();
    // The clip loops and the one-shot lasts far longer than the single frame below, so a count of
    // zero can only come from the source leaving.
    s->loop = true;
    s->Play();
    s->PlayOneShot(Clip(1.0f));
    ASSERT_EQ(Backend().PlayingVoiceCount(), 2) << what;
    switch (how) {
      case How::DestroyObject:
        world.Destroy(s->gameObject());
        break;
      case How::DestroySource:
        world.Destroy(s);
        break;
      case How::Deactivate:
        s->gameObject()->SetActive(false);
        break;
      case How::Disable:
        s->SetEnabled(false);
        break;
    }
    Frame();
    EXPECT_EQ(Backend().PlayingVoiceCount(), 0) << what;
    // Only in these two cases does the source still exist, so only here may s be used again. It
    // must refuse to play and say so, and is then destroyed to leave the world clear for the next
    // case.
    if (how == How::Deactivate || how == How::Disable) {
      LogCapture log;
      s->Play();
      EXPECT_EQ(Backend().PlayingVoiceCount(), 0) << what;
      EXPECT_TRUE(log.Contains("cannot play")) << what;
      world.Destroy(s->gameObject());
      Frame();
    }
  }
}

// A collected box plays its sound on its own source and is destroyed at once: a one-shot that
// belongs to the source is cut off with it, a detached one plays to its end.
TEST_F(AudioSourceTest, ASoundThatOutlivesItsObjectPlaysToItsEnd) {
  AudioSource* box = Source(nullptr, false);
  box->volume = 0.5f;
  box->PlayOneShot(Clip(0.5f));
  box->PlayOneShotDetached(Clip(0.5f));
  // Needs no source at all, so its volume is just the 0.8 given, while the two sounds above take
  // the box's 0.5.
  const VoiceId loose = AudioSource::PlayDetached(Clip(0.5f), 0.8f);
  EXPECT_EQ(Backend().PlayingVoiceCount(), 3);
  EXPECT_EQ(Backend().LiveVolumes(), (std::vector<float>{0.5f, 0.5f, 0.8f}));
  world.Destroy(box->gameObject());
  Frame();
  EXPECT_EQ(Backend().PlayingVoiceCount(), 2);  // the source's own one-shot went with it
  EXPECT_TRUE(Backend().IsPlaying(loose));
  clock->Advance(0.5);
  EXPECT_EQ(Backend().PlayingVoiceCount(), 0);  // and the others ended with their clips
}

}  // namespace
