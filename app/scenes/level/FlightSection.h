#pragma once
// The level's section for the flight: the distance and score keepers the rocket reads, the
// hold-to-boost bar and the high-temperature overlay (the camera rig is the desk section's, made
// first since the desk's pick rays read its camera). The rocket
// itself is made by the rocket manager (desk section) from the rocket template
// (app/templates/RocketTemplate.cpp), which LevelScene.cpp hands it.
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
};

LevelFlight BuildFlightSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
