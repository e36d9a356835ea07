/*
 * Adds two hides to the base's visibility rules, calling the base first both times so that the
 * hide has the last word.
 */
#include "flight/HudUI.h"

#include "core/RemoteVariableSO.h"

namespace Quillmark {

void HudUI::OnGameStartedHandler() {
  IndicatorUIBase::OnGameStartedHandler();
  // The base call has just fetched the canvas group again, so the hide acts on the current one.
  Hide();
}

void HudUI::OnRocketLiftedHandler(RocketController* rocket) {
  IndicatorUIBase::OnRocketLiftedHandler(rocket);
  const bool on = !remoteIsHighTemperatureSpeedFuelDataOn || remoteIsHighTemperatureSpeedFuelDataOn->value();
  if (!on) Hide();
}

}  // namespace Quillmark
