#include "services/RewardedOffer.h"

#include "economy/CurrencyManager.h"
#include "engine/Log.h"
#include "services/AdsManager.h"
#include "services/QuillAnalytics.h"

namespace Quillmark::Services {

bool RewardedOffer::Tap(std::function<void()> grant, std::function<void()> onSkipped, std::function<void()> onFailed,
                        const platform::AnalyticsParams& source) {
  Economy::CurrencyManager* wallet = Economy::CurrencyManager::Instance();
  if (wallet && wallet->CheckSkipItIsAvailable()) {
    wallet->Decrease(CurrencyType::SkipIt, 1);
    if (grant) grant();
    QuillAnalytics::SendEvent(QuillAnalytics::Events::RewardedTapped, source);
    return true;
  }
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    engine::Log().warn("rewarded offer: no AdsManager in the scene; nothing to show");
    return false;
  }
  return ads->TryShowRewarded(std::move(grant), std::move(onSkipped), std::move(onFailed), source);
}

}  // namespace Quillmark::Services
