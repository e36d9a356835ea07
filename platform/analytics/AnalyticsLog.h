#pragma once
// Where the analytics stand-ins deliver: every event becomes one JSON line in the save folder's
// event log and one line in the debug log, and is handed to any live AnalyticsCapture (tests).
// Stateless apart from the captures; main thread (the event log is).
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsParams.h"

namespace platform {

// One event as a service received it.
struct AnalyticsRecord {
  std::string service;       // "publisher" or "metrics"
  std::string name;          // the event name exactly as sent
  std::optional<int> level;  // the level-number field, for services that have one
  AnalyticsParams params;    // none when not HasParams

  // {"service": ..., "event": ..., "level": ..., "params": {...}}; level and params only when set.
  nlohmann::ordered_json ToJson() const;
  friend bool operator==(const AnalyticsRecord&, const AnalyticsRecord&) = default;
};

class AnalyticsLog {
 public:
  AnalyticsLog() = delete;
  static void Write(const AnalyticsRecord& record);
};

}  // namespace platform
