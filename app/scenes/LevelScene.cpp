#include "app/scenes/LevelScene.h"

#include "app/templates/RocketTemplate.h"
#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "desk/CockpitManager.h"
#include "desk/DeskController.h"
#include "desk/InputManager.h"
#include "economy/AboveBannerStrip.h"
#include "economy/BannerCanvas.h"
#include "economy/CoinFly.h"
#include "economy/CurrencyManager.h"
#include "economy/DiamondIncomeUpgrade.h"
#include "economy/DollarIncomeUpgrade.h"
#include "world/IdleAllCashBoxesController.h"
#include "world/IdleManager.h"
#include "engine/World.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "flight/BoostSliderController.h"
#include "flight/CameraController.h"
#include "flight/DistanceManager.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"
#include "services/AdsManager.h"
#include "world/PlanetManager.h"
#include "world/PlanetsCanvasController.h"
#include "world/PlanetsData.h"
#include "world/CollectableSpawner.h"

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
  if (auto* strip = scene.desk.sellArea.Get()) strip->banner = banner;
}

// The desk's managers, the camera rig and the sell button go to the scene's locator; the run's
// audio manager learns which rocket is the player's. The audio manager outlives the scene, so
// it keeps only a handle on the rocket manager, which reads empty once the scene is gone.
void WireDeskToManagers(const LevelScene& scene) {
  if (Quillmark::InstanceManager::Managers* managers = scene.managers.managers.Get()) {
    Quillmark::Desk::WireManagers(*managers, scene.desk.objects);
    managers->cameraController = scene.desk.cameraController;
    managers->sellButton = scene.desk.sellButton;
  }
  if (Quillmark::AudioManager* audio = Quillmark::AudioManager::Instance()) {
    engine::Ref<Quillmark::RocketManager> rockets = scene.desk.objects.rocketManager;
    audio->isPlayerRocket = [rockets](const Quillmark::RocketController* rocket) {
      const Quillmark::RocketManager* manager = rockets.Get();
      return manager && rocket && manager->userRc.Get() == rocket;
    };
  }
}

// The flight reaches the desk's managers and the camera through the locator; the rocket manager
// builds its rockets and pads with the flight's templates.
void WireFlight(const LevelScene& scene, const LevelSceneSettings& settings) {
  // The rig takes its authored settings and the flight section's banner.
  if (Quillmark::CameraController* rig = scene.desk.cameraController.Get()) {
    rig->SetSettings(settings.flight.camera);
    rig->collected = scene.flight.collected.banner;
    rig->collectableText = scene.flight.collected.text;
  }
  if (Quillmark::InstanceManager::Managers* locator = scene.managers.managers.Get()) {
    locator->distanceManager = scene.flight.distance;
    locator->scoreManager = scene.flight.score;
  }
  // The wallet pays the level by the flight's score.
  if (Quillmark::Economy::CurrencyManager* wallet = scene.managers.wallet.Get()) {
    engine::Ref<Quillmark::ScoreManager> score = scene.flight.score;
    wallet->flightScore = [score] { return score ? score->Score() : 0; };
  }
  // The planet chain sets the pace and the range of the flight; without planets the flight
  // asset's figures stand.
  Quillmark::FlightSettings flight = settings.flight;
  if (settings.planets && settings.planets->Length() > 0)
    flight.baseSpeed =
        settings.planets->At(Quillmark::PlanetManager::GetCurrentPlanetIndex()).planetParameters.baseSpeed;
  if (Quillmark::DistanceManager* distance = scene.flight.distance.Get()) {
    distance->planetsData = settings.planets;
    distance->rocketsData = settings.desk.rockets;
  }
  if (Quillmark::BoostSliderController* slider = scene.flight.boostSlider.Get())
    slider->currentPlanetIndex = [] { return Quillmark::PlanetManager::GetCurrentPlanetIndex(); };
  if (Quillmark::RocketManager* rockets = scene.desk.objects.rocketManager.Get()) {
    rockets->rocketTemplate = templates::RocketTemplate(settings.desk, flight);
    rockets->landpod = templates::LandpodTemplate(flight);
  }
}

// The income upgrades carry the designers' economy curves.
void WireEconomyData(const LevelScene& scene, const LevelSceneSettings& settings) {
  const Quillmark::Economy::EconomyData* economy = settings.economy.get();
  if (auto& u = scene.ui.upgradePanel.dollarIncome) u->economyData = economy;
  if (auto& u = scene.ui.upgradePanel.diamondIncome) u->economyData = economy;
}

// The planet manager replaces the world's sky with the planets' own, and is the scene's
// Managers.planetManager.
void WirePlanets(const LevelScene& scene, const LevelSceneSettings& settings) {
  // The rocket that belongs to the current planet, and whether it holds a race, for the rocket
  // manager's one-time alignment and its race pad.
  if (Quillmark::RocketManager* rockets = scene.desk.objects.rocketManager.Get(); rockets && settings.planets) {
    const Quillmark::PlanetData& here = settings.planets->At(Quillmark::PlanetManager::GetCurrentPlanetIndex());
    rockets->planetRocketIndex = here.planetParameters.rocketIndex;
    rockets->planetHasRace = here.isPvpModeEnabled;
  }
  if (!scene.planets.planetManager) return;
  scene.planets.planetManager->defaultSky = scene.world.sky;
  if (scene.managers.managers) scene.managers.managers->planetManager = scene.planets.planetManager;
}

// The cockpit draws its free offers from the module catalogue (icons) and the current planet's
// level cap.
void WireCockpit(const LevelScene& scene, const LevelSceneSettings& settings) {
  if (Quillmark::CockpitManager* cockpit = scene.ui.cockpit.cockpit.Get()) {
    cockpit->moduleData = settings.desk.modules;
    cockpit->planetsData = settings.planets;
  }
}

// The planets panel and its cash-box list read the planet chain and the cap's remote multiplier.
void WireIdleEconomy(const LevelScene& scene, const LevelSceneSettings& settings) {
  const auto* multiplier = scene.managers.idle ? scene.managers.idle->remoteCashBoxCapacityMultiplier : nullptr;
  if (auto* panel = scene.ui.planetsPanel.canvas.Get()) {
    panel->planetsData = settings.planets;
    panel->cockpitCanvas = scene.ui.cockpit.canvas;
  }
  // The planet camera frames the idle planet's place, where the hidden copy of the planet stands.
  if (auto* camera = scene.ui.planetsPanel.camera.Get()) {
    camera->follow = scene.planets.poolParent;
    camera->lookAt = scene.planets.poolParent;
  }
  if (auto* list = scene.ui.planetsPanel.cashBoxes.Get()) {
    list->planetsData = settings.planets;
    list->remoteCashBoxCapacityMultiplier = multiplier;
  }
}

// The spawner reads the planet chain for its rows; it and the screen effects' volume are the
// scene's Managers.collectableSpawner and Managers.postprocess.
void WireCollectables(const LevelScene& scene, const LevelSceneSettings& settings) {
  if (Quillmark::CollectableSpawner* spawner = scene.collectables.spawner.Get()) spawner->planetsData = settings.planets;
  if (Quillmark::InstanceManager::Managers* locator = scene.managers.managers.Get()) {
    locator->collectableSpawner = scene.collectables.spawner;
    locator->postprocess = scene.collectables.postprocess;
  }
}

}  // namespace

LevelScene BuildLevelScene(engine::World& w, const LevelSceneSettings& settings) {
  if (settings.onBuild) settings.onBuild(w);
  LevelScene scene;
  scene.world = level::BuildWorldSection(w);
  scene.desk = level::BuildDeskSection(w, settings.desk, scene.world.camera.Get());
  scene.flight = level::BuildFlightSection(w, settings);
  scene.planets = level::BuildPlanetsSection(w, settings);
  scene.ui = level::BuildUiSection(w, settings.arcs);
  scene.managers = level::BuildManagersSection(w, settings);
  scene.collectables = level::BuildCollectablesSection(w, settings);

  // --- references between the sections, before the managers wake
  WireWalletToCounters(scene.managers, scene.ui);
  WireBannerStrip(w, scene);
  WireDeskToManagers(scene);
  WireFlight(scene, settings);
  WireEconomyData(scene, settings);
  WirePlanets(scene, settings);
  WireCockpit(scene, settings);
  WireIdleEconomy(scene, settings);
  WireCollectables(scene, settings);
  scene.managers.Activate();
  return scene;
}

}  // namespace app
