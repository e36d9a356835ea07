/*
 * Registers the scene builders with the world and gives scripts their means to find things and
 * press keys. The builders run later, when a scene is loaded, so they carry their settings with
 * them by value. The lookups turn a name into a point in the 1080 x 1920 reference frame, and the
 * key functions turn a name into input through one shared table.
 */
#include "app/scenes/Scenes.h"

#include <algorithm>
#include <memory>

#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "app/script/FlowProbes.h"
#include "app/script/ScriptHooks.h"
#include "app/sound/SoundBank.h"
#include "core/BaseValueTextSetter.h"
#include "core/Managers.h"
#include "core/haptics/VibrationManager.h"
#include "core/settings/SettingsAssets.h"
#include "economy/CoinFlyCurves.h"
#include "economy/CurrencyManager.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "flight/CameraController.h"
#include "platform/EventLog.h"

namespace app {

void InstallScenes(engine::World& world, const SceneContext& ctx) {
  // Every asset was loaded and checked by start-up (LoadAppAssets), and the settings and value
  // libraries installed, before any audio or haptics wakes; the scenes take the plain values.
  AppAssets fallback;
  // With nothing loaded, a default-made local stands in. It is gone on return, so the builders
  // must hold copies and never this reference.
  const AppAssets& assets = ctx.loaded ? *ctx.loaded : fallback;

  platform::EventLog::SetFolder(ctx.saveDir);

  // Boot (0), the publisher service's scene (1), then the level scenes: one serves every level,
  // since a level's content comes from the player's progress and not from its scene.
  BootSceneSettings boot{.assets = ctx.assets, .publisherService = true};
  // Without loaded assets the clips stay null, and the boot scene takes its sound from the assets
  // folder, if that path is not empty.
  if (ctx.loaded) boot.clips = sound::SoundBank::ForAssets(ctx.assets, assets.sound);
  // Made once and shared by every build of the level, so the same play log serves each load and
  // the raw economy pointer handed to the upgrades stays valid.
  LevelSceneSettings level{.coinFly = std::make_shared<const Quillmark::Economy::CoinFlyCurves>(assets.game.coinFly),
                           .payout = assets.game.payout,
                           .playLog = std::make_shared<Quillmark::Core::LogList>(),
                           .onBuild = [](engine::World& w) { script::CountLevelBuild(w); },
                           .economy = std::make_shared<const Quillmark::Economy::EconomyData>(assets.game.economy),
                           .hapticClips = assets.game.hapticClips,
                           .desk = assets.game.desk,
                           .flight = assets.game.flight,
                           .planets = assets.game.planets,
                           .skills = assets.game.skills,
                           .arcs = assets.game.arcs};
  world.SetBuildList(
      {[boot](engine::World& w) { BuildBootScene(w, boot); }, [](engine::World& w) { BuildPublisherScene(w); },
       [level](engine::World& w) { BuildLevelScene(w, level); }},
      {"Boot", "Publisher", "Level"});

  if (ctx.probes) script::InstallScriptHooks(world, *ctx.probes);
}

bool LocateClickable(engine::World& world, const std::string& name, glm::vec2& refPos) {
  engine::Button* b = engine::UiSystem::FindButton(world, name);
  if (!b) return false;
  auto c = engine::UiSystem::ScreenCenterOf(*b->gameObject());
  if (!c) return false;
  const glm::vec2 s(world.screenSize);
  // Screen y counts up from the bottom and reference y down from the top, hence the flip. In a 540
  // x 960 window a centre at (270, 240) gives (540, 1440).
  refPos = {c->x / s.x * 1080.0f, (s.y - c->y) / s.y * 1920.0f};
  return true;
}

bool LocateObject(engine::World& world, const std::string& name, glm::vec2& refPos) {
  if (LocateClickable(world, name, refPos)) return true;
  engine::GameObject* target = nullptr;
  // The first live, active object with exactly this name wins; later duplicates are ignored.
  for (auto& go : world.objects())
    if (go->name() == name && !go->IsDestroyed() && go->activeInHierarchy()) {
      target = go.get();
      break;
    }
  if (!target) return false;
  engine::Camera* cam = nullptr;
  if (auto* m = Quillmark::InstanceManager::Managers::instance())
    if (Quillmark::CameraController* rig = m->cameraController.Get()) cam = rig->cam.Get();
  // The rig's own camera is preferred; the main camera serves when there is no locator, no rig or
  // no camera on it.
  if (!cam) cam = engine::Camera::main(world);
  if (!cam) return false;
  const glm::vec3 p = cam->WorldToScreenPoint(target->transform().position());
  // A point behind the camera would still project to some place on screen, so it counts as not
  // found.
  if (p.z <= 0.0f) return false;
  const glm::vec2 s(world.screenSize);
  refPos = {p.x / s.x * 1080.0f, (s.y - p.y) / s.y * 1920.0f};
  return true;
}

namespace {

const std::pair<const char*, engine::Key> kKeys[] = {
    {"F1", engine::Key::F1},       {"F2", engine::Key::F2},         {"Escape", engine::Key::Escape},
    {"Space", engine::Key::Space}, {"Return", engine::Key::Return}, {"Left", engine::Key::Left},
    {"Right", engine::Key::Right}, {"Up", engine::Key::Up},         {"Down", engine::Key::Down}};

}  // namespace

void PressKey(engine::World& world, const std::string& key) {
  for (auto& [n, k] : kKeys)
    if (key == n) {
      // The key goes down now and its release is queued, so one call is a whole press. A name
      // outside the table does nothing.
      world.input.FeedKey(k, true);
      script::ReleaseKeyAfterThisFrame(world, k);
    }
}

void SetKey(engine::World& world, const std::string& key, bool down) {
  for (auto& [n, k] : kKeys)
    if (key == n) world.input.FeedKey(k, down);
}

}  // namespace app
