/*
 * Turns game events into the active state of one home button. Enabling subscribes the handlers,
 * the first frame sets the button from the saved planet, and after that each event simply
 * overwrites the state the last one left, so the newest event wins.
 */
#include "economy/IngameUI.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "core/ui/UiSound.h"

namespace Quillmark::Economy {

using Core::EventManager;

void IngameUI::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing the same handler twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnLiftOff, {this, &IngameUI::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnLevelProceeded, {this, &IngameUI::OnLevelProceededHandler});
  subscriptions_.Add(EventManager::OnLevelRetried, {this, &IngameUI::OnLevelRetriedHandler});
  subscriptions_.Add(EventManager::OnPlanetsCanvasVisualChanged, {this, &IngameUI::OnPopupVisualChangedHandler});
  subscriptions_.Add(EventManager::OnShopPanelVisualChanged, {this, &IngameUI::OnPopupVisualChangedHandler});
  subscriptions_.Add(EventManager::OnSkillSelectionUIVisualChanged, {this, &IngameUI::OnPopupVisualChangedHandler});
}

void IngameUI::OnDisable() { subscriptions_.Clear(); }

void IngameUI::Start() {
  // Set before the raise, so a handler that runs during the game start can still change the
  // button.
  ShowHomeByPlanet();
  EventManager::OnGameStarted.Raise();
}

void IngameUI::OnClickHomeButton() {
  EventManager::OnHomeButtonClicked.Raise();
  PlayUiSound("settings_button", 0.3f);
}

void IngameUI::ShowHomeByPlanet() {
  // A missing key reads 0, so a fresh save hides the button; a saved 1 shows it.
  SetHomeVisible(Core::SaveManager::GetInt(Core::SaveManager::currentPlanet, 0) > 0);
}

void IngameUI::SetHomeVisible(bool on) {
  if (engine::GameObject* home = homeButton.Get()) home->SetActive(on);
}

void IngameUI::OnLiftOffHandler(RocketController*) { SetHomeVisible(false); }

void IngameUI::OnLevelProceededHandler() { SetHomeVisible(true); }

void IngameUI::OnLevelRetriedHandler() { ShowHomeByPlanet(); }

// A null popup does not count as closed: it hides the button.
void IngameUI::OnPopupVisualChangedHandler(PopupBase* popup) {
  // The popup rule does not look at the planet: closing any of these shows the button.
  SetHomeVisible(popup && !popup->IsOpen());
}

}  // namespace Quillmark::Economy
