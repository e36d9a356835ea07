#pragma once
// The shop's side button: pressed while the shop is open, and gone in the race and high-score
// modes, where there is nothing to buy (back at 0.9, its resting size among the side buttons,
// once both are left). A scene component on the button, made by the in-game screen's builder.
#include "economy/TwoStateButton.h"

namespace Quillmark::Economy {

class ShopPopupButton : public TwoStateButton {
 public:
  static constexpr float kShownScale = 0.9f;
  static constexpr float kScaleSeconds = 0.3f;

  bool isHighScoreMode = false;
  bool isPvpMode = false;

  void OnShopPanelVisualChangedHandler(PopupBase* popup) { OnRocketUnlockCanvasVisualChangedHandler(popup); }
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);

 protected:
  void SignUpEvents() override;

 private:
  void ScaleByMode();
  engine::TweenHandle modeTween_;
};

}  // namespace Quillmark::Economy
