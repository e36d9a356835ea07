/*
 * Passes a milestone's token to the debug log, then to EventLog, which deals with write failures
 * itself.
 */
#include "platform/AttributionService.h"

#include "engine/Log.h"
#include "platform/EventLog.h"

namespace platform {

void AttributionService::TrackEvent(const std::string& token) {
  engine::Log().info("attribution: milestone {}", token);
  EventLog::Append({{"service", "attribution"}, {"event", "milestone"}, {"token", token}});
}

}  // namespace platform
