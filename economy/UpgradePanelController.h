#pragma once
// The upgrade panel that opens once the player has claimed a level's earnings: the three
// diamond-paid upgrade buttons, and a close button that starts the next level. A scene
// component of the level scene on an object that stays active while its canvas is off, so it
// hears the claim from the first frame; subscribed while enabled. It keeps no state of its own.
#include <vector>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
}

namespace Quillmark::Economy {

class UpgradeBase;

class UpgradePanelController : public engine::Component {
 public:
  engine::Ref<engine::Canvas> upgradeCanvas;               // the panel; enabled while open
  std::vector<engine::Ref<UpgradeBase>> upgradeButtons;    // checked in this order on opening
  std::vector<engine::Ref<engine::GameObject>> rwButtons;  // their free-upgrade buttons

  bool IsOpen() const;
  // Shows the panel, refreshes every button's affordability (even with no currency change since
  // the last check), then raises OnAnyPopupOpened(true) and OnUpgradePanelOpened.
  void Open();
  // The close button: hides the panel and the free buttons, then raises OnAnyPopupOpened(false),
  // OnUpgradePanelClosed and OnLevelRetried (the next level); there is no way back.
  void ClosePopup();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUserClaimedLevelEarningsHandler();

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
