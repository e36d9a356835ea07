#include "app/scenes/BootScene.h"

#include "app/ads/AdsObjects.h"
#include "app/ads/BannerStrip.h"
#include "app/popups/SaveNotice.h"
#include "app/sound/InstallAudio.h"

#include "core/DemoController.h"
#include "core/DontDestroy.h"
#include "core/GameManager.h"
#include "core/GameStateVariable.h"
#include "core/LevelManager.h"
#include "core/LiveValueLibrary.h"
#include "engine/World.h"

namespace app {

namespace {

// --- where the other helpers' boot objects plug in -----------------------------------------
// Audio that outlives the level scenes (AudioManager, SoundAndHapticManager) goes on the boot
// object here, after the flow's components, so the flow subscribes first.
void AddBootAudio(engine::World& w, engine::GameObject* boot, const BootSceneSettings& settings) {
  if (settings.clips)
    app::sound::InstallAudio(w, settings.clips, &boot->transform());
  else if (!settings.assets.empty())
    app::sound::InstallAudio(w, settings.assets, &boot->transform());
}
// Haptics and the settings assets that outlive the level scenes.
void AddBootHaptics(engine::World&, engine::GameObject* /*boot*/) {}

}  // namespace

void BuildBootScene(engine::World& w, const BootSceneSettings& settings) {
  using namespace Quillmark::Core;
  // Analytics listen before the level is loaded, so the first level start is counted too.
  AddAnalyticsObjects(w);
  auto* boot = w.CreateObject("Boot");
  // Wired while inactive, so every component sees its references when it wakes.
  boot->SetActive(false);
  boot->AddComponent<DontDestroy>();
  auto* game = boot->AddComponent<GameManager>();
  game->stateVariable = &GameStateVariable::Shared();
  game->levelIndexValue = &LiveValueLibrary::Instance().Get(LiveNames::levelIndex);
  auto* levels = boot->AddComponent<LevelManager>();
  levels->levelIndex = &LiveValueLibrary::Instance().Get(LiveNames::levelIndex);
  levels->isMarmotSDKActivated = settings.publisherService;
  boot->AddComponent<DemoController>();
  AddBootAudio(w, boot, settings);
  AddBootHaptics(w, boot);
  // Awake in component order: the keep-alive mark, GameManager's subscriptions, then
  // LevelManager's, which ends by asking for the level scene and raising OnGameLoaded.
  boot->SetActive(true);
  // The banner's strip, one for the run: every level scene lays its screens out above it.
  BuildBannerCanvas(w);
  popups::BuildSaveNotice(w);  // tells the player when the save had to be moved aside
}

void BuildPublisherScene(engine::World& w) { w.CreateObject("PublisherService"); }

}  // namespace app
