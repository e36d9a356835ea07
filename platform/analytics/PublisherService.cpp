/*
 * Level reports and custom events meet in Send, which builds the record under this service's name
 * and writes it through AnalyticsLog. The name check sits in CustomEvent alone, since the level
 * reports use fixed names.
 */
#include "platform/analytics/PublisherService.h"

#include <atomic>

#include "engine/Log.h"
#include "platform/analytics/AnalyticsLog.h"

namespace platform {

namespace {
std::atomic<int> privacyViews{0};

// Null, empty and non-object parameters are all stored as null, so two records without parameters
// compare equal however the caller expressed it.
void Send(const std::string& name, int level, const AnalyticsParams& params) {
  AnalyticsLog::Write(AnalyticsRecord{PublisherService::kServiceName, name, level,
                                      HasParams(params) ? params : AnalyticsParams()});
}
}  // namespace

void PublisherService::ReportLevelStarted(int level) { Send(kLevelStarted, level, {}); }
void PublisherService::ReportLevelCompleted(int level) { Send(kLevelCompleted, level, {}); }
void PublisherService::ReportLevelFailed(int level) { Send(kLevelFailed, level, {}); }

void PublisherService::CustomEvent(const std::string& name, int level, const AnalyticsParams& params) {
  if (name.empty()) {
    engine::Log().warn("publisher: a custom event without a name was dropped");
    return;
  }
  Send(name, level, params);
}

void PublisherService::ShowPrivacySettings() {
  ++privacyViews;
  engine::Log().info("publisher: privacy settings view requested");
}

int PublisherService::privacyViewsShown() { return privacyViews.load(); }

}  // namespace platform
