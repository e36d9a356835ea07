#pragma once
// Stand-in for the ad mediation service: interstitials, rewarded videos and a banner, with
// readiness, show, close and result, and impression data with a simulated revenue. The AdsMode
// decides readiness and outcome; in a window with "ready-finish" an AdPresenter (the overlays)
// shows the ad and the player decides. Like a real client it answers later, never inside the
// call that asked: results are queued and delivered by Pump, once a frame on the main thread
// (InstallPump), whatever thread posted them. One shared instance for the process.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "engine/Ref.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdsMode.h"
#include "platform/ads/ImpressionData.h"
#include "platform/ads/Notifier.h"

namespace engine {
class World;
}

namespace platform {

class MediationService {
 public:
  static MediationService& Instance();

  // The name reported as the impressions' ad platform.
  static constexpr const char* kPlatformName = "LocalMediation";

  // Start-up: how ads answer, and the seed of the simulated revenue.
  void Configure(AdsMode mode, uint64_t revenueSeed);
  AdsMode mode() const { return mode_; }

  // Starts the service. The stand-in takes any non-empty key (it has no backend to ask) and
  // never logs or shows it. onInitialized is notified at the next Pump.
  bool Init(const std::string& appKey);
  bool initialized() const { return initialized_; }
  Notifier<> onInitialized;
  Notifier<const ImpressionData&> onImpressionData;

  // Loaded and able to show now: started, the mode fills, and no full-screen ad is on screen.
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;

  // One pending callback per format: setting one replaces the previous; it fires once, for the
  // next ad of its format, and is then dropped.
  void SetInterstitialClosedCallback(std::function<void()> callback);
  void SetRewardedResultCallback(std::function<void(RewardedResult)> callback);
  // A show that cannot happen still answers: an interstitial always reports its close, a
  // rewarded video reports Failed.
  void ShowInterstitial();
  void ShowRewarded();
  bool fullScreenAdShowing() const { return showing_ != Showing::None; }

  // Loading the banner shows it unless it was hidden.
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  bool bannerLoaded() const { return bannerLoaded_; }
  bool bannerVisible() const { return bannerLoaded_ && !bannerHidden_; }

  // The window's overlays register while enabled; headless runs have none.
  void SetPresenter(AdPresenter* presenter);
  void ClearPresenter(const AdPresenter* presenter);
  bool hasPresenter() const { return static_cast<bool>(presenter_); }

  // Queues work for the main thread; any thread.
  void Post(std::function<void()> work);
  // Runs what was queued before this call (work queued meanwhile waits for the next Pump);
  // returns how many items ran. Main thread.
  int Pump();
  // Adds a system to `world` that pumps once a frame, in the tweens phase.
  static void InstallPump(engine::World& world);

  // Back to a fresh process (test fixtures): not started, no callbacks, no listeners, no
  // presenter, nothing queued, "ready-finish".
  void Reset();

 private:
  enum class Showing { None, Interstitial, Rewarded };

  MediationService() = default;
  void PostImpression(AdFormat format);
  void FinishInterstitial(uint64_t showId);
  void FinishRewarded(uint64_t showId, RewardedResult result);
  void ApplyBanner();
  void AnswerForLostPresenter();
  bool Fills() const { return initialized_ && mode_ != AdsMode::NeverReady; }
  bool PresenterDecides() const { return presenter_ && mode_ == AdsMode::ReadyFinish; }
  AdDone DoneFor(uint64_t showId, Showing format);

  AdsMode mode_ = AdsMode::ReadyFinish;
  bool initialized_ = false;
  bool bannerLoaded_ = false;
  bool bannerHidden_ = false;
  Showing showing_ = Showing::None;
  bool presented_ = false;  // the current full-screen ad is on the presenter
  uint64_t showId_ = 0;
  std::function<void()> interstitialClosed_;
  std::function<void(RewardedResult)> rewardedResult_;
  engine::Ref<AdPresenter> presenter_;
  std::mt19937_64 revenueRandom_{1};

  std::mutex queueMutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace platform
