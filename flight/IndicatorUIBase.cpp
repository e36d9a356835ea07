/*
 * Connects a HUD widget to the flight events and turns some of them into showing or hiding it.
 * OnEnable registers the handlers, and those that change visibility end in Hide or Show, which set
 * the alpha of the cached canvas group. Many handlers are empty here and serve as override points.
 * Lift-off and the in-game state show the widget; a landing, the player's fuel-out and the other
 * game states hide it. The last such event to arrive decides, as the base does not weigh its flags
 * when it sets the alpha.
 */
#include "flight/IndicatorUIBase.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/ui/CanvasGroup.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

void IndicatorUIBase::Awake() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void IndicatorUIBase::OnEnable() {
  // One handler per event, each the virtual of the same name, so an override hears it.
  auto& s = subscriptions_;
  s.Add(EventManager::OnLiftOff, {this, &IndicatorUIBase::OnLiftOffHandler});
  s.Add(EventManager::OnRocketStartLanding, {this, &IndicatorUIBase::OnRocketStartLandingHandler});
  s.Add(EventManager::OnBoost, {this, &IndicatorUIBase::OnBoostHandler});
  s.Add(EventManager::OnHeatMax, {this, &IndicatorUIBase::OnHeatMaxHandler});
  s.Add(EventManager::OnRocketSpawned, {this, &IndicatorUIBase::OnRocketSpawnedHandler});
  s.Add(EventManager::OnFuelEmpty, {this, &IndicatorUIBase::OnFuelEmptyHandler});
  s.Add(EventManager::OnScoreChanged, {this, &IndicatorUIBase::OnScoreChangedHandler});
  s.Add(EventManager::OnHeatChanged, {this, &IndicatorUIBase::OnHeatChangedHandler});
  s.Add(EventManager::OnHeatReset, {this, &IndicatorUIBase::OnHeatResetHandler});
  s.Add(EventManager::OnHeatAlert, {this, &IndicatorUIBase::OnHeatAlertHandler});
  s.Add(EventManager::OnAnyPopupOpened, {this, &IndicatorUIBase::OnAnyPopupOpenedHandler});
  s.Add(EventManager::OnUpgradePanelVisualChanged, {this, &IndicatorUIBase::OnUpgradePanelVisualChangedHandler});
  s.Add(EventManager::OnVisibilityIndicatorCanvasGroup,
        {this, &IndicatorUIBase::OnVisibilityIndicatorCanvasGroupHandler});
  s.Add(EventManager::OnGameStateChanged, {this, &IndicatorUIBase::OnGameStateChangedHandler});
  s.Add(EventManager::OnRocketLandedPlanet, {this, &IndicatorUIBase::OnRocketLandedPlanetHandler});
  s.Add(EventManager::OnRocketLifted, {this, &IndicatorUIBase::OnRocketLiftedHandler});
  s.Add(EventManager::OnGameStarted, {this, &IndicatorUIBase::OnGameStartedHandler});
  s.Add(EventManager::OnHighScoreMode, {this, &IndicatorUIBase::OnHighScoreModeHandler});
  s.Add(EventManager::OnPvpMode, {this, &IndicatorUIBase::OnPvpModeHandler});
}

void IndicatorUIBase::OnDisable() { subscriptions_.Clear(); }

void IndicatorUIBase::Start() { stringBuilder.clear(); }

// userRc is read at each call and not cached, so the answer follows the manager when the player's
// rocket is replaced.
bool IndicatorUIBase::IsPlayerRocket(const RocketController* rocket) {
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rocket && rockets && rockets->userRc.Get() == rocket;
}

// Repeats the lookup of Awake, so a group added to the object since then is picked up. An override
// that skips the base call keeps the old reference.
void IndicatorUIBase::OnGameStartedHandler() { canvasGroup = GetComponent<engine::CanvasGroup>(); }
void IndicatorUIBase::OnPvpModeHandler(bool active) { isPvpMode = active; }
void IndicatorUIBase::OnHighScoreModeHandler(bool active) { isHighscore = active; }
// The heat, boost and lift events of the base only check the rocket; the widgets react.
void IndicatorUIBase::OnHeatResetHandler(RocketController*) {}
void IndicatorUIBase::OnHeatChangedHandler(float, int, bool, RocketController*) {}
void IndicatorUIBase::OnHeatMaxHandler(RocketController*) {}
void IndicatorUIBase::OnHeatAlertHandler(bool, float, RocketController*) {}
// The event carries the rocket that ran dry, which need not be the player's; without the check a
// rival's empty tank would hide the player's HUD.
void IndicatorUIBase::OnFuelEmptyHandler(RocketController* rocket) {
  if (IsPlayerRocket(rocket)) Hide();
}
// The flag is set before Show, so an override of Show can already rely on it. The base leaves it
// true from then on.
void IndicatorUIBase::OnLiftOffHandler(RocketController*) {
  isLifted = true;
  Show();
}
void IndicatorUIBase::OnRocketStartLandingHandler(Planet*, RocketController*) { Hide(); }
void IndicatorUIBase::OnBoostHandler(bool, RocketController*) {}
void IndicatorUIBase::OnScoreChangedHandler(int) {}
void IndicatorUIBase::OnRocketSpawnedHandler(RocketController*) {}
void IndicatorUIBase::OnUpgradePanelVisualChangedHandler(PopupBase*) {}
void IndicatorUIBase::OnAnyPopupOpenedHandler(bool) {}
void IndicatorUIBase::OnVisibilityIndicatorCanvasGroupHandler(bool) {}
void IndicatorUIBase::OnRocketLandedPlanetHandler(RocketController*, int) { Hide(); }
// Any state other than Ingame hides the widget, and that would include a state added to the enum
// later.
void IndicatorUIBase::OnGameStateChangedHandler(GameState state) {
  if (state == GameState::Ingame)
    Show();
  else
    Hide();
}
void IndicatorUIBase::OnRocketLiftedHandler(RocketController*) {}

// Only the alpha changes. The object and the component stay enabled, so the subscriptions live on
// and a later event can show the widget again. Without a canvas group the call does nothing.
void IndicatorUIBase::Hide() {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 0.0f;
}
void IndicatorUIBase::Show() {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1.0f;
}
float IndicatorUIBase::Alpha() const {
  const engine::CanvasGroup* g = canvasGroup.Get();
  return g ? g->alpha : 0.0f;
}

}  // namespace Quillmark
