#pragma once
// The ads stand-in's overlays in the window: a full-screen interstitial whose close button shows
// after a short countdown, a rewarded video that pays only when watched to the end (closing it
// early is a skip), and a banner strip at the bottom. All on one canvas above every game canvas;
// a full-screen ad swallows every press meant for the game below. Made once by Create on a
// keep-alive object and presenting for the MediationService while enabled. Its clocks are real
// time, so an ad plays on while the game's time is paused. The banner is sized in the screen's
// density-independent pixels and sits on the safe area's bottom edge, as a real banner would,
// inside the strip the game keeps free for it.
#include "app/ads/AdOverlaySettings.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/ads/AdPresenter.h"

namespace app {

class AdOverlay : public platform::AdPresenter {
 public:
  enum class Screen { None, Interstitial, Rewarded };

  // Builds the canvas and its three parts (hidden) and returns the overlay.
  static AdOverlay* Create(engine::World& world, const AdOverlaySettings& settings);

  void PresentInterstitial(platform::AdDone done) override;
  void PresentRewarded(platform::AdDone done) override;
  void SetBannerVisible(bool visible) override;

  // The player's choices; the close buttons call these. Closing the interstitial does nothing
  // until its countdown is over.
  void CloseInterstitial();
  void CloseRewarded();

  Screen screen() const { return screen_; }
  bool interstitialClosable() const;
  bool rewardedWatched() const;
  float rewardedProgress() const;  // 0..1
  bool bannerShown() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Open(Screen screen, platform::AdDone done);
  void Finish(platform::RewardedResult result);
  void Refresh();
  void PlaceBanner();
  // Whether `seconds` have passed; a frame that lands on the mark counts despite rounding.
  bool Reached(float seconds) const { return elapsed_ + 1e-4 >= seconds; }

  AdOverlaySettings settings_;
  Screen screen_ = Screen::None;
  double elapsed_ = 0.0;  // real seconds since the current ad opened
  platform::AdDone done_;

  engine::Ref<engine::GameObject> interstitial_, rewarded_, banner_;
  engine::Ref<engine::Label> countdown_, rewardedStatus_;
  engine::Ref<engine::Button> interstitialClose_, rewardedClose_;
  engine::Ref<engine::Image> rewardedBar_;
};

}  // namespace app
