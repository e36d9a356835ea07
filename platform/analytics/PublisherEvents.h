#pragma once
// The custom events of the publisher's analytics service stand-in: a name, a level number and
// an optional parameter set, each one a line of the event log and of the debug log
// (AnalyticsLog). The same service's level reports and privacy view are PublisherService; its
// remote configuration is RemoteConfig. Stateless; main thread.
#include <string>

#include "platform/analytics/AnalyticsParams.h"

namespace platform {

class PublisherEvents {
 public:
  PublisherEvents() = delete;

  static constexpr const char* kServiceName = "publisher";

  static void CustomEvent(const std::string& name, int level, const AnalyticsParams& params = {});
};

}  // namespace platform
