#pragma once
// The rule every rewarded button of the game follows when tapped: a player holding a skip-it
// token spends one and gets the reward at once, with no ad; anyone else is offered a rewarded
// video. Either way "rw_tapped" goes out once with the offer's source. Stateless. Start-up
// installs it as the economy's rewarded-offer port, so the economy's buttons follow it too.
#include <functional>

#include "economy/RewardedOfferPort.h"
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

  // The analytics set an economy button's offer is reported with.
  static const platform::AnalyticsParams& SourceOf(Economy::RewardedSource source);
  // Makes Tap, with the source mapped by SourceOf, the economy's rewarded offer (start-up).
  static void InstallEconomyPort();
};

}  // namespace Quillmark::Services
