/*
 * Builds the AudioManager object with its child sources, fills in its clips and settings, and only
 * then activates it. The path overload fetches the clips from SoundBank and hands over to the
 * other one, which does all the wiring. The caller gets the manager that is live after activation,
 * which may be an earlier one.
 */
#include "app/sound/InstallAudio.h"

#include "app/sound/SoundBank.h"
#include "core/RemoteValueLibrary.h"
#include "core/audio/AudioManager.h"
#include "core/settings/SettingsAssets.h"
#include "engine/World.h"

namespace app::sound {

namespace {

// Creates the source as a child object of its own, so it shares the manager object's lifetime and
// active state.
engine::AudioSource* AddSource(engine::World& world, engine::GameObject* parent, const char* name,
                               Quillmark::ClipRef clip, bool loop) {
  engine::GameObject* go = world.CreateObject(name, &parent->transform());
  auto* source = go->AddComponent<engine::AudioSource>(std::move(clip));
  source->playOnAwake = false;  // the manager decides when each one sounds
  source->loop = loop;
  return source;
}

}  // namespace

Quillmark::AudioManager* InstallAudio(engine::World& world, const std::filesystem::path& assets,
                                      engine::Transform* parent) {
  // SoundBank caches by folder, so a second call with the same path does not render the clips
  // again.
  return InstallAudio(world, SoundBank::ForAssets(assets), parent);
}

Quillmark::AudioManager* InstallAudio(engine::World& world, std::shared_ptr<const Quillmark::AudioClipCatalogue> clips,
                                      engine::Transform* parent) {
  // Built inactive and switched on once wired: the manager's Awake starts the music and needs
  // its sources and clips by then.
  engine::GameObject* go = world.CreateObject("AudioManager", parent);
  go->SetActive(false);

  // A copy, because the shared catalogue is const and the gaps are filled next. Null clips give an
  // empty catalogue, which then plays as silence.
  Quillmark::AudioClipCatalogue catalogue = clips ? *clips : Quillmark::AudioClipCatalogue{};
  catalogue.FillMissingWithSilence();
  auto* manager = go->AddComponent<Quillmark::AudioManager>();
  // The effect and music sources start without a clip; the three looping ones get theirs here.
  manager->effectSource = AddSource(world, go, "effectSource", nullptr, false);
  manager->musicSource = AddSource(world, go, "musicSource", nullptr, false);
  manager->boosterSource = AddSource(world, go, "boosterSource", catalogue.fly, true);
  manager->highTempSource = AddSource(world, go, "highTempSource", catalogue.highTemp, true);
  manager->progressiveBarSource = AddSource(world, go, "progressiveBarSource", catalogue.progressiveBar, true);
  // Moved only after the looping sources have taken their clips from the catalogue.
  manager->clips = std::move(catalogue);

  auto& settings = Quillmark::SettingsAssets::Instance();
  manager->soundSettingBool = settings.sound();
  manager->musicSettingBool = settings.music();
  // Without the remote values installed (a test of the sound alone) the switch reads off.
  manager->isSpeedArcOn = dynamic_cast<const Quillmark::Core::RemoteBoolSO*>(
      Quillmark::Core::RemoteValueLibrary::Instance().Find(Quillmark::Core::RemoteNames::isSpeedArcOn.name));

  // Must precede activation, which may run the manager's Awake. With a parent, staying alive is
  // the parent's affair.
  if (!parent) world.DontDestroyOnLoad(go);
  go->SetActive(true);
  // Asked after activation, since an existing manager keeps its place and the new one is then not
  // the one to wire. The fallback covers a manager that has not registered yet, as under an
  // inactive parent.
  if (Quillmark::AudioManager* live = Quillmark::AudioManager::Instance()) return live;
  return manager;
}

}  // namespace app::sound
