/*
 * Turns one record into a JSON line for the event log, a text line for the debug log and a copy
 * for the live captures, in that order.
 */
#include "platform/analytics/AnalyticsLog.h"

#include "engine/Log.h"
#include "platform/EventLog.h"
#include "platform/analytics/AnalyticsCapture.h"

namespace platform {

nlohmann::ordered_json AnalyticsRecord::ToJson() const {
  nlohmann::ordered_json j;
  j["service"] = service;
  j["event"] = name;
  if (level) j["level"] = *level;
  if (HasParams(params)) j["params"] = params;
  return j;
}

void AnalyticsLog::Write(const AnalyticsRecord& record) {
  // The event log keeps keys in name order; the capture keeps the parameters as sent.
  EventLog::Append(nlohmann::json(record.ToJson()));
  // The separating space belongs to this string, so a record without parameters leaves no trailing
  // blank: "x" at level 3 ends in "x level=3".
  const std::string params = HasParams(record.params) ? " " + record.params.dump() : std::string();
  if (record.level)
    engine::Log().info("analytics [{}] {} level={}{}", record.service, record.name, *record.level, params);
  else
    engine::Log().info("analytics [{}] {}{}", record.service, record.name, params);
  AnalyticsCapture::Deliver(record);
}

}  // namespace platform
