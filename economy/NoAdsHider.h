#pragma once
// Shows the no-ads offer button on the main screen once the tutorial's cash-box step ("Claim")
// has been played, and only while no covering panel (the upgrade panel, the rocket unlock, the
// planets canvas) is open; it goes away at lift-off and comes back with the next level. It looks
// only at the tutorial's step, not at whether the player has already bought the ad-free state,
// so the offer stays in view after the purchase as well. A scene component on the button's own
// rect, which the builder starts at scale zero; it listens while enabled.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace Quillmark {
class PopupBase;
class RocketController;
}  // namespace Quillmark

namespace Quillmark::Economy {

class NoAdsHider : public engine::Component {
 public:
  // The tutorial's cash-box step: non-zero once played.
  static constexpr const char* kClaimStepKey = "Claim";
  static constexpr float kScaleSeconds = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rocket);
  // The upgrade panel, the rocket unlock and the planets canvas.
  void OnCoveringPanelVisualChangedHandler(PopupBase* popup);

  static bool IsClaimStepPlayed();
  // Whether the button is shown or growing (scale target one).
  bool IsShown() const { return shown_; }

 private:
  void Show(bool on);

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::TweenHandle _tween;
  bool shown_ = false;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
