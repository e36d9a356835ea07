#pragma once
// The level's section for the flight: the distance and score keepers the rocket reads, the
// hold-to-boost bar, the high-temperature overlay and the "collected" banner (the camera rig is the desk section's, made
// first since the desk's pick rays read its camera). The rocket
// itself is made by the rocket manager (desk section) from the rocket template
// (app/templates/RocketTemplate.cpp), which LevelScene.cpp hands it.
#include "app/hud/CollectedBanner.h"
#include "engine/Ref.h"

namespace engine {
class World;
}
namespace Quillmark {
class BoostSliderController;
class DistanceManager;
class HeatAlert;
class ScoreManager;
}  // namespace Quillmark

namespace app {
struct LevelSceneSettings;
}

namespace app::level {

struct LevelFlight {
  engine::Ref<Quillmark::DistanceManager> distance;
  engine::Ref<Quillmark::ScoreManager> score;
  engine::Ref<Quillmark::BoostSliderController> boostSlider;
  engine::Ref<Quillmark::HeatAlert> heatAlert;
  hud::CollectedBanner collected;  // the camera rig's banner, wired to it by LevelScene.cpp
};

LevelFlight BuildFlightSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
