#pragma once
// The flight HUD's altitude gauge: a rocket icon that climbs a vertical bar from the current
// planet's icon (at the bottom) to the target planet's icon (at the top) as the player's rocket
// rises toward the target's height. In the high-score mode the separate score display stands in
// for it; in the race mode it stays hidden. A component of the in-game screen's gauge; it lives
// with the level scene.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "flight/IndicatorUIBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Quillmark {

class PlanetManager;
class PlanetsData;
class RocketManager;

class AltitueIndicator : public IndicatorUIBase {
 public:
  // Half the bar's travel in reference units: the icon runs from -435 (y = 0) to 435 (target).
  static constexpr float kHalfSpan = 435.0f;

  engine::Ref<engine::RectTransform> rocketRect;
  engine::Ref<engine::Image> rocketImg;
  engine::Ref<engine::Image> currentPlanetImg;
  engine::Ref<engine::Image> targetPlanetImg;
  engine::Ref<engine::GameObject> HighScoreScoreUI;

  engine::Ref<PlanetManager> planetManager;
  engine::Ref<RocketManager> rocketManager;
  std::shared_ptr<const PlanetsData> planetsData;
  int currentPlanetIndex = 0;
  int targetPlanetIndex = 1;
  int currentRocketIndex = 0;
  std::string rocketIcon, currentPlanetIcon, targetPlanetIcon;
  engine::Ref<RocketController> rocketController;
  float targetPlanetHeight = 0.0f;
  float percent = 0.0f;
  float anchorY = -kHalfSpan;

  // Where the icon stands for a rocket height against the target's height.
  static float AnchorFor(float height, float targetHeight);

  void Start() override;
  void OnHighScoreModeHandler(bool active) override;
  void OnRocketSpawnedHandler(RocketController* rocket) override;
  void OnLiftOffHandler(RocketController* rocket) override;
  void OnScoreChangedHandler(int score) override;

 private:
  void ShowHighScoreDisplay(bool on);
};

}  // namespace Quillmark
