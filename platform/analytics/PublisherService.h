#pragma once
// Stand-in for the publisher's analytics service: level started, completed and failed reports,
// and custom events carrying a level number and an optional parameter set. Each one goes to the
// event log and the debug log (AnalyticsLog). Its privacy settings view is only noted in the
// debug log: there is no policy page to show. Static, for the process; main thread.
#include <string>

#include "platform/analytics/AnalyticsParams.h"

namespace platform {

class PublisherService {
 public:
  PublisherService() = delete;

  static constexpr const char* kServiceName = "publisher";
  // The names the level reports carry in the event log.
  static constexpr const char* kLevelStarted = "level_started";
  static constexpr const char* kLevelCompleted = "level_completed";
  static constexpr const char* kLevelFailed = "level_failed";

  static void ReportLevelStarted(int level);
  static void ReportLevelCompleted(int level);
  static void ReportLevelFailed(int level);
  static void CustomEvent(const std::string& name, int level, const AnalyticsParams& params = {});

  static void ShowPrivacySettings();
  // How often the privacy view was asked for since start (for tests and the developer panel).
  static int privacyViewsShown();
};

}  // namespace platform
