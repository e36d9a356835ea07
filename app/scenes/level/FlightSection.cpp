/*
 * Makes the flight's two keepers on objects of their own, then its overlay, boost bar and banner,
 * and returns handles to them for the level scene to wire.
 */
#include "app/scenes/level/FlightSection.h"

#include "app/hud/BoostSlider.h"
#include "app/hud/HeatAlertOverlay.h"
#include "app/scenes/level/LevelSceneSettings.h"
#include "engine/World.h"
#include "flight/BoostSliderController.h"
#include "flight/DistanceManager.h"
#include "flight/HeatAlert.h"
#include "flight/ScoreManager.h"

namespace app::level {

LevelFlight BuildFlightSection(engine::World& w, const LevelSceneSettings& settings) {
  LevelFlight made;
  made.distance = w.CreateObject("DistanceManager")->AddComponent<Quillmark::DistanceManager>();
  // Set after the component is added, so code that runs during AddComponent does not see this
  // target yet.
  made.distance->TargetDistance = settings.flight.targetDistance;
  made.score = w.CreateObject("ScoreManager")->AddComponent<Quillmark::ScoreManager>();
  made.heatAlert = hud::BuildHeatAlertOverlay(w);
  made.boostSlider = hud::BuildBoostSlider(w);
  made.collected = hud::BuildCollectedBanner(w);
  return made;
}

}  // namespace app::level
