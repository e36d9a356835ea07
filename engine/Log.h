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

}  // namespace engine
