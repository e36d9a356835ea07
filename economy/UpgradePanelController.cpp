/*
 * Switches the upgrade canvas on and off and announces each change through global events. Whether
 * the panel is open is read from the canvas itself, so no separate flag can disagree with it; a
 * missing canvas counts as closed.
 */
#include "economy/UpgradePanelController.h"

#include "core/EventManager.h"
#include "core/ui/UiSound.h"
#include "economy/UpgradeBase.h"
#include "engine/ui/Canvas.h"

namespace Quillmark::Economy {

using Core::EventManager;

void UpgradePanelController::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnUserClaimedLevelEarnings,
                     {this, &UpgradePanelController::OnUserClaimedLevelEarningsHandler});
}

void UpgradePanelController::OnDisable() { subscriptions_.Clear(); }

void UpgradePanelController::OnUserClaimedLevelEarningsHandler() { Open(); }

bool UpgradePanelController::IsOpen() const { return upgradeCanvas && upgradeCanvas->enabled(); }

void UpgradePanelController::Open() {
  if (upgradeCanvas) upgradeCanvas->SetEnabled(true);
  PlayUiSound("settings_button", 1.0f);
  // The checks run before the events below, so their listeners find the buttons up to date.
  for (const auto& upgrade : upgradeButtons)
    if (upgrade) upgrade->CheckUpgradeAvailable();
  EventManager::OnAnyPopupOpened.Raise(true);
  EventManager::OnUpgradePanelOpened.Raise();
}

void UpgradePanelController::ClosePopup() {
  if (upgradeCanvas) upgradeCanvas->SetEnabled(false);
  for (const auto& rw : rwButtons)
    if (rw) rw->transform().localScale = glm::vec3(0.0f);
  PlayUiSound("close_buttons_2", 1.0f);
  EventManager::OnAnyPopupOpened.Raise(false);
  // Enabled upgrade buttons answer this by stopping any running scale on their free button, which
  // could otherwise undo the zero set above. It precedes the retry, so the panel is closed before
  // the next level is asked for.
  EventManager::OnUpgradePanelClosed.Raise();
  EventManager::OnLevelRetried.Raise();
}

}  // namespace Quillmark::Economy
