#pragma once
// While alive, keeps a copy of every analytics event any stand-in service sends, in order, so a
// test can compare what went out. Several captures may be alive at once; each sees everything
// sent during its own life. Owned by the test.
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsLog.h"

namespace platform {

class AnalyticsCapture {
 public:
  AnalyticsCapture();
  ~AnalyticsCapture();
  AnalyticsCapture(const AnalyticsCapture&) = delete;
  AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

  std::vector<AnalyticsRecord> Records() const;
  // Just the event names, in order.
  std::vector<std::string> Names() const;
  void Clear();

  // Called by AnalyticsLog for every event.
  static void Deliver(const AnalyticsRecord& record);

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
