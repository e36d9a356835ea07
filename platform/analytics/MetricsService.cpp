/*
 * Keeps at most one worker thread, which passes a status to the caller's continuation, and a few
 * atomics that the continuation and the main thread can both use. Events do not go through the
 * worker: LogEvent writes them on the calling thread.
 */
#include "platform/analytics/MetricsService.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "platform/analytics/AnalyticsLog.h"

namespace platform {

namespace {

struct Worker {
  std::mutex mutex;
  std::thread thread;
  // Destroying a std::thread that is still joinable terminates the process, so process exit waits
  // for the last check here.
  ~Worker() {
    if (thread.joinable()) thread.join();
  }
  void Join() {
    std::lock_guard lock(mutex);
    if (thread.joinable()) thread.join();
  }
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

std::atomic<DependencyStatus> simulatedStatus{DependencyStatus::Available};
std::atomic<bool> collection{false};
std::atomic<bool> appFetched{false};

}  // namespace

void MetricsService::LogEvent(const std::string& name, const AnalyticsParams& params) {
  if (name.empty()) {
    engine::Log().warn("metrics: an event without a name was dropped");
    return;
  }
  AnalyticsLog::Write(
      AnalyticsRecord{kServiceName, name, std::nullopt, HasParams(params) ? params : AnalyticsParams()});
}

void MetricsService::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  Worker& w = TheWorker();
  std::lock_guard lock(w.mutex);
  // Assigning over a joinable thread would also terminate. The lock is held during this join, so a
  // continuation must not start, await or reset a check itself: it would wait for its own thread.
  if (w.thread.joinable()) w.thread.join();
  // Read on the calling thread, so a later SetSimulatedStatus changes the next check, not this
  // one.
  const DependencyStatus status = simulatedStatus.load();
  w.thread = std::thread([status, fn = std::move(continuation)] {
    if (fn) fn(status);
  });
}

void MetricsService::WaitForDependencyCheck() { TheWorker().Join(); }

void MetricsService::SetSimulatedStatus(DependencyStatus status) { simulatedStatus = status; }

const char* MetricsService::StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

void MetricsService::SetCollectionEnabled(bool enabled) { collection = enabled; }
bool MetricsService::collectionEnabled() { return collection.load(); }

std::string MetricsService::FetchDefaultApp() {
  appFetched = true;
  return "rocket-merge";
}
bool MetricsService::defaultAppFetched() { return appFetched.load(); }

void MetricsService::Reset() {
  // Comes first because a continuation still running could set the flags again after they were
  // cleared.
  WaitForDependencyCheck();
  simulatedStatus = DependencyStatus::Available;
  collection = false;
  appFetched = false;
}

}  // namespace platform
