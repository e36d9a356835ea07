/*
 * Feeds the metrics service with completed level milestones and with the ad impressions that the
 * mediation service reports. The first component to wake survives scene loads and later copies
 * remove themselves, so nothing is reported twice by parallel listeners. The level listener
 * follows enable and disable, whereas the impression listener lasts from Awake to OnDestroy.
 */
#include "services/ControllerAppMetrics.h"

#include <string>

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ads/MediationService.h"
#include "platform/analytics/MetricsService.h"

namespace Quillmark::Services {

namespace {

// Every impression is sent once under each name with the same parameters, so one impression makes
// eight events.
constexpr const char* kImpressionEvents[] = {
    "ad_impression",   "custom_ad_impression",   "ad_impression_1", "custom_ad_impression_1",
    "ad_impression_2", "custom_ad_impression_2", "ad_impression_3", "custom_ad_impression_3",
};

// Runs on the service's worker thread: it touches nothing of the game, only the service.
void DependenciesChecked(platform::DependencyStatus status) {
  // Comes before the status is looked at, so collection is switched on even when the check fails.
  platform::MetricsService::SetCollectionEnabled(true);
  if (status == platform::DependencyStatus::Available)
    platform::MetricsService::FetchDefaultApp();
  else
    engine::Log().error("metrics: could not resolve all dependencies: {}",
                        platform::MetricsService::StatusName(status));
}

}  // namespace

ControllerAppMetrics* ControllerAppMetrics::Instance() { return instance_.Get(); }

const std::vector<int>& ControllerAppMetrics::Milestones() {
  static const std::vector<int> milestones{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  return milestones;
}

void ControllerAppMetrics::Awake() {
  // For a surplus copy registered_ stays false, which keeps OnEnable from subscribing it and
  // OnDestroy from clearing the instance.
  if (instance_ && instance_.Get() != this) {
    gameObject()->SetActive(false);
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  registered_ = true;
  world().DontDestroyOnLoad(gameObject());
  // A plain function that holds no pointer to this component, so the check may finish after the
  // component is gone.
  platform::MetricsService::CheckDependencies(&DependenciesChecked);
  impressions_ =
      platform::NotifierSubscription(platform::MediationService::Instance().onImpressionData,
                                     [this](const platform::ImpressionData& d) { ImpressionDataReadyEvent(d); });
}

void ControllerAppMetrics::OnEnable() {
  // A copy on its way out never listens.
  if (!registered_) return;
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnGameSucceeded,
                     Core::Bind<&ControllerAppMetrics::OnGameSucceededHandler>(this));
}

void ControllerAppMetrics::OnDisable() { subscriptions_.Clear(); }

void ControllerAppMetrics::OnDestroy() {
  // The impression listener captures this, so it has to be removed before the component's memory
  // goes.
  impressions_.Reset();
  if (registered_ && instance_.Get() == this) instance_.Reset();
}

void ControllerAppMetrics::OnGameSucceededHandler() {
  SendAppMetricsCompletedEvent(Core::SaveManager::GetInt(Core::SaveManager::LiftOff, 0));
}

void ControllerAppMetrics::SendAppMetricsCompletedEvent(int level) {
  // Only exact matches send: 20 gives "levelcompleted20", while 25 or 110 gives nothing. The
  // fallback of 0 is not a milestone, so a save without a level sends nothing either.
  for (int m : Milestones())
    if (m == level) {
      platform::MetricsService::LogEvent("levelcompleted" + std::to_string(level));
      return;
    }
}

void ControllerAppMetrics::RewardedAdResultCallback(platform::RewardedResult result) {
  if (result == platform::RewardedResult::Finished) platform::MetricsService::LogEvent("watch_rewarded");
}

void ControllerAppMetrics::ImpressionDataReadyEvent(const platform::ImpressionData& impression) {
  // Keys keep the order in which they are assigned here, and captured records compare in that
  // order, so moving a line changes what a test sees.
  platform::AnalyticsParams params = platform::AnalyticsParams::object();
  params["ad_platform"] = platform::MediationService::kPlatformName;
  params["ad_source"] = impression.adNetwork;
  params["ad_unit_name"] = impression.instanceName;
  params["ad_format"] = impression.adUnit;
  params["value"] = impression.revenue;
  params["currency"] = "USD";
  for (const char* name : kImpressionEvents) platform::MetricsService::LogEvent(name, params);
}

}  // namespace Quillmark::Services
