#pragma once
// Stand-in for the second analytics service, which takes the level milestones, the finished
// rewarded videos and the revenue of every ad impression: named events with an optional
// parameter set and no level field, each written to the event log and the debug log. Like the
// real client it wants a dependency check at start-up, answered on a worker thread; the
// continuation given to it runs on that thread and may only use this class's thread-safe calls.
// Static, for the process.
#include <functional>
#include <string>

#include "platform/analytics/AnalyticsParams.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class MetricsService {
 public:
  MetricsService() = delete;

  static constexpr const char* kServiceName = "metrics";

  // Main thread.
  static void LogEvent(const std::string& name, const AnalyticsParams& params = {});

  // Starts the check on a worker thread; `continuation` receives its status there. A check
  // still running is waited for first, so at most one worker exists.
  static void CheckDependencies(std::function<void(DependencyStatus)> continuation);
  // Blocks until the running check (if any) and its continuation are done (tests, shutdown).
  static void WaitForDependencyCheck();
  // What the next check reports (tests; Available by default).
  static void SetSimulatedStatus(DependencyStatus status);
  static const char* StatusName(DependencyStatus status);

  // Thread-safe: the continuation's part.
  static void SetCollectionEnabled(bool enabled);
  static bool collectionEnabled();
  // The service's default app handle; the stand-in only notes that it was asked for.
  static std::string FetchDefaultApp();
  static bool defaultAppFetched();

  // Back to the start-up state (test fixtures): waits for a running check first.
  static void Reset();
};

}  // namespace platform
