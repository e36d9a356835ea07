#include "platform/EventLog.h"

#include <fstream>
#include <mutex>

#include "engine/Log.h"

namespace platform {

namespace {

struct State {
  std::mutex mutex;
  std::ofstream out;
  std::filesystem::path path;
  bool warnedWriteFailure = false;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

bool EventLog::Open(const std::filesystem::path& file) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  if (s.out.is_open()) s.out.close();
  s.out.clear();
  s.out.open(file, std::ios::app | std::ios::binary);
  s.warnedWriteFailure = false;
  if (!s.out.is_open()) {
    s.path.clear();
    engine::Log().error("event log: cannot open {}; events are not written to disk", file.string());
    return false;
  }
  s.path = file;
  return true;
}

void EventLog::Close() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  if (s.out.is_open()) s.out.close();
  s.path.clear();
}

bool EventLog::IsOpen() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.out.is_open();
}

std::filesystem::path EventLog::Path() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.path;
}

// Dumped before locking; text that is not valid UTF-8 is replaced, never thrown.
bool EventLog::Append(const nlohmann::json& entry) {
  return AppendLine(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool EventLog::Append(const nlohmann::ordered_json& entry) {
  return AppendLine(entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool EventLog::AppendLine(const std::string& line) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  if (!s.out.is_open()) return false;
  s.out << line << '\n';
  s.out.flush();
  if (!s.out) {
    if (!s.warnedWriteFailure) engine::Log().error("event log: writing {} failed", s.path.string());
    s.warnedWriteFailure = true;
    s.out.clear();
    return false;
  }
  return true;
}

}  // namespace platform
