/*
 * Keeps the latest wish and passes it to the handler, whichever of the two arrives first.
 */
#include "platform/ScreenSettings.h"

namespace platform {

void ScreenSettings::SetNeverSleep(bool on) {
  neverSleep_ = on;
  if (handler_) handler_(on);
}

void ScreenSettings::SetHandler(std::function<void(bool)> handler) {
  handler_ = std::move(handler);
  if (handler_) handler_(neverSleep_);
}

}  // namespace platform
