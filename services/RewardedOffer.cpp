/*
 * Tap chooses between paying with a token and asking AdsManager for a video. On the token path it
 * sends the tap event itself; on the other it hands the source on to AdsManager. SourceOf turns
 * the economy's enum into an analytics set, and InstallEconomyPort joins the two for the economy's
 * buttons.
 */
#include "services/RewardedOffer.h"

#include <utility>

#include "economy/CurrencyManager.h"
#include "engine/Log.h"
#include "services/AdsManager.h"
#include "services/QuillAnalytics.h"

namespace Quillmark::Services {

bool RewardedOffer::Tap(std::function<void()> grant, std::function<void()> onSkipped, std::function<void()> onFailed,
                        const platform::AnalyticsParams& source) {
  Economy::CurrencyManager* wallet = Economy::CurrencyManager::Instance();
  // A missing wallet counts as having no token, so the tap goes on to the video.
  if (wallet && wallet->CheckSkipItIsAvailable()) {
    // The token is spent before the grant runs, so a grant that reads the wallet sees the reduced
    // count.
    wallet->Decrease(CurrencyType::SkipIt, 1);
    if (grant) grant();
    QuillAnalytics::SendEvent(QuillAnalytics::Events::RewardedTapped, source);
    // Here true means the reward has already been given, while on the video path the grant is
    // still to come; callers must not pay out on the return value.
    return true;
  }
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    engine::Log().warn("rewarded offer: no AdsManager in the scene; nothing to show");
    return false;
  }
  return ads->TryShowRewarded(std::move(grant), std::move(onSkipped), std::move(onFailed), source);
}

const platform::AnalyticsParams& RewardedOffer::SourceOf(Economy::RewardedSource source) {
  using Economy::RewardedSource;
  using Sets = QuillAnalytics::ButtonsParams;
  // With no default label, a compiler can warn when a new enum value has no case here.
  switch (source) {
    case RewardedSource::FreeDollarIncomeUpgrade:
      return Sets::FreeDollarIncomeUpgrade;
    case RewardedSource::FreeDiamondIncomeUpgrade:
      return Sets::FreeDiamondIncomeUpgrade;
    case RewardedSource::FreeModuleBaseUpgrade:
      return Sets::FreeModuleBaseUpgrade;
    case RewardedSource::RocketPurchasePercent:
      return Sets::RocketPurchasePercent;
  }
  // Only a value cast from outside the enum gets here; its tap is still reported, unnamed.
  static const platform::AnalyticsParams unnamed = Sets::Source("Unknown");
  return unnamed;
}

void RewardedOffer::InstallEconomyPort() {
  // The port carries no skip or failure callbacks, so an economy button learns of a refusal only
  // from the returned false.
  Economy::RewardedOfferPort::Install([](std::function<void()> grant, Economy::RewardedSource source) {
    return Tap(std::move(grant), nullptr, nullptr, SourceOf(source));
  });
}

}  // namespace Quillmark::Services
