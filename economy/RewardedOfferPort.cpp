/*
 * Forwards each offer to one installed function, or refuses it when there is none.
 */
#include "economy/RewardedOfferPort.h"

#include <utility>

#include "core/WarnOnce.h"
#include "engine/Log.h"

namespace Quillmark::Economy {

namespace {
RewardedOfferPort::TapFunction installed = nullptr;
}  // namespace

void RewardedOfferPort::Install(TapFunction tap) { installed = tap; }

bool RewardedOfferPort::Installed() { return installed != nullptr; }

bool RewardedOfferPort::Tap(std::function<void()> grant, RewardedSource source) {
  if (!installed) {
    if (Core::WarnOnce::First("economy: rewarded offer port"))
      engine::Log().error("rewarded offer: start-up installed no offer rule; the button offers nothing");
    // The grant is dropped without being run.
    return false;
  }
  // From here the installed rule owns the grant and decides whether and when it runs.
  return installed(std::move(grant), source);
}

}  // namespace Quillmark::Economy
