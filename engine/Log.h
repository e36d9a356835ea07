#pragma once
// The debug log: spdlog behind one named logger. LogCapture collects lines in tests.
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {

spdlog::logger& Log();

// While alive, copies every log line (formatted message only) into `lines`.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> Lines() const;
  bool Contains(const std::string& fragment) const;
  void Clear();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// While alive, counts the lines logged at error level or above and keeps the first of them, so a
// long unattended run (the soak driver) can fail on any error without keeping every line. The
// logger's level is left as it is: errors always pass it.
class LogErrorCount {
 public:
  LogErrorCount();
  ~LogErrorCount();
  LogErrorCount(const LogErrorCount&) = delete;
  LogErrorCount& operator=(const LogErrorCount&) = delete;
  int errors() const;
  std::string first() const;  // empty while there is none

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
