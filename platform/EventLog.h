#pragma once
// The event log of the outside-service stand-ins: one JSON object per line in event-log.jsonl in
// the save folder, appended as things happen (attribution milestones, the publisher's level
// reports, analytics and ad events). The app points it at the save folder at start; until then
// (tests, --check-data) entries are only kept in memory. The last entries of this run stay in
// memory too, for the developer panel, script probes and tests. Process-wide; main thread only.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class EventLog {
 public:
  static constexpr const char* kFileName = "event-log.jsonl";
  static constexpr size_t kKeptInMemory = 512;

  // Appends to `folder`/event-log.jsonl from now on; an empty path writes nothing to disk.
  static void SetFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& file();

  // Writes the entry as one line. A file that cannot be written is logged (once until it works
  // again) and the entry is kept in memory all the same: a service report never stops the game.
  static void Append(const nlohmann::json& entry);

  // This run's entries, oldest first (at most kKeptInMemory).
  static std::vector<nlohmann::json> Recent();
  // How many entries of this run had `field` equal to `value` (e.g. "service", "attribution").
  static int Count(const std::string& field, const std::string& value);
  // Tests: forget this run's entries and stop writing to disk.
  static void Reset();

 private:
  static std::filesystem::path file_;
  static std::deque<nlohmann::json> recent_;
  static bool warned_;
};

}  // namespace platform
