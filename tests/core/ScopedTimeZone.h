#pragma once
// Pins the process's local time zone for one test and puts the previous one back. The idle
// economy stores local dates, so tests that read them name their zone: a POSIX rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3" gives summer time without any zone files on the machine.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

inline constexpr const char* kSummerTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone = kSummerTimeZone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace testing_support
