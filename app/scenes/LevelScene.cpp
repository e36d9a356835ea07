#include "app/scenes/LevelScene.h"

#include "economy/CurrencyManager.h"
#include "engine/World.h"

namespace app {

namespace {

// The wallet punches the counters' icons and numbers and flies its coins from where they are
// earned to the icons, on the coin canvas.
void WireWalletToCounters(Quillmark::Economy::CurrencyManager& wallet, const level::LevelUi& ui) {
  wallet.dollarCurrencyIcon = ui.ingame.dollarIcon;
  wallet.dollarCurrencyTxt = ui.ingame.dollarText;
  wallet.diamondCurrencyIcon = ui.ingame.diamondIcon;
  wallet.diamondCurrencyTxt = ui.ingame.diamondText;
  wallet.totalMoneyRectTransform = ui.ingame.dollarIcon;
  wallet.totalDiamondRectTransform = ui.ingame.diamondIcon;
  wallet.UICurrencyAnim = ui.coinCanvas;
}

}  // namespace

LevelScene BuildLevelScene(engine::World& w, const LevelSceneSettings& settings) {
  if (settings.onBuild) settings.onBuild(w);
  LevelScene scene;
  scene.world = level::BuildWorldSection(w);
  scene.desk = level::BuildDeskSection(w);
  scene.flight = level::BuildFlightSection(w);
  scene.planets = level::BuildPlanetsSection(w);
  scene.ui = level::BuildUiSection(w);
  scene.managers = level::BuildManagersSection(w, settings);

  // --- references between the sections, before the managers wake
  WireWalletToCounters(*scene.managers.wallet, scene.ui);
  scene.managers.Activate();
  return scene;
}

}  // namespace app
