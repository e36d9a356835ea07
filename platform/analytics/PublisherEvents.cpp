/*
 * Drops an event with an empty name and writes any other through AnalyticsLog, storing null when
 * the parameters are empty or not an object.
 */
#include "platform/analytics/PublisherEvents.h"

#include "engine/Log.h"
#include "platform/analytics/AnalyticsLog.h"

namespace platform {

void PublisherEvents::CustomEvent(const std::string& name, int level, const AnalyticsParams& params) {
  if (name.empty()) {
    engine::Log().warn("publisher: a custom event without a name was dropped");
    return;
  }
  AnalyticsLog::Write(AnalyticsRecord{kServiceName, name, level, HasParams(params) ? params : AnalyticsParams()});
}

}  // namespace platform
