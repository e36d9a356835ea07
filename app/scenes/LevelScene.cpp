#include "app/scenes/LevelScene.h"

#include "core/Managers.h"
#include "economy/AboveBannerStrip.h"
#include "economy/BannerCanvas.h"
#include "economy/CoinFly.h"
#include "economy/CurrencyManager.h"
#include "engine/World.h"
#include "services/AdsManager.h"
#include "world/PlanetManager.h"

namespace app {

namespace {

// The wallet punches the counters' icons and numbers and flies its coins from where they are
// earned to the icons, on the coin canvas.
void WireWalletToCounters(const level::LevelManagers& managers, const level::LevelUi& ui) {
  Quillmark::Economy::CurrencyManager& wallet = *managers.wallet;
  wallet.dollarCurrencyIcon = ui.ingame.dollarIcon;
  wallet.dollarCurrencyTxt = ui.ingame.dollarText;
  wallet.diamondCurrencyIcon = ui.ingame.diamondIcon;
  wallet.diamondCurrencyTxt = ui.ingame.diamondText;
  Quillmark::Economy::CoinFly& coinFly = *managers.coinFly;
  coinFly.totalMoneyRectTransform = ui.ingame.dollarIcon;
  coinFly.totalDiamondRectTransform = ui.ingame.diamondIcon;
  coinFly.UICurrencyAnim = ui.coinCanvas;
}

// The run's banner strip (the boot scene's): the ads policy switches it off for an ad-free
// player, and the screens keep clear of it while it is on. A level built without the boot scene
// (tests) has none: nothing is reserved.
void WireBannerStrip(engine::World& w, const LevelScene& scene) {
  engine::Ref<Quillmark::Economy::BannerCanvas> banner(w.FindObjectOfType<Quillmark::Economy::BannerCanvas>(true));
  if (scene.managers.ads) scene.managers.ads->bannerCanvas = banner ? banner->canvas : nullptr;
  for (const auto& strip : scene.ui.aboveBanner)
    if (strip) strip->banner = banner;
}

// The planet manager replaces the world's sky with the planets' own, and is the scene's
// Managers.planetManager.
void WirePlanets(const LevelScene& scene) {
  if (!scene.planets.planetManager) return;
  scene.planets.planetManager->defaultSky = scene.world.sky;
  if (scene.managers.managers) scene.managers.managers->planetManager = scene.planets.planetManager;
}

}  // namespace

LevelScene BuildLevelScene(engine::World& w, const LevelSceneSettings& settings) {
  if (settings.onBuild) settings.onBuild(w);
  LevelScene scene;
  scene.world = level::BuildWorldSection(w);
  scene.desk = level::BuildDeskSection(w);
  scene.flight = level::BuildFlightSection(w);
  scene.planets = level::BuildPlanetsSection(w, settings);
  scene.ui = level::BuildUiSection(w);
  scene.managers = level::BuildManagersSection(w, settings);

  // --- references between the sections, before the managers wake
  WireWalletToCounters(scene.managers, scene.ui);
  WireBannerStrip(w, scene);
  WirePlanets(scene);
  scene.managers.Activate();
  return scene;
}

}  // namespace app
