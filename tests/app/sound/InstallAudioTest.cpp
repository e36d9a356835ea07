// The boot scene's audio object: wired sources, keep-alive across level loads, one manager only.
#include <gtest/gtest.h>

#include "app/run/ScriptRunner.h"
#include "app/script/AudioProbes.h"
#include "app/sound/InstallAudio.h"
#include "core/GameFixture.h"
#include "core/RemoteValueLibrary.h"
#include "core/audio/AudioManager.h"
#include "core/settings/SettingsAssets.h"
#include "engine/DataAsset.h"
#include "engine/audio/SilentAudioBackend.h"

using Quillmark::AudioManager;

namespace {

// Installs the audio object into a fixture world with a silent backend and checks what
// InstallAudio leaves behind. The tests differ in how the manager comes to life: directly, inside
// a boot scene that is then replaced, or below an inactive boot object. They share the one-track
// catalogue from Clips() and move time with Frame(). Results are read through the returned
// manager, through AudioManager::Instance(), which must name the same object once it is awake, and
// in the last test through script probes.
class InstallAudioTest : public GameFixture {
 protected:
  InstallAudioTest() { engine::AudioBackend::Set(std::make_unique<engine::SilentAudioBackend>(clock)); }

  // Only music is filled in, so an effect clip found on the manager later, such as merge, was
  // supplied during installation. The name "track" is what the audio.track probe is expected to
  // answer.
  static std::shared_ptr<const Quillmark::AudioClipCatalogue> Clips() {
    Quillmark::AudioClipCatalogue c;
    c.music.push_back(engine::AudioClip::FromFloat("track", std::vector<float>(44100, 0.0f)));
    return std::make_shared<const Quillmark::AudioClipCatalogue>(std::move(c));
  }
  // The backend was given this same clock, so it is advanced together with the world and by the
  // same step.
  void Frame() {
    clock->Advance(1.0 / 30.0);
    world.Tick(1.0 / 30.0);
  }
};

TEST_F(InstallAudioTest, BuildsTheManagerWithItsSourcesSettingsAndSwitch) {
  // The library is in place before InstallAudio runs, so that the isSpeedArcOn switch checked at
  // the end has an entry to come from.
  engine::DataFile remote = engine::DataFile::FromText(
      "remote-values.json", R"({"remoteValues": [{"name": "isSpeedArcOn", "kind": "bool", "remoteKey": "speed_arc_on", "defaultValue": true}]})");
  Quillmark::Core::RemoteValueLibrary::SetInstance(Quillmark::Core::RemoteValueLibrary::Load(remote));

  AudioManager* audio = app::sound::InstallAudio(world, Clips());
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_EQ(audio->gameObject()->name(), "AudioManager");
  const std::vector<std::pair<const char*, engine::AudioSource*>> sources = {
      {"effectSource", audio->effectSource.Get()},       {"musicSource", audio->musicSource.Get()},
      {"boosterSource", audio->boosterSource.Get()},     {"highTempSource", audio->highTempSource.Get()},
      {"progressiveBarSource", audio->progressiveBarSource.Get()}};
  // Each name serves twice: as the failure label and as the expected name of the child object that
  // carries the source. With playOnAwake off, music that is playing was started by code and not by
  // its source waking.
  for (auto& [name, source] : sources) {
    ASSERT_NE(source, nullptr) << name;
    EXPECT_EQ(source->gameObject()->name(), name);
    EXPECT_EQ(source->gameObject()->transform().parent(), &audio->transform());
    EXPECT_FALSE(source->playOnAwake) << name;
  }
  EXPECT_TRUE(audio->musicSource->isPlaying());
  EXPECT_TRUE(audio->highTempSource->loop);
  EXPECT_EQ(audio->highTempSource->clip, audio->clips.highTemp);
  EXPECT_EQ(audio->progressiveBarSource->clip, audio->clips.progressiveBar);
  ASSERT_TRUE(audio->clips.merge) << "missing clips become silences";
  EXPECT_EQ(audio->soundSettingBool.Get(), Quillmark::SettingsAssets::Instance().sound());
  EXPECT_EQ(audio->musicSettingBool.Get(), Quillmark::SettingsAssets::Instance().music());
  ASSERT_NE(audio->isSpeedArcOn, nullptr);
  EXPECT_EQ(audio->isSpeedArcOn->name, "isSpeedArcOn");
}

TEST_F(InstallAudioTest, TheManagerOutlivesLevelLoadsAndASecondOneRemovesItself) {
  engine::Ref<AudioManager> first;
  // Only scene 0 installs audio. Scene 1 creates nothing but "Level", so a manager found after its
  // load can only be the first one, and the Ref turns false if that one is destroyed.
  world.SetBuildList({[&](engine::World& w) { first = app::sound::InstallAudio(w, Clips()); },
                      [](engine::World& w) { w.CreateObject("Level"); }});
  world.LoadScene(0);
  ASSERT_TRUE(first);
  for (int i = 0; i < 3; ++i) {
    world.LoadScene(1);
    Frame();
    ASSERT_TRUE(first) << "after level load " << i;
  }
  EXPECT_TRUE(first->musicSource->isPlaying()) << "the music runs on across the loads";

  // The second call must hand back the existing manager at once. The objects are counted only
  // after a frame, which gives a surplus one time to be removed.
  AudioManager* again = app::sound::InstallAudio(world, Clips());
  EXPECT_EQ(again, first.Get());
  Frame();
  EXPECT_EQ(world.FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(AudioManager::Instance(), first.Get());
  EXPECT_EQ(engine::AudioBackend::Get().PlayingVoiceCount(), 1) << "one music voice, not two";
}

TEST_F(InstallAudioTest, UnderAnInactiveBootObjectTheManagerWakesWithItAndStaysWithIt) {
  engine::Ref<AudioManager> audio;
  world.SetBuildList({[&](engine::World& w) {
                        engine::GameObject* boot = w.CreateObject("Boot");
                        // Deactivated before the manager is attached below it, which holds back
                        // the manager's waking. The manager is therefore reached through the
                        // returned pointer, as Instance() is still null here.
                        boot->SetActive(false);
                        audio = app::sound::InstallAudio(w, Clips(), &boot->transform());
                        EXPECT_EQ(AudioManager::Instance(), nullptr) << "asleep until the boot object wakes";
                        EXPECT_FALSE(audio->musicSource->isPlaying());
                        // The boot object is the one marked to survive. The manager is its child,
                        // so it lasts through the load of scene 1 along with its parent.
                        w.DontDestroyOnLoad(boot);
                        boot->SetActive(true);
                      },
                      [](engine::World& w) { w.CreateObject("Level"); }});
  world.LoadScene(0);
  ASSERT_TRUE(audio);
  EXPECT_EQ(AudioManager::Instance(), audio.Get());
  EXPECT_TRUE(audio->musicSource->isPlaying());
  world.LoadScene(1);
  Frame();
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->musicSource->isPlaying());
}

TEST_F(InstallAudioTest, ScriptProbesReadTheTrackTheVolumesAndTheAdState) {
  app::ScriptProbes probes;
  app::script::AddAudioProbes(world, probes);
  // The lambda returns a value, so a fatal ASSERT cannot be used in it; an unanswered key is
  // recorded as a failure and the test runs on.
  auto read = [&](const std::string& key) {
    std::string out;
    EXPECT_TRUE(probes.Read(world, key, out)) << key;
    return out;
  };
  // The probes were added before a manager existed and answer "track" after the install, so they
  // must look the manager up on each read instead of keeping it from registration.
  EXPECT_EQ(read("audio.track"), "none") << "no manager yet";
  AudioManager* audio = app::sound::InstallAudio(world, Clips());
  EXPECT_EQ(read("audio.track"), "track");
  EXPECT_EQ(read("audio.music"), "playing");
  EXPECT_EQ(read("audio.musicVolume"), "0.15");
  EXPECT_EQ(read("audio.ad"), "off");
  // Called directly, without going through the event bus. The music volume read as 0.15 just
  // before must now read 0.00.
  audio->OnAnyAdVideoStartedHandler();
  EXPECT_EQ(read("audio.ad"), "on");
  EXPECT_EQ(read("audio.musicVolume"), "0.00");
  EXPECT_EQ(read("audio.boosterVolume"), "0.00");
}

}  // namespace
