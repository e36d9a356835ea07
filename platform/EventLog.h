#pragma once
// The save folder's event log: one JSON object a line, appended as analytics and attribution
// events go out, so a run can be read back afterwards (tests, support). One log for the process,
// opened by the app at start-up and closed at exit; with none open, appends are dropped. Lines
// are flushed as they are written, so a crash loses nothing already sent. Any thread.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class EventLog {
 public:
  EventLog() = delete;

  static constexpr const char* kFileName = "events.jsonl";

  // Appends to `file` (created when absent). False, with a log line, when it cannot be opened;
  // the game goes on without an event log.
  static bool Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOpen();
  static std::filesystem::path Path();

  // One compact line. False when no log is open or the write failed.
  static bool Append(const nlohmann::json& entry);
  // The same, keeping the entry's key order on the line.
  static bool Append(const nlohmann::ordered_json& entry);

 private:
  static bool AppendLine(const std::string& line);
};

}  // namespace platform
