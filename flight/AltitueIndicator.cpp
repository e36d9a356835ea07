/*
 * Sets up the gauge at rocket spawn, chooses at lift-off between the gauge and the high-score
 * display, and moves the rocket icon on each score change. The score event serves as a tick: its
 * value is ignored and the position comes from the rocket's own height. The spawn has to come
 * first, because it stores the rocket and the target height that the later steps read.
 */
#include "flight/AltitueIndicator.h"

#include <algorithm>

#include "core/Managers.h"
#include "desk/RocketsData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "world/PlanetIcon.h"
#include "world/PlanetManager.h"
#include "world/PlanetsData.h"

namespace Quillmark {

// Maps the share of the climb onto the bar: for a target of 1000, a height of 250 gives 0.25 * 870
// - 435 = -217.5, and 500 gives 0, the middle.
float AltitueIndicator::AnchorFor(float height, float targetHeight) {
  // A target at height 0 (refused by the data check) pins the icon to the top rather than
  // dividing by zero.
  const float p = targetHeight > 0.0f ? height / targetHeight : 1.0f;
  // The clamp keeps the icon on the bar outside the climb: 1200 of 1000 would land at 609 and is
  // held at 435.
  return std::clamp(p * 2.0f * kHalfSpan - kHalfSpan, -kHalfSpan, kHalfSpan);
}

void AltitueIndicator::Start() { Hide(); }

void AltitueIndicator::ShowHighScoreDisplay(bool on) {
  if (engine::GameObject* display = HighScoreScoreUI.Get()) display->SetActive(on);
}

void AltitueIndicator::OnHighScoreModeHandler(bool active) {
  IndicatorUIBase::OnHighScoreModeHandler(active);
  // Turning the mode off here just hides the score display; the gauge is shown by the lift-off
  // handler.
  if (active) Hide();
  ShowHighScoreDisplay(active);
}

void AltitueIndicator::OnRocketSpawnedHandler(RocketController* rocket) {
  if (engine::RectTransform* rect = rocketRect.Get()) rocketImg = rect->gameObject()->GetComponent<engine::Image>();
  auto* managers = InstanceManager::Managers::instance();
  planetManager = managers ? managers->planetManager : engine::Ref<PlanetManager>{};
  rocketManager = managers ? managers->rocketManager : engine::Ref<RocketManager>{};
  const PlanetManager* planets = planetManager.Get();
  planetsData = planets ? planets->planetsData : nullptr;
  currentPlanetIndex = PlanetManager::GetCurrentPlanetIndex();
  targetPlanetIndex = PlanetManager::GetTargetPlanetIndex();
  rocketController = rocket;
  if (const RocketManager* rockets = rocketManager.Get()) {
    currentRocketIndex = rockets->CurrentRocketIndex();
    if (rockets->rocketsData)
      if (const RocketsData::RocketData* model = rockets->rocketsData->At(currentRocketIndex))
        rocketIcon = model->ActiveSprite();
  }
  // Without a table, or with an empty one, the icons and the target height keep their earlier
  // values, and the images below are still written from them.
  if (planetsData && planetsData->Length() > 0) {
    const PlanetData& current = planetsData->At(currentPlanetIndex);
    const PlanetData& target = planetsData->At(targetPlanetIndex);
    currentPlanetIcon = current.planetParameters.planetIcon;
    targetPlanetIcon = target.planetParameters.planetIcon;
    targetPlanetHeight = target.planetParameters.height;
    RegisterPlanetIcon(world(), current);
    RegisterPlanetIcon(world(), target);
  }
  if (engine::Image* img = rocketImg.Get()) img->icon = rocketIcon;
  if (engine::Image* img = currentPlanetImg.Get()) img->icon = currentPlanetIcon;
  if (engine::Image* img = targetPlanetImg.Get()) img->icon = targetPlanetIcon;
}

void AltitueIndicator::OnLiftOffHandler(RocketController* rocket) {
  IndicatorUIBase::OnLiftOffHandler(rocket);
  // Tested before the race flag, so the high-score display wins when both modes are on.
  if (isHighscore) {
    Hide();
    ShowHighScoreDisplay(true);
    return;
  }
  if (isPvpMode)
    Hide();
  else
    Show();
  ShowHighScoreDisplay(false);
}

void AltitueIndicator::OnScoreChangedHandler(int) {
  const RocketController* rocket = rocketController.Get();
  if (!rocket) return;
  const float y = rocket->transform().position().y;
  // Unlike anchorY, percent is not clamped: 1200 of 1000 reads 1.2 while the icon rests at the
  // top.
  percent = targetPlanetHeight > 0.0f ? y / targetPlanetHeight : 1.0f;
  anchorY = AnchorFor(y, targetPlanetHeight);
  if (engine::RectTransform* rect = rocketRect.Get()) rect->anchoredPosition = {rect->anchoredPosition.x, anchorY};
}

}  // namespace Quillmark
