/*
 * Decides whether an ad may show, hands it to the adaptor, and turns the answer into analytics
 * events, the caller's callback and the started and stopped notifications. Awake builds the
 * adaptor and starts the ticker that counts the cooldown. The flags and the cooldown live in the
 * save store and so pass from one manager to the next, while the adaptor and the count of ads in
 * flight belong to one instance. Each AdStarted needs one AdStopped, from the ad's answer or from
 * OnDestroy.
 */
#include "services/AdsManager.h"

#include <string>

#include "core/EventManager.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "core/WarnOnce.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "platform/analytics/MetricsService.h"
#include "services/QuillAnalytics.h"

namespace Quillmark::Services {

using Core::SaveManager;
using Events = QuillAnalytics::Events;

Core::Action AdsManager::OnFirstInterstitialFinished;

namespace {

// An unwired remote value is a scene-building slip: say so once and play with the shipped default
// (the same as assets/remote-values.json).
template <class Remote, class T>
T Read(const Remote* remote, T shippedDefault, const char* role) {
  if (remote) return remote->value();
  if (Core::WarnOnce::First(std::string("AdsManager: ") + role))
    engine::Log().error("AdsManager: no remote value wired for {}; using {}", role, shippedDefault);
  return shippedDefault;
}

}  // namespace

AdsManager* AdsManager::instance() { return instance_.Get(); }

bool AdsManager::IsNoAds() { return SaveManager::GetBool(SaveManager::isNoAds, false); }
void AdsManager::SetIsNoAds(bool value) { SaveManager::SetBool(SaveManager::isNoAds, value); }
bool AdsManager::IsSubscribed() { return SaveManager::GetBool(SaveManager::isSubscribed, false); }
void AdsManager::SetIsSubscribed(bool value) { SaveManager::SetBool(SaveManager::isSubscribed, value); }
bool AdsManager::IsFirstInterstitialShown() { return SaveManager::GetBool(SaveManager::first_inter, false); }
void AdsManager::SetIsFirstInterstitialShown(bool value) { SaveManager::SetBool(SaveManager::first_inter, value); }

int AdsManager::timer() const { return SaveManager::GetInt(SaveManager::interTimer, 0); }
void AdsManager::SetTimer(int seconds) { SaveManager::SetInt(SaveManager::interTimer, seconds); }

bool AdsManager::IsInterstitalCooldownFinished() const {
  // Equality is enough: with a cooldown of 30, a timer of 29 refuses and 30 passes.
  return Read(remoteInterTimer, 30.0f, "the interstitial cooldown") <= static_cast<float>(timer());
}

void AdsManager::ResetInterstitialCooldown() { SetTimer(0); }

void AdsManager::Awake() {
  instance_ = this;
  adaptor_ = std::make_unique<MediationAdsAdaptor>(settings);
  // The count is stored, so it would otherwise carry on from the previous manager. With the switch
  // off, each manager starts from zero.
  if (!Read(remotePersistentInterTimer, true, "the persistent cooldown switch")) SetTimer(0);
  StartRoutine(Ticker());
}

void AdsManager::OnEnable() {
  // Cleared first so that enabling again cannot leave the handler registered twice.
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnGameStarted, Core::Bind<&AdsManager::OnGameStartedHandler>(this));
}

void AdsManager::OnDisable() { subscriptions_.Clear(); }

void AdsManager::OnDestroy() {
  // Answers for this manager die with its adaptor; an ad still on screen must not leave the
  // sound muted for good.
  while (adsInFlight_ > 0) AdStopped();
  adaptor_.reset();
  // A newer manager may already have made itself the instance in its Awake; it must not be cleared
  // by the older one going away.
  if (instance_.Get() == this) instance_.Reset();
}

engine::Routine AdsManager::Ticker() {
  // Read once before the loop, so a changed remote value takes effect with the next manager.
  const bool gameTime = Read(remoteGameSpeedAffectsInterTimer, false, "the game-time ticker switch");
  while (true) {
    if (gameTime)
      co_await engine::WaitForSeconds{1.0f};
    else
      co_await engine::WaitForSecondsRealtime{1.0f};
    // The stored value is read afresh on each tick, so a reset made between ticks holds and
    // counting resumes from zero.
    SetTimer(timer() + 1);
  }
}

void AdsManager::OnGameStartedHandler() {
  if (IsNoAds()) HideBanner();
}

// A start level of -1, also the fallback, selects the planet test: any stored currentPlanet but 0
// passes. Other values are compared with lift_off_success, which counts as 1 when not stored: a
// start level of 3 refuses at 2 and passes at 3.
bool AdsManager::PassesLevelGate() const {
  const int startLevel = Read(remoteInterStartLevel, -1, "the interstitial start level");
  if (startLevel == -1) return SaveManager::GetInt(SaveManager::currentPlanet, 0) != 0;
  return SaveManager::GetInt(SaveManager::lift_off_success, 1) >= startLevel;
}

void AdsManager::AdStarted() {
  ++adsInFlight_;
  OnAnyAdVideoStarted.Invoke();
}

void AdsManager::AdStopped() {
  // Lowered before the listeners run, so they no longer see this ad in flight. That also lets the
  // loop in OnDestroy end.
  if (adsInFlight_ > 0) --adsInFlight_;
  OnAnyAdVideoStopped.Invoke();
}

bool AdsManager::TryShowInterstitial(std::function<void()> onClosed, const platform::AnalyticsParams& eventParams) {
  // An ad-free player leaves here before any event is sent, and the cooldown is not touched.
  if (IsNoAds()) {
    if (onClosed) onClosed();
    return true;
  }
  if (!PassesLevelGate()) return false;
  QuillAnalytics::SendEvent(Events::InterTapped, eventParams);
  // InterTapped has gone out by now, so a refusal by cooldown or readiness is still recorded as a
  // tap, while one by the level gate sends nothing.
  if (!IsInterstitalCooldownFinished() || !adaptor_ || !adaptor_->IsInterstitialReady()) return false;

  QuillAnalytics::SendEvent(Events::InterStarted, eventParams);
  // Counted before the show call, so that even an answer arriving during that call finds its start
  // already made.
  AdStarted();
  // The adaptor drops this answer if the manager is gone by then.
  adaptor_->ShowInterstitial([this, onClosed = std::move(onClosed), eventParams] {
    QuillAnalytics::SendEvent(Events::InterSuccessful, eventParams);
    if (onClosed) onClosed();
    ResetInterstitialCooldown();
    AdStopped();
    if (!IsFirstInterstitialShown()) {
      // Stored before the listeners run, so whatever they trigger already finds the flag set.
      // AdStopped has been called by then, so the offer opens after the ad has ended for the
      // audio.
      SetIsFirstInterstitialShown(true);
      OnFirstInterstitialFinished.Invoke();
    }
  });
  return true;
}

bool AdsManager::TryShowRewarded(std::function<void()> onFinished, std::function<void()> onSkipped,
                                 std::function<void()> onFailed, const platform::AnalyticsParams& eventParams) {
  // Neither the ad-free flag, the level gate nor the cooldown is consulted here. The tap is
  // recorded before the readiness test, so taps that find no video count too.
  QuillAnalytics::SendEvent(Events::RewardedTapped, eventParams);
  if (!adaptor_ || !adaptor_->IsRewardedReady()) return false;

  QuillAnalytics::SendEvent(Events::RewardedStarted, eventParams);
  AdStarted();
  adaptor_->ShowRewarded(
      [this, onFinished = std::move(onFinished), eventParams] {
        QuillAnalytics::SendEvent(Events::RewardedSuccessful, eventParams);
        platform::MetricsService::LogEvent("watch_rewarded");
        // The cooldown is reset before the reward is paid: a free upgrade's reward raises an
        // interstitial trigger, which must see the fresh cooldown, not the one from before the
        // video, or an interstitial would follow straight after the rewarded video.
        if (Read(remoteIsRewardedResetsInterTimer, true, "the rewarded-resets-cooldown switch"))
          ResetInterstitialCooldown();
        if (onFinished) onFinished();
        // As in the other two answers, the stop comes after the caller's callback, so the sound is
        // still muted while the reward is paid.
        AdStopped();
      },
      [this, onSkipped = std::move(onSkipped), eventParams] {
        QuillAnalytics::SendEvent(Events::RewardedSkipped, eventParams);
        if (onSkipped) onSkipped();
        AdStopped();
      },
      [this, onFailed = std::move(onFailed), eventParams] {
        QuillAnalytics::SendEvent(Events::RewardedFailed, eventParams);
        if (onFailed) onFailed();
        AdStopped();
      });
  return true;
}

void AdsManager::HideBanner() {
  if (adaptor_) adaptor_->HideBanner();
  if (bannerCanvas) bannerCanvas->SetEnabled(false);
}

void AdsManager::ShowBanner() {
  if (adaptor_) adaptor_->ShowBanner();
}

// The same readiness test as in TryShowRewarded, without sending a tap event; false once the
// adaptor is gone.
bool AdsManager::CheckAdsRewardedDownload() const { return adaptor_ && adaptor_->IsRewardedReady(); }

engine::RoutineHandle AdsManager::Delay(float seconds, std::function<void()> callback) {
  return StartRoutine(DelayRoutine(seconds, std::move(callback)));
}

engine::Routine AdsManager::DelayRoutine(float seconds, std::function<void()> callback) {
  // Real time, so the delay also runs out while game time is slowed or stopped.
  co_await engine::WaitForSecondsRealtime{seconds};
  if (callback) callback();
}

}  // namespace Quillmark::Services
