#pragma once
// The single gate through which the game shows ads: interstitials after player actions and
// after a claim screen's "no thanks", rewarded videos that pay when watched to the end, and the
// banner. It owns the interstitial pacing (a start level, and a cooldown counted by a one-second
// ticker and kept in the store), the ad-free, subscriber and first-interstitial flags, and tells
// the audio and the offer popups about ads through its static callbacks. A scene component made
// with every level scene; the one created last is the instance until it is destroyed.
#include <functional>
#include <memory>

#include "core/AdPlayback.h"
#include "core/DelegateList.h"
#include "core/SubscriptionSet.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "platform/ads/MediationSettings.h"
#include "platform/analytics/AnalyticsParams.h"
#include "services/MediationAdsAdaptor.h"

namespace engine {
class Canvas;
}

namespace Quillmark::Core {
class RemoteBoolSO;
class RemoteFloatSO;
class RemoteIntegerSO;
}  // namespace Quillmark::Core

namespace Quillmark::Services {

class AdsManager : public engine::Component {
 public:
  // --- set by the scene builder (remote values are assets that outlive the scene)
  platform::MediationSettings settings = platform::MediationSettings::Current();
  const Core::RemoteBoolSO* remoteIsRewardedResetsInterTimer = nullptr;
  const Core::RemoteFloatSO* remoteInterTimer = nullptr;
  const Core::RemoteBoolSO* remotePersistentInterTimer = nullptr;
  const Core::RemoteBoolSO* remoteGameSpeedAffectsInterTimer = nullptr;
  const Core::RemoteIntegerSO* remoteInterStartLevel = nullptr;
  // The canvas that keeps the banner's strip of the screen free; turned off with the banner.
  engine::Ref<engine::Canvas> bannerCanvas;

  static AdsManager* instance();

  // Plain callbacks, not bus events. Audio mutes between Started and Stopped; the no-ads popup
  // listener opens its offer on FirstInterstitialFinished. Add in OnEnable, remove in OnDisable.
  // Started and Stopped are core's ad-playback actions, so listeners below the ads policy can
  // hear them without knowing it.
  static inline Core::Action& OnAnyAdVideoStarted = Core::AdPlayback::OnAnyAdVideoStarted;
  static inline Core::Action& OnAnyAdVideoStopped = Core::AdPlayback::OnAnyAdVideoStopped;
  static Core::Action OnFirstInterstitialFinished;

  // Stored flags ("isNoAds", "isSubscribed", "first_inter").
  static bool IsNoAds();
  static void SetIsNoAds(bool value);
  static bool IsSubscribed();
  static void SetIsSubscribed(bool value);
  static bool IsFirstInterstitialShown();
  static void SetIsFirstInterstitialShown(bool value);

  // Seconds counted since the cooldown was last reset ("interTimer").
  int timer() const;
  void SetTimer(int seconds);
  bool IsInterstitalCooldownFinished() const;
  void ResetInterstitialCooldown();

  // Ad-free: calls onClosed at once and returns true. Otherwise false when the level gate, the
  // cooldown or readiness refuses (onClosed is then never called); true when an interstitial
  // shows, and onClosed runs when it closes.
  bool TryShowInterstitial(std::function<void()> onClosed, const platform::AnalyticsParams& eventParams);
  // Sends "rw_tapped"; false when no video is ready. Ad-free players see videos too.
  bool TryShowRewarded(std::function<void()> onFinished, std::function<void()> onSkipped,
                       std::function<void()> onFailed, const platform::AnalyticsParams& eventParams);

  void HideBanner();
  void ShowBanner();
  bool CheckAdsRewardedDownload() const;
  // Waits `seconds` of real time, then calls back (dropped if this manager goes first).
  engine::RoutineHandle Delay(float seconds, std::function<void()> callback);

  void OnGameStartedHandler();

  // Full-screen ads on screen now (started and not yet answered).
  int adsInFlight() const { return adsInFlight_; }
  MediationAdsAdaptor* adaptor() const { return adaptor_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool PassesLevelGate() const;
  engine::Routine Ticker();
  engine::Routine DelayRoutine(float seconds, std::function<void()> callback);
  void AdStarted();
  void AdStopped();

  static inline engine::Ref<AdsManager> instance_;
  std::unique_ptr<MediationAdsAdaptor> adaptor_;
  int adsInFlight_ = 0;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Services
