#pragma once
// The planets button: pressed while the planets panel is open, and gone in the race and
// high-score modes, where the idle economy has no place (back at 0.9 once both are left). A scene
// component on the button, made by the planets panel's builder; the panel itself decides, on its
// own events, when the button is active at all.
#include "economy/TwoStateButton.h"

namespace Quillmark::Economy {

class PlanetFacilitiesPopupButton : public TwoStateButton {
 public:
  static constexpr float kShownScale = 0.9f;
  static constexpr float kScaleSeconds = 0.3f;

  bool isHighScoreMode = false;
  bool isPvpMode = false;

  void OnPlanetsCanvasVisualChangedHandler(PopupBase* popup) { OnRocketUnlockCanvasVisualChangedHandler(popup); }
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);

 protected:
  void SignUpEvents() override;

 private:
  void ScaleByMode();
  engine::TweenHandle modeTween_;
};

}  // namespace Quillmark::Economy
