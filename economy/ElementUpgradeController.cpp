/*
 * Drives an upgrade button from two sources, the element's price and the money in a live value.
 * Synchronize redraws labels, button state and animation from them; it runs at start, after an
 * outside upgrade and after a purchase.
 */
#include "economy/ElementUpgradeController.h"

#include <algorithm>
#include <string>

#include "core/IntValue.h"
#include "core/UpgradeElement.h"
#include "core/ui/TweenController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillmark::Economy {

void ElementUpgradeController::Start() { Synchronize(); }

void ElementUpgradeController::ReceivedExternalUpgrade() { Synchronize(); }

void ElementUpgradeController::UpgradeTouched() {
  if (!element || !totalCoin) return;
  // Read once before Upgrade, so the amount checked is the amount charged.
  const int cost = element->upgradeCost;
  if (totalCoin->Value() < cost) return;
  totalCoin->SetValue(std::max(0, totalCoin->Value() - cost));
  element->Upgrade();
  Synchronize();
}

void ElementUpgradeController::Synchronize() {
  if (!element) return;
  const int cost = element->upgradeCost;
  if (levelText) levelText->text = "LEVEL " + std::to_string(element->level);
  if (costText) costText->text = std::to_string(cost);
  const bool affordable = totalCoin && totalCoin->Value() >= cost;
  if (button) button->interactable = affordable;
  // The callbacks fire on every refresh, not just when affordability flips, so listeners must
  // accept repeats.
  if (affordable) {
    if (tweenController) tweenController->ResumeTween();
    if (buttonBecameActive) buttonBecameActive();
  } else {
    if (tweenController) tweenController->PauseTween();
    if (buttonBecamePassive) buttonBecamePassive();
  }
}

}  // namespace Quillmark::Economy
