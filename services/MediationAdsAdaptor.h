#pragma once
// The thin wrapper through which AdsManager reaches the ad mediation service: starts it with the
// settings' app key, loads the banner once it is up, and maps its answers to the game's
// callbacks. A plain object owned by AdsManager: when it goes, every answer still on its way to
// it is dropped (the callbacks it handed out check that it is alive), and it stops listening.
#include <functional>
#include <memory>

#include "platform/ads/MediationSettings.h"
#include "platform/ads/Notifier.h"

namespace Quillmark::Services {

class MediationAdsAdaptor {
 public:
  explicit MediationAdsAdaptor(const platform::MediationSettings& settings);
  ~MediationAdsAdaptor();
  MediationAdsAdaptor(const MediationAdsAdaptor&) = delete;
  MediationAdsAdaptor& operator=(const MediationAdsAdaptor&) = delete;

  // Replaces the service's pending interstitial-closed callback and shows the interstitial.
  void ShowInterstitial(std::function<void()> onClosed);
  // Replaces the pending rewarded-result callback and shows the video: Finished calls
  // onFinished, Skipped onSkipped, Failed onFailed (any may be empty).
  void ShowRewarded(std::function<void()> onFinished, std::function<void()> onSkipped, std::function<void()> onFailed);
  void ShowBanner();
  void HideBanner();
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;

  // Whether the service was asked to start (false when the app key was empty).
  bool started() const { return started_; }

 private:
  void OnInitialized();

  platform::NotifierSubscription initialized_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // only its lifetime matters
  bool started_ = false;
};

}  // namespace Quillmark::Services
