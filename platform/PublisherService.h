#pragma once
// Stand-in for the publisher's analytics service, the part the level flow talks to: level
// started, completed and failed with the level number, and the privacy settings view. Each
// report becomes a line of the event log ({"service": "publisher", "event": "level_started",
// "level": 3}) and of the debug log. The remote configuration half of the same service is
// platform/RemoteConfig. Stateless; main thread only.
namespace platform {

class PublisherService {
 public:
  PublisherService() = delete;

  static void ReportLevelStarted(int level);
  static void ReportLevelCompleted(int level);
  static void ReportLevelFailed(int level);
  // The service's own privacy settings screen; the stand-in only records that it was asked for.
  static void ShowPrivacySettings();
};

}  // namespace platform
