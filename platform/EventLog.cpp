/*
 * Keeps entries in a bounded queue and, once a folder is set, also appends each one to a file.
 * Memory comes first, so an unwritable file doesn't cost the entry its place there.
 */
#include "platform/EventLog.h"

#include <fstream>

#include "engine/Log.h"

namespace platform {

std::filesystem::path EventLog::file_;
std::deque<nlohmann::json> EventLog::recent_;
bool EventLog::warned_ = false;

void EventLog::SetFolder(const std::filesystem::path& folder) {
  file_ = folder.empty() ? std::filesystem::path() : folder / kFileName;
  // A new folder gets its own first warning.
  warned_ = false;
}

const std::filesystem::path& EventLog::file() { return file_; }

void EventLog::Append(const nlohmann::json& entry) {
  // The 513th entry pushes out the oldest.
  recent_.push_back(entry);
  while (recent_.size() > kKeptInMemory) recent_.pop_front();
  if (file_.empty()) return;
  // Opened per entry: the events are rare, and a line is complete on disk once Append returns.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << entry.dump() << '\n';
  if (!out) {
    if (!warned_) engine::Log().warn("event log: cannot write {}; entries stay in memory", file_.string());
    warned_ = true;
    return;
  }
  warned_ = false;
}

std::vector<nlohmann::json> EventLog::Recent() { return {recent_.begin(), recent_.end()}; }

// Counts only entries still in the queue, so at most 512, and only string fields: a missing or
// numeric field doesn't match.
int EventLog::Count(const std::string& field, const std::string& value) {
  int n = 0;
  for (const auto& e : recent_)
    if (auto it = e.find(field); it != e.end() && it->is_string() && it->get<std::string>() == value) ++n;
  return n;
}

void EventLog::Reset() {
  recent_.clear();
  file_.clear();
  warned_ = false;
}

}  // namespace platform
