// An ad video silences the music, the effects and the booster hum, and gives them back after.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/EventManager.h"
#include "services/AdsManager.h"

using Quillmark::AudioManager;
using Quillmark::Core::EventManager;
using Quillmark::Services::AdsManager;

namespace {

// The ads policy's static callbacks, as it calls them around every full-screen ad.
class AudioManagerAdTest : public AudioFixture {
 protected:
  static void AdStarts() { AdsManager::OnAnyAdVideoStarted.Invoke(); }
  static void AdStops() { AdsManager::OnAnyAdVideoStopped.Invoke(); }
};

TEST_F(AudioManagerAdTest, MusicEffectsAndBoosterAreMutedForTheAdAndRestoredAfter) {
  FakeRockets rockets;
  AudioManager& audio = Install();
  rockets.Wire(audio);
  EventManager::OnLiftOff.Raise(rockets.player());  // flight hum at 0.5
  audio.PlaySound(audio.clips.merge, 0.5f);
  audio.SetProgressiveBarSound(true, 1.0f);
  EventManager::OnHeatAlert.Raise(true, 2.0f, rockets.player());
  Frame();
  ASSERT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);
  ASSERT_FLOAT_EQ(audio.boosterSource->volume, 0.5f);
  ASSERT_FLOAT_EQ(audio.effectSource->volume, 0.5f);
  const int voicesBefore = voices();

  AdStarts();
  Frame();
  EXPECT_EQ(audio.adsVideoVolMultiplier, 0.0f);
  EXPECT_EQ(audio.musicSource->volume, 0.0f);
  EXPECT_EQ(audio.effectSource->volume, 0.0f);
  EXPECT_EQ(audio.boosterSource->volume, 0.0f);
  // The overheat alarm and the hold tone are not the ad's business.
  EXPECT_FLOAT_EQ(audio.highTempSource->volume, 1.0f);
  EXPECT_FLOAT_EQ(audio.progressiveBarSource->volume, 1.0f);
  EXPECT_EQ(voices(), voicesBefore) << "muted, not stopped: the music keeps its place";
  // The voices themselves went quiet, the playing effect included.
  EXPECT_EQ(VoicesAt(AudioManager::kMusicVolume) + VoicesAt(0.5f), 0);

  // A sound asked for during the ad is silent too.
  audio.PlaySound(audio.clips.sell, 1.0f);
  Frame();
  EXPECT_EQ(audio.effectSource->volume, 0.0f);

  AdStops();
  Frame();
  EXPECT_EQ(audio.adsVideoVolMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);
  EXPECT_FLOAT_EQ(audio.effectSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(audio.boosterSource->volume, 0.5f);
  EXPECT_GE(VoicesAt(AudioManager::kMusicVolume), 1);
}

TEST_F(AudioManagerAdTest, BoostVolumeSavedAtTheAdComesBackEvenIfBoostEndedMeanwhile) {
  FakeRockets rockets;
  AudioManager& audio = Install();
  rockets.Wire(audio);
  EventManager::OnLiftOff.Raise(rockets.player());
  EventManager::OnBoost.Raise(true, rockets.player());
  ASSERT_FLOAT_EQ(audio.boosterSource->volume, 1.0f);

  AdStarts();
  EventManager::OnBoost.Raise(false, rockets.player());  // during the ad: half of zero
  EXPECT_EQ(audio.boosterSource->volume, 0.0f);
  AdStops();
  EXPECT_FLOAT_EQ(audio.boosterSource->volume, 1.0f);
  EXPECT_FALSE(audio.isBoost());
}

TEST_F(AudioManagerAdTest, OverlappingAdsRestoreOnlyWhenTheLastEndsAndAStrayStopChangesNothing) {
  AudioManager& audio = Install();
  AdStops();  // no ad running
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);

  AdStarts();
  AdStarts();  // a second ad over the first
  AdStops();
  EXPECT_EQ(audio.musicSource->volume, 0.0f) << "one ad is still up";
  EXPECT_TRUE(audio.inAdVideo());
  AdStops();
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);
  EXPECT_FALSE(audio.inAdVideo());
}

TEST_F(AudioManagerAdTest, TheManagerLeavesTheAdCallbacksWhenItGoes) {
  const int started = AdsManager::OnAnyAdVideoStarted.size();
  const int stopped = AdsManager::OnAnyAdVideoStopped.size();
  Install();
  EXPECT_EQ(AdsManager::OnAnyAdVideoStarted.size(), started + 1);
  EXPECT_EQ(AdsManager::OnAnyAdVideoStopped.size(), stopped + 1);
  DestroyScene();
  EXPECT_EQ(AdsManager::OnAnyAdVideoStarted.size(), started);
  EXPECT_EQ(AdsManager::OnAnyAdVideoStopped.size(), stopped);
  AdStarts();  // nobody to reach: harmless
  AdStops();
}

TEST_F(AudioManagerAdTest, MusicSwitchedOffStaysOffAfterTheAd) {
  musicSetting().currentValue = false;
  AudioManager& audio = Install();
  AdStarts();
  AdStops();
  EXPECT_EQ(audio.musicSource->volume, 0.0f);
}

}  // namespace
