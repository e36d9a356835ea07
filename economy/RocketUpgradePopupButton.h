#pragma once
// The rocket upgrade's side button: pressed while the upgrade panel reports itself open. The
// level's upgrade panel opens after a claim and reports through its own events, so in play the
// button stays unpressed. A scene component on the button, made by the in-game screen's builder.
#include "economy/TwoStateButton.h"

namespace Quillmark::Economy {

class RocketUpgradePopupButton : public TwoStateButton {
 public:
  void OnUpgradePanelVisualChangedHandler(PopupBase* popup) { OnRocketUnlockCanvasVisualChangedHandler(popup); }

 protected:
  void SignUpEvents() override;
};

}  // namespace Quillmark::Economy
