// The sound setting gates every effect; the music setting, separately, the music volume.
#include <functional>

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/EventManager.h"
#include "core/audio/SoundAndHapticManager.h"

using Quillmark::AudioManager;
using Quillmark::Core::EventManager;

namespace {

class AudioManagerSettingsTest : public AudioFixture {};

// Tries every request with sound off and then on, counting backend voices before and after. Music
// is the one voice expected beforehand, since the sound setting does not gate it.
TEST_F(AudioManagerSettingsTest, WithSoundOffNoEffectPlaysAndWithSoundOnEachDoes) {
  FakeRockets rockets;
  struct Case {
    const char* what;
    std::function<void(AudioManager&)> request;
  };
  const std::vector<Case> cases = {
      {"one-shot", [](AudioManager& a) { a.PlaySound(a.clips.merge, 0.5f); }},
      {"looped effect", [](AudioManager& a) { a.PlaySound(a.clips.boostBar, 0.5f, 1.0f, true); }},
      {"flight hum", [](AudioManager& a) { a.FlySound(); }},
      {"hold tone", [](AudioManager& a) { a.SetProgressiveBarSound(true, 1.0f); }},
      {"overheat alarm", [&](AudioManager&) { EventManager::OnHeatAlert.Raise(true, 1.0f, rockets.player()); }},
      {"lift-off", [&](AudioManager&) { EventManager::OnLiftOff.Raise(rockets.player()); }},
      {"hit ground", [&](AudioManager&) { EventManager::OnHitGround.Raise(rockets.player()); }},
  };
  for (bool soundOn : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (soundOn ? " with sound on" : " with sound off"));
      // Set before the install, and each case gets a new manager, so no voice or state carries
      // over from the case before.
      soundSetting().currentValue = soundOn;
      AudioManager& audio = Install();
      rockets.Wire(audio);
      Frame();
      const int before = voices();
      EXPECT_EQ(before, 1) << "only the music";
      c.request(audio);
      Frame();
      // Greater than, not one more, because a request may start several voices: lift-off plays a
      // one-shot and the hum.
      if (soundOn)
        EXPECT_GT(voices(), before);
      else
        EXPECT_EQ(voices(), before);
      DestroyScene();
    }
  }
}

// Writing currentValue directly changes the stored setting without telling anyone. The manager
// rereads it when OnSettingsToggled is raised, so the volume is checked both before and after the
// event.
TEST_F(AudioManagerSettingsTest, MusicVolumeFollowsTheMusicSettingAloneWhenToggled) {
  soundSetting().currentValue = false;  // sound off does not touch the music
  AudioManager& audio = Install();
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);

  musicSetting().currentValue = false;
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume) << "applied on the toggle event";
  EventManager::OnSettingsToggled.Raise();
  EXPECT_EQ(audio.musicSource->volume, 0.0f);
  EXPECT_TRUE(audio.musicSource->isPlaying());

  musicSetting().currentValue = true;
  EventManager::OnSettingsToggled.Raise();
  EXPECT_FLOAT_EQ(audio.musicSource->volume, AudioManager::kMusicVolume);
}

// The setting is consulted when a sound is requested, not while it plays. The loop therefore
// carries on after the switch, and StopSound must still be able to end it with sound off.
TEST_F(AudioManagerSettingsTest, SwitchingSoundOffLetsPlayingSoundsFinish) {
  AudioManager& audio = Install();
  audio.PlaySound(audio.clips.win, 1.0f, 1.0f, true);
  soundSetting().currentValue = false;
  Frame();
  EXPECT_TRUE(audio.effectSource->isPlaying());
  audio.StopSound();
  EXPECT_FALSE(audio.effectSource->isPlaying());
}

// Wires the helper by hand to the sound setting and a source of its own, with no audio manager
// involved.
TEST_F(AudioManagerSettingsTest, SoundAndHapticManagerPlaysItsSourceOnlyWithSoundOn) {
  engine::GameObject* go = world.CreateObject("button");
  auto* source = go->AddComponent<engine::AudioSource>();
  // Without this the source could start by itself, and isPlaying would no longer show what the
  // helper did.
  source->playOnAwake = false;
  source->clip = Clip("click", 0.2);
  auto* helper = go->AddComponent<Quillmark::SoundAndHapticManager>();
  helper->soundElement = &soundSetting();

  soundSetting().currentValue = false;
  helper->PlaySoundIfEnabled(source);
  // Nothing is checked after this request; it only has to return with the setting off.
  helper->PlayHapticIfEnabled(0);
  EXPECT_FALSE(source->isPlaying());
  soundSetting().currentValue = true;
  helper->PlaySoundIfEnabled(source);
  EXPECT_TRUE(source->isPlaying());
  helper->PlaySoundIfEnabled(nullptr);  // an unwired button does nothing
}

}  // namespace
