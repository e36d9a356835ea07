/*
 * Adds to a two-state button a scale that follows two game modes: each mode event stores its flag,
 * and ScaleByMode works out the scale from both.
 */
#include "economy/PlanetFacilitiesPopupButton.h"

#include "core/EventManager.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;

void PlanetFacilitiesPopupButton::SignUpEvents() {
  // The base class signs up its own events here; without this call the button would lose them.
  TwoStateButton::SignUpEvents();
  subscriptions_.Add(EventManager::OnPlanetsCanvasVisualChanged,
                     {this, &PlanetFacilitiesPopupButton::OnPlanetsCanvasVisualChangedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &PlanetFacilitiesPopupButton::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &PlanetFacilitiesPopupButton::OnPvpModeHandler});
}

void PlanetFacilitiesPopupButton::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  ScaleByMode();
}

void PlanetFacilitiesPopupButton::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  ScaleByMode();
}

void PlanetFacilitiesPopupButton::ScaleByMode() {
  modeTween_.Kill();
  // Leaving one mode while the other is still on keeps the scale at 0; only with both flags off
  // does it return to 0.9.
  const float scale = isHighScoreMode || isPvpMode ? 0.0f : kShownScale;
  modeTween_ = engine::Tweens(world()).Scale(transform(), scale, kScaleSeconds);
}

}  // namespace Quillmark::Economy
