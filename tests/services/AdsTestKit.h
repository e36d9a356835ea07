#pragma once
// A game with the ads policy and analytics around it: a fresh mediation stand-in answering
// "finish" (tests change the mode), the level index at 3, the remote values as shipped unless a
// test sets them, a QuillAnalytics instance, and a capture of every analytics event.
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/IntValue.h"
#include "core/RemoteVariableSO.h"
#include "platform/EventLog.h"
#include "platform/ads/MediationService.h"
#include "platform/analytics/AnalyticsCapture.h"
#include "platform/analytics/MetricsService.h"
#include "services/AdsManager.h"
#include "services/QuillAnalytics.h"

namespace adstest {

using Strings = std::vector<std::string>;

inline platform::AnalyticsParams Source(const std::string& name) {
  return Quillmark::Services::QuillAnalytics::ButtonsParams::Source(name);
}

// A publisher event as it should reach the service.
inline platform::AnalyticsRecord Publisher(const std::string& name, int level, platform::AnalyticsParams params = {}) {
  return {"publisher", name, level, std::move(params)};
}
inline platform::AnalyticsRecord Metrics(const std::string& name, platform::AnalyticsParams params = {}) {
  return {"metrics", name, std::nullopt, std::move(params)};
}

// Hears AdsManager's static callbacks for as long as it lives, the way the audio and the no-ads
// popup do, and notes each one in `heard` (with what had been sent by then, when asked).
class AdCallbackProbe {
 public:
  explicit AdCallbackProbe(const platform::AnalyticsCapture* sentSoFar = nullptr) : sent_(sentSoFar) {
    using Quillmark::Services::AdsManager;
    AdsManager::OnAnyAdVideoStarted.Add({this, &AdCallbackProbe::Started});
    AdsManager::OnAnyAdVideoStopped.Add({this, &AdCallbackProbe::Stopped});
    AdsManager::OnFirstInterstitialFinished.Add({this, &AdCallbackProbe::FirstInterstitial});
  }
  ~AdCallbackProbe() {
    using Quillmark::Services::AdsManager;
    AdsManager::OnAnyAdVideoStarted.Remove({this, &AdCallbackProbe::Started});
    AdsManager::OnAnyAdVideoStopped.Remove({this, &AdCallbackProbe::Stopped});
    AdsManager::OnFirstInterstitialFinished.Remove({this, &AdCallbackProbe::FirstInterstitial});
  }
  AdCallbackProbe(const AdCallbackProbe&) = delete;
  AdCallbackProbe& operator=(const AdCallbackProbe&) = delete;

  Strings heard;
  bool silent = false;  // between started and stopped, as the audio keeps it

 private:
  void Note(const std::string& what) {
    heard.push_back(sent_ ? what + " after " + std::to_string(sent_->Records().size()) : what);
  }
  void Started() {
    silent = true;
    Note("started");
  }
  void Stopped() {
    silent = false;
    Note("stopped");
  }
  void FirstInterstitial() { Note("first interstitial"); }
  const platform::AnalyticsCapture* sent_;
};

class AdsFixture : public GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  AdsFixture() {
    platform::MediationService::InstallPump(world);
    service().Configure(platform::AdsMode::Finish, 1);

    levelIndex.name = "levelIndex";
    levelIndex.SetAuthoredValue(3);
    auto* analyticsObject = world.CreateObject("Analytics");
    analytics = analyticsObject->AddComponent<Quillmark::Services::QuillAnalytics>();
    analytics->levelIndex = &levelIndex;

    Remote(rewardedResetsInterTimer, "rewarded_resets_inter_timer", true);
    Remote(persistentInterTimer, "persistent_inter_timer", true);
    Remote(gameSpeedAffectsInterTimer, "game_speed_affects_inter_timer", false);
    Remote(interDependOnAction, "inter_depend_on_action", true);
    interTimer.name = "remoteInterTimer";
    interTimer.remoteKey = "inter_timer";
    interTimer.defaultValue = 30.0f;
    interStartLevel.name = "remoteInterStartLevel";
    interStartLevel.remoteKey = "inter_start_level";
    interStartLevel.defaultValue = 1;
  }

  platform::MediationService& service() { return platform::MediationService::Instance(); }

  // An AdsManager wired like the level scene wires it, started (its service is up) unless told.
  Quillmark::Services::AdsManager* MakeAds(bool letServiceStart = true) {
    auto* go = world.CreateObject("AdsManager");
    go->SetActive(false);
    auto* ads = go->AddComponent<Quillmark::Services::AdsManager>();
    ads->settings.androidAppKey = "test-app-key";
    ads->remoteIsRewardedResetsInterTimer = &rewardedResetsInterTimer;
    ads->remoteInterTimer = &interTimer;
    ads->remotePersistentInterTimer = &persistentInterTimer;
    ads->remoteGameSpeedAffectsInterTimer = &gameSpeedAffectsInterTimer;
    ads->remoteInterStartLevel = &interStartLevel;
    go->SetActive(true);
    if (letServiceStart) Frame();
    return ads;
  }

  // One frame of 1/30 s real time (and game time at the current time scale).
  void Frame() {
    clock->Advance(kFrame);
    world.Tick(kFrame);
  }
  void Seconds(double s) {
    const int frames = static_cast<int>(s / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }

  std::vector<platform::AnalyticsRecord> Sent() const { return capture.Records(); }
  Strings SentNames() const { return capture.Names(); }

  Quillmark::Core::IntValue levelIndex;
  Quillmark::Services::QuillAnalytics* analytics = nullptr;
  Quillmark::Core::RemoteBoolSO rewardedResetsInterTimer, persistentInterTimer, gameSpeedAffectsInterTimer,
      interDependOnAction;
  Quillmark::Core::RemoteFloatSO interTimer;
  Quillmark::Core::RemoteIntegerSO interStartLevel;
  platform::AnalyticsCapture capture;

 private:
  static void Remote(Quillmark::Core::RemoteBoolSO& value, const char* key, bool shipped) {
    value.name = key;
    value.remoteKey = key;
    value.defaultValue = shipped;
  }
};

}  // namespace adstest
