/*
 * Turns each call into two records, an info line in the debug log and an entry appended to the
 * event log; the three level reports share one helper and differ only in the event name they pass.
 */
#include "platform/PublisherService.h"

#include <string>

#include "engine/Log.h"
#include "platform/EventLog.h"

namespace platform {

namespace {
void Level(const char* event, int level) {
  engine::Log().info("publisher: {} {}", event, level);
  EventLog::Append({{"service", "publisher"}, {"event", event}, {"level", level}});
}
}  // namespace

void PublisherService::ReportLevelStarted(int level) { Level("level_started", level); }
void PublisherService::ReportLevelCompleted(int level) { Level("level_completed", level); }
void PublisherService::ReportLevelFailed(int level) { Level("level_failed", level); }

void PublisherService::ShowPrivacySettings() {
  engine::Log().info("publisher: privacy settings view");
  EventLog::Append({{"service", "publisher"}, {"event", "privacy_settings"}});
}

}  // namespace platform
