#pragma once
// Stand-in for the attribution service: a milestone is an event named by the token the service
// issued for it. Each one becomes a line of the event log ({"service": "attribution", "event":
// "milestone", "token": ...}) and of the debug log. Stateless; main thread only.
#include <string>

namespace platform {

class AttributionService {
 public:
  AttributionService() = delete;
  static void TrackEvent(const std::string& token);
};

}  // namespace platform
