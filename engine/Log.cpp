/*
 * Provides one shared logger and two scoped observers of it. Each observer adds its own sink to
 * the logger when constructed and removes it when destroyed, so it sees only what is logged in
 * between. One keeps the text of the lines, the other counts errors and keeps the first.
 */
#include "engine/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

namespace {
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is the message without the pattern's time and level, and only a view, so it is
    // copied.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

class ErrorCountSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // The sink's own lock guards the counts against a line logged from another thread.
  int Errors() {
    std::lock_guard<std::mutex> lock(mutex_);
    return errors;
  }
  std::string First() {
    std::lock_guard<std::mutex> lock(mutex_);
    return first;
  }

 protected:
  int errors = 0;
  std::string first;

  // base_sink calls this with `mutex_` already held; calling Errors() or First() from here would
  // lock it twice.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // `off` ranks above `critical` in spdlog's levels, so it has to be excluded by name.
    if (msg.level < spdlog::level::err || msg.level == spdlog::level::off) return;
    if (errors++ == 0) first.assign(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};
}  // namespace

// The static is built on the first call, and later calls return the same logger.
spdlog::logger& Log() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("game", sink);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

struct LogCapture::Impl {
  std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
  spdlog::level::level_enum previousLevel = spdlog::level::info;
};

LogCapture::LogCapture() : impl_(std::make_shared<Impl>()) {
  impl_->previousLevel = Log().level();
  // At the default info level the logger would drop debug lines before they reached a sink.
  Log().set_level(spdlog::level::debug);
  Log().sinks().push_back(impl_->sink);
}

LogCapture::~LogCapture() {
  auto& sinks = Log().sinks();
  // Removes by pointer, so other observers' sinks stay attached. Nested captures must end in
  // reverse order for the level to return to its starting value.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
  Log().set_level(impl_->previousLevel);
}

std::vector<std::string> LogCapture::Lines() const { return impl_->sink->lines; }

bool LogCapture::Contains(const std::string& fragment) const {
  for (auto& l : impl_->sink->lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

struct LogErrorCount::Impl {
  std::shared_ptr<ErrorCountSink> sink = std::make_shared<ErrorCountSink>();
};

// Unlike LogCapture, this leaves the logger's level as it is.
LogErrorCount::LogErrorCount() : impl_(std::make_shared<Impl>()) { Log().sinks().push_back(impl_->sink); }

LogErrorCount::~LogErrorCount() {
  auto& sinks = Log().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
}

int LogErrorCount::errors() const { return impl_->sink->Errors(); }
std::string LogErrorCount::first() const { return impl_->sink->First(); }

void LogCapture::Clear() { impl_->sink->lines.clear(); }

}  // namespace engine
