/*
 * Runs one full-screen ad at a time as a small state machine whose answers travel through a queue.
 * A show call that finds an ad ready marks its format as showing, then either hands the ad to the
 * presenter or queues the ending itself. Pump later runs that ending, which frees the slot and
 * fires the pending callback. The lock covers the queue alone; the rest of the state has none and
 * belongs to the main thread.
 */
#include "platform/ads/MediationService.h"

#include <utility>

#include "engine/Log.h"
#include "engine/World.h"

namespace platform {

namespace {

// Revenue per impression, in dollars: roughly what a casual game's eCPM gives (interstitial about
// $10, rewarded about $20, banner about $0.50 a thousand), spread by half either way.
struct RevenueBand {
  double low;
  double high;
};
// Worked out per single view: $10 a thousand is 0.010, and half of that either way gives 0.005 to
// 0.015.
constexpr RevenueBand kInterstitialRevenue{0.005, 0.015};
constexpr RevenueBand kRewardedRevenue{0.010, 0.030};
constexpr RevenueBand kBannerRevenue{0.00025, 0.00075};

// Holds nothing of its own: each run drains the one shared service.
class MediationPump final : public engine::FrameSystem {
 public:
  void RunPhase(engine::World&, engine::FramePhase) override { MediationService::Instance().Pump(); }
};

}  // namespace

MediationService& MediationService::Instance() {
  static MediationService service;
  return service;
}

void MediationService::Configure(AdsMode mode, uint64_t revenueSeed) {
  mode_ = mode;
  // The same seed and the same order of impressions draw the same revenues again.
  revenueRandom_.seed(revenueSeed);
  engine::Log().info("mediation: ads answer as \"{}\"", AdsModeName(mode));
}

bool MediationService::Init(const std::string& appKey) {
  if (appKey.empty()) {
    engine::Log().error("mediation: start refused: no app key");
    return false;
  }
  if (initialized_) return true;
  Post([this] {
    // The flag is set here and not in Init itself, so two Init calls before one Pump queue this
    // work twice; the check lets listeners hear a single start.
    if (initialized_) return;
    // Set before the notice, so a listener that asks for an ad at once can already find one ready.
    initialized_ = true;
    engine::Log().info("mediation: started");
    onInitialized.Notify();
  });
  return true;
}

bool MediationService::IsInterstitialReady() const { return Fills() && showing_ == Showing::None; }
bool MediationService::IsRewardedReady() const { return Fills() && showing_ == Showing::None; }

void MediationService::SetInterstitialClosedCallback(std::function<void()> callback) {
  interstitialClosed_ = std::move(callback);
}

void MediationService::SetRewardedResultCallback(std::function<void(RewardedResult)> callback) {
  rewardedResult_ = std::move(callback);
}

AdDone MediationService::DoneFor(uint64_t showId, Showing format) {
  // The presenter may call this from anywhere (even while being torn down); the answer still
  // reaches the game through the queue.
  return [this, showId, format](RewardedResult result) {
    Post([this, showId, format, result] {
      if (format == Showing::Interstitial)
        FinishInterstitial(showId);
      else
        FinishRewarded(showId, result);
    });
  };
}

void MediationService::ShowInterstitial() {
  const uint64_t id = ++showId_;
  if (!IsInterstitialReady()) {
    engine::Log().warn("mediation: interstitial asked for while none is ready; reporting it closed");
    Post([this] {
      // Nothing was shown, so only the pending callback hears about it.
      if (showing_ == Showing::None) {
        auto cb = std::exchange(interstitialClosed_, nullptr);
        if (cb) cb();
      }
    });
    return;
  }
  showing_ = Showing::Interstitial;
  presented_ = false;
  // Leaves before the impression is posted: an ad that failed to show earns nothing, yet its close
  // is still queued so the game can go on.
  if (mode_ == AdsMode::Fail) {
    engine::Log().info("mediation: interstitial failed to show");
    Post([this, id] { FinishInterstitial(id); });
    return;
  }
  // Queued ahead of any ending, so impression listeners hear of the ad before the closed callback
  // runs.
  PostImpression(AdFormat::Interstitial);
  if (PresenterDecides()) {
    // Set before the call, so a presenter that unregisters while presenting is still answered for.
    presented_ = true;
    presenter_->PresentInterstitial(DoneFor(id, Showing::Interstitial));
  } else {
    Post([this, id] { FinishInterstitial(id); });
  }
}

void MediationService::ShowRewarded() {
  const uint64_t id = ++showId_;
  if (!IsRewardedReady()) {
    engine::Log().warn("mediation: rewarded video asked for while none is ready; reporting it failed");
    Post([this] {
      if (showing_ == Showing::None) {
        auto cb = std::exchange(rewardedResult_, nullptr);
        if (cb) cb(RewardedResult::Failed);
      }
    });
    return;
  }
  showing_ = Showing::Rewarded;
  presented_ = false;
  switch (mode_) {
    case AdsMode::Fail:
      engine::Log().info("mediation: rewarded video failed to show");
      Post([this, id] { FinishRewarded(id, RewardedResult::Failed); });
      return;
    // A skipped video was on screen and earns its impression, unlike a failed one. Interstitials
    // need no such case because they have no result to tell apart.
    case AdsMode::Skip:
      PostImpression(AdFormat::Rewarded);
      Post([this, id] { FinishRewarded(id, RewardedResult::Skipped); });
      return;
    case AdsMode::Finish:
    case AdsMode::ReadyFinish:
    // Never gets this far, because Fills() is false in this mode and the readiness check has
    // already returned.
    case AdsMode::NeverReady:
      break;
  }
  PostImpression(AdFormat::Rewarded);
  if (PresenterDecides()) {
    presented_ = true;
    presenter_->PresentRewarded(DoneFor(id, Showing::Rewarded));
  } else {
    // Reached in finish mode, even with a presenter registered, or in ready-finish without one;
    // nobody can close the ad early, so it counts as watched.
    Post([this, id] { FinishRewarded(id, RewardedResult::Finished); });
  }
}

void MediationService::FinishInterstitial(uint64_t showId) {
  if (showId != showId_ || showing_ != Showing::Interstitial) return;  // already answered
  showing_ = Showing::None;
  presented_ = false;
  engine::Log().info("mediation: interstitial closed");
  // The slot is already free and the member is emptied before the call, so the callback may
  // register its successor and show the next ad from inside without either being wiped afterwards.
  auto cb = std::exchange(interstitialClosed_, nullptr);
  if (cb) cb();
}

void MediationService::FinishRewarded(uint64_t showId, RewardedResult result) {
  // A repeated answer finds either no rewarded video showing or a newer id, so the callback cannot
  // fire twice for one show.
  if (showId != showId_ || showing_ != Showing::Rewarded) return;
  showing_ = Showing::None;
  presented_ = false;
  engine::Log().info("mediation: rewarded video result {}", static_cast<int>(result));
  auto cb = std::exchange(rewardedResult_, nullptr);
  if (cb) cb(result);
}

void MediationService::PostImpression(AdFormat format) {
  ImpressionData d;
  d.format = format;
  d.adNetwork = "house";
  RevenueBand band = kInterstitialRevenue;
  switch (format) {
    case AdFormat::Interstitial:
      d.instanceName = "interstitial-1";
      d.adUnit = "interstitial";
      break;
    case AdFormat::Rewarded:
      d.instanceName = "rewarded-1";
      d.adUnit = "rewarded_video";
      band = kRewardedRevenue;
      break;
    case AdFormat::Banner:
      d.instanceName = "banner-1";
      d.adUnit = "banner";
      band = kBannerRevenue;
      break;
  }
  // The amount is fixed now and travels in the copy of d, so a later reseed does not change an
  // impression already queued.
  d.revenue = std::uniform_real_distribution<double>(band.low, band.high)(revenueRandom_);
  Post([this, d] { onImpressionData.Notify(d); });
}

void MediationService::LoadBanner() {
  if (!Fills()) {
    engine::Log().info("mediation: no banner to load");
    return;
  }
  if (!bannerLoaded_) {
    bannerLoaded_ = true;
    // A banner loaded while hidden earns nothing yet; ShowBanner reports it once it becomes
    // visible.
    if (!bannerHidden_) PostImpression(AdFormat::Banner);
  }
  ApplyBanner();
}

void MediationService::ShowBanner() {
  const bool wasVisible = bannerVisible();
  bannerHidden_ = false;
  // Counts each change from unseen to visible: hide then show on a loaded banner is a second
  // impression, while showing a visible one, or one not loaded yet, adds none.
  if (bannerVisible() && !wasVisible) PostImpression(AdFormat::Banner);
  ApplyBanner();
}

void MediationService::HideBanner() {
  bannerHidden_ = true;
  ApplyBanner();
}

void MediationService::ApplyBanner() {
  if (presenter_) presenter_->SetBannerVisible(bannerVisible());
}

void MediationService::SetPresenter(AdPresenter* presenter) {
  presenter_ = presenter;
  // Brings a newly registered presenter up to date with a banner loaded or hidden before it came.
  ApplyBanner();
}

void MediationService::ClearPresenter(const AdPresenter* presenter) {
  // A presenter that has since been replaced must not unregister its successor.
  if (!presenter || presenter_.Get() != presenter) return;
  presenter_.Reset();
  AnswerForLostPresenter();
}

void MediationService::AnswerForLostPresenter() {
  // Stays set until an ending runs, so ClearPresenter and the next Pump may both queue an answer;
  // the second does nothing.
  if (presented_) {
    // The presenter owed the answer; if it has not queued one, this one stands in (a second
    // answer for the same show is ignored).
    const uint64_t id = showId_;
    if (showing_ == Showing::Interstitial)
      Post([this, id] { FinishInterstitial(id); });
    else if (showing_ == Showing::Rewarded)
      Post([this, id] { FinishRewarded(id, RewardedResult::Skipped); });
  }
}

void MediationService::Post(std::function<void()> work) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(work));
}

int MediationService::Pump() {
  if (presented_ && !presenter_) AnswerForLostPresenter();  // it went without a word
  std::deque<std::function<void()>> batch;
  {
    // Held for the swap alone: callbacks may call Post, and this mutex is not recursive, so
    // keeping it while they run would deadlock.
    std::lock_guard lock(queueMutex_);
    batch.swap(queue_);
  }
  int ran = 0;
  for (auto& work : batch) {
    engine::World::Guard("mediation callback", work);
    ++ran;
  }
  return ran;
}

void MediationService::InstallPump(engine::World& world) {
  world.AddOwnedSystem<MediationPump>({engine::FramePhase::Tweens});
}

void MediationService::Reset() {
  {
    std::lock_guard lock(queueMutex_);
    // Waiting work is dropped, not run: a start not yet pumped never happens, and an ad on screen
    // gets no answer from here.
    queue_.clear();
  }
  onInitialized.Clear();
  onImpressionData.Clear();
  interstitialClosed_ = nullptr;
  rewardedResult_ = nullptr;
  presenter_.Reset();
  mode_ = AdsMode::ReadyFinish;
  initialized_ = bannerLoaded_ = bannerHidden_ = presented_ = false;
  showing_ = Showing::None;
  showId_ = 0;
  // The member's initial seed, so a reset service draws the same revenues as a new one.
  revenueRandom_.seed(1);
}

}  // namespace platform
