/*
 * Shows and hides two counters by setting their scale as game events arrive. The start handler
 * decides from the saved planet whether the diamond counter belongs on screen and stores that in
 * isDiamondVisible. The success handler reuses the answer instead of reading the save again, so
 * diamonds return after a flight only if a start came first.
 */
#include "economy/CurrencyCanvasController.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"

namespace Quillmark::Economy {

using Core::EventManager;

void CurrencyCanvasController::Awake() {
  subscriptions_.Add(EventManager::OnGameStarted, {this, &CurrencyCanvasController::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &CurrencyCanvasController::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &CurrencyCanvasController::OnGameSucceededHandler});
}

void CurrencyCanvasController::OnDestroy() { subscriptions_.Clear(); }

void CurrencyCanvasController::Show(const engine::Ref<engine::GameObject>& counter, bool on) {
  // A counter that isn't set is skipped here, and dollarShown and diamondShown report it as
  // hidden.
  if (counter) counter->transform().localScale = glm::vec3(on ? 1.0f : 0.0f);
}

bool CurrencyCanvasController::dollarShown() const {
  return dollarCurrency && dollarCurrency->transform().localScale.x > 0.0f;
}

bool CurrencyCanvasController::diamondShown() const {
  return diamondCurrency && diamondCurrency->transform().localScale.x > 0.0f;
}

void CurrencyCanvasController::OnGameStartedHandler() {
  isDiamondVisible = Core::SaveManager::GetInt(Core::SaveManager::currentPlanet, 0) >= kDiamondFromPlanet;
  Show(diamondCurrency, isDiamondVisible);
  Show(dollarCurrency, true);
}

void CurrencyCanvasController::OnLiftOffHandler(RocketController*) {
  Show(diamondCurrency, false);
  Show(dollarCurrency, false);
}

void CurrencyCanvasController::OnGameSucceededHandler() {
  Show(dollarCurrency, true);
  Show(diamondCurrency, isDiamondVisible);
}

}  // namespace Quillmark::Economy
