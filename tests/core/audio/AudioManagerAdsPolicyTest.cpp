// The whole way round: the ads policy shows an interstitial through the mediation stand-in, the
// game's sound goes quiet while it is up and comes back when it closes.
#include <gtest/gtest.h>

#include "app/sound/InstallAudio.h"
#include "core/audio/AudioManager.h"
#include "core/settings/SettingsAssets.h"
#include "engine/audio/SilentAudioBackend.h"
#include "services/AdsTestKit.h"

using Quillmark::AudioManager;

namespace {

class AudioManagerAdsPolicyTest : public adstest::AdsFixture {
 protected:
  AudioManagerAdsPolicyTest() { engine::AudioBackend::Set(std::make_unique<engine::SilentAudioBackend>(clock)); }
};

TEST_F(AudioManagerAdsPolicyTest, AnInterstitialMutesTheSoundUntilItCloses) {
  Quillmark::AudioClipCatalogue clips;
  clips.music.push_back(engine::AudioClip::FromFloat("track", std::vector<float>(5 * 44100, 0.0f)));
  AudioManager* audio = app::sound::InstallAudio(world, std::make_shared<const Quillmark::AudioClipCatalogue>(clips));
  Quillmark::Services::AdsManager* ads = MakeAds();
  ads->SetTimer(45);
  audio->PlaySound(audio->clips.merge, 0.5f);

  bool closed = false;
  ASSERT_TRUE(ads->TryShowInterstitial([&] { closed = true; }, adstest::Source("PlanetClaim")));
  EXPECT_TRUE(audio->inAdVideo());
  EXPECT_EQ(audio->musicSource->volume, 0.0f);
  EXPECT_EQ(audio->effectSource->volume, 0.0f);
  EXPECT_EQ(audio->boosterSource->volume, 0.0f);

  Frame();  // the stand-in answers: the ad closes
  EXPECT_TRUE(closed);
  EXPECT_FALSE(audio->inAdVideo());
  EXPECT_FLOAT_EQ(audio->musicSource->volume, AudioManager::kMusicVolume);
  EXPECT_FLOAT_EQ(audio->effectSource->volume, 0.5f);
  EXPECT_TRUE(audio->musicSource->isPlaying()) << "the music kept its place through the ad";
}

}  // namespace
