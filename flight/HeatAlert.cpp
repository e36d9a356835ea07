/*
 * Switches the high-temperature canvas from flight events, and where an event names a rocket it
 * reacts to the player's alone. OnHeatAlertHandler is the one path here that can turn the canvas
 * on; the other handlers turn it off. The canvas is optional: without it the handlers still run
 * and OnHeatAlertChanged still goes out.
 */
#include "flight/HeatAlert.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/ui/Canvas.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;

void HeatAlert::OnEnable() {
  // Raised every frame the shield cools: the direct call.
  subscriptions_.Add(EventManager::OnHeatAlert, Core::Bind<&HeatAlert::OnHeatAlertHandler>(this));
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &HeatAlert::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &HeatAlert::OnRocketStartLandingHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &HeatAlert::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnPlanetZoomOut, {this, &HeatAlert::OnPlanetZoomOutHandler});
}

void HeatAlert::OnDisable() { subscriptions_.Clear(); }

// A null rocket fails even when userRc is empty too; without that check the two nulls would
// compare equal.
bool HeatAlert::IsPlayers(const RocketController* rc) {
  auto* managers = InstanceManager::Managers::instance();
  const RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  return rockets && rc && rockets->userRc.Get() == rc;
}

void HeatAlert::CanvasOff() {
  if (engine::Canvas* c = highTemperatureCanvas.Get()) c->SetEnabled(false);
}

void HeatAlert::OnHeatAlertHandler(bool shown, float, RocketController* rc) {
  if (!IsPlayers(rc)) return;
  if (engine::Canvas* c = highTemperatureCanvas.Get()) c->SetEnabled(shown);
  EventManager::OnHeatAlertChanged.Raise(shown);
}

void HeatAlert::OnFuelEmptyHandler(RocketController* rc) {
  if (!IsPlayers(rc)) return;
  CanvasOff();
  // Disabling alone would not last, since a later alert can enable the canvas again. At zero scale
  // it stays invisible, and no handler here scales it back.
  if (engine::Canvas* c = highTemperatureCanvas.Get()) c->transform().localScale = glm::vec3(0.0f);
}

void HeatAlert::OnRocketStartLandingHandler(Planet*, RocketController* rc) {
  if (IsPlayers(rc)) CanvasOff();
}

void HeatAlert::OnGameSucceededHandler() { CanvasOff(); }
void HeatAlert::OnPlanetZoomOutHandler() { CanvasOff(); }

}  // namespace Quillmark
