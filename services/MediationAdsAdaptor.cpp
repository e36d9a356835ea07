/*
 * Construction subscribes to the service's initialization and then starts it; the answer comes
 * back through OnInitialized. The show methods first set their callback on the shared service and
 * then ask for the ad, so the answer finds the callback of that request. Those callbacks capture
 * alive_ weakly instead of the adaptor itself.
 */
#include "services/MediationAdsAdaptor.h"

#include "engine/Log.h"
#include "platform/ads/MediationService.h"

namespace Quillmark::Services {

using platform::MediationService;
using platform::RewardedResult;

MediationAdsAdaptor::MediationAdsAdaptor(const platform::MediationSettings& settings) {
  if (settings.androidAppKey.empty()) {
    engine::Log().error("MediationAdsAdaptor => AppKey not found!");
    return;
  }
  MediationService& service = MediationService::Instance();
  // Subscribed before Init, so an initialization that completes inside that call is still heard.
  initialized_ = platform::NotifierSubscription(service.onInitialized, [this] { OnInitialized(); });
  started_ = service.Init(settings.androidAppKey);
}

MediationAdsAdaptor::~MediationAdsAdaptor() = default;

void MediationAdsAdaptor::OnInitialized() {
  // Dropping the subscription at the first answer means a repeated notice loads no second banner.
  initialized_.Reset();
  MediationService::Instance().LoadBanner();
}

void MediationAdsAdaptor::ShowInterstitial(std::function<void()> onClosed) {
  // The service can hold the callback longer than this object lives. The weak pointer expires with
  // alive_, and the callback then returns before it reaches onClosed.
  std::weak_ptr<bool> alive = alive_;
  MediationService& service = MediationService::Instance();
  service.SetInterstitialClosedCallback([alive, onClosed = std::move(onClosed)] {
    if (alive.expired()) return;
    if (onClosed) onClosed();
  });
  service.ShowInterstitial();
}

void MediationAdsAdaptor::ShowRewarded(std::function<void()> onFinished, std::function<void()> onSkipped,
                                       std::function<void()> onFailed) {
  std::weak_ptr<bool> alive = alive_;
  MediationService& service = MediationService::Instance();
  // At most one of the three runs per result; a Skipped answer with an empty onSkipped does
  // nothing.
  service.SetRewardedResultCallback([alive, onFinished = std::move(onFinished), onSkipped = std::move(onSkipped),
                                     onFailed = std::move(onFailed)](RewardedResult result) {
    if (alive.expired()) return;
    switch (result) {
      case RewardedResult::Finished:
        if (onFinished) onFinished();
        break;
      case RewardedResult::Skipped:
        if (onSkipped) onSkipped();
        break;
      case RewardedResult::Failed:
        if (onFailed) onFailed();
        break;
      default:
        break;  // a result the game does not know: nothing
    }
  });
  service.ShowRewarded();
}

void MediationAdsAdaptor::ShowBanner() { MediationService::Instance().ShowBanner(); }
void MediationAdsAdaptor::HideBanner() { MediationService::Instance().HideBanner(); }
bool MediationAdsAdaptor::IsInterstitialReady() const { return MediationService::Instance().IsInterstitialReady(); }
bool MediationAdsAdaptor::IsRewardedReady() const { return MediationService::Instance().IsRewardedReady(); }

}  // namespace Quillmark::Services
