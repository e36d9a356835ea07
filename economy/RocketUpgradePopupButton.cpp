/*
 * Feeds the upgrade panel's reports into the base button's toggle, through the subscription set
 * the base clears on destruction.
 */
#include "economy/RocketUpgradePopupButton.h"

#include "core/EventManager.h"

namespace Quillmark::Economy {

void RocketUpgradePopupButton::SignUpEvents() {
  TwoStateButton::SignUpEvents();
  subscriptions_.Add(Core::EventManager::OnUpgradePanelVisualChanged,
                     {this, &RocketUpgradePopupButton::OnUpgradePanelVisualChangedHandler});
}

}  // namespace Quillmark::Economy
