#pragma once
// What shows the stand-in's ads on screen: the window's overlays (app/ads) implement it and
// register with the MediationService while enabled. The service calls Present... only while it
// holds the presenter; the presenter calls `done` exactly once per ad: when the player leaves
// it, or at the latest when the presenter is disabled, so a shown ad always reports its end.
#include <functional>

#include "engine/Object.h"
#include "platform/ads/ImpressionData.h"

namespace platform {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

// How a presented ad ended. Interstitials ignore the result: they can only close.
using AdDone = std::function<void(RewardedResult)>;

class AdPresenter : public engine::Component {
 public:
  virtual void PresentInterstitial(AdDone done) = 0;
  // Finished only when watched to the end; closed early is Skipped.
  virtual void PresentRewarded(AdDone done) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace platform
