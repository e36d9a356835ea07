#pragma once
// The rule every rewarded button of the game follows when tapped: a player holding a skip-it
// token spends one and gets the reward at once, with no ad; anyone else is offered a rewarded
// video. Either way "rw_tapped" goes out once with the offer's source. Stateless.
#include <functional>

#include "platform/analytics/AnalyticsParams.h"

namespace Quillmark::Services {

class RewardedOffer {
 public:
  RewardedOffer() = delete;

  // With a token: spends it, calls `grant`, then sends "rw_tapped" with `source`; returns true.
  // Otherwise returns AdsManager::TryShowRewarded(grant, onSkipped, onFailed, source): false
  // when no video is ready (the button then shows it is not ready) or there is no AdsManager.
  static bool Tap(std::function<void()> grant, std::function<void()> onSkipped, std::function<void()> onFailed,
                  const platform::AnalyticsParams& source);
};

}  // namespace Quillmark::Services
