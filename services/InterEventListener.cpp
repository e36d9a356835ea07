/*
 * Each player action takes the same path: its generated handler calls TryShowInter, which checks
 * the switch, finds the AdsManager and passes on the claim screen's parameters.
 */
#include "services/InterEventListener.h"

#include "core/InterEventManager.h"
#include "core/RemoteVariableSO.h"
#include "core/WarnOnce.h"
#include "engine/Log.h"
#include "services/AdsManager.h"

namespace Quillmark::Services {

using Core::InterEventManager;

// The catalogue is expanded twice, here for the handler bodies and in OnEnable for the
// subscriptions, so an event added to it also needs its handler declared in the class.
#define QUILLMARK_INTER_HANDLER(eventName) \
  void InterEventListener::eventName##Handler() { TryShowInter(); }
QUILLMARK_INTER_EVENT_CATALOGUE(QUILLMARK_INTER_HANDLER)
#undef QUILLMARK_INTER_HANDLER

void InterEventListener::TryShowInter() {
  if (!remoteIsInterDependOnAction) {
    if (Core::WarnOnce::First("InterEventListener: no switch"))
      engine::Log().error("InterEventListener: no switch wired; player actions request no interstitials");
    return;
  }
  if (!remoteIsInterDependOnAction->value()) return;
  AdsManager* ads = AdsManager::instance();
  if (!ads) {
    engine::Log().warn("InterEventListener: no AdsManager in the scene; the request is dropped");
    return;
  }
  const platform::AnalyticsParams params = activePanelParams ? activePanelParams() : platform::AnalyticsParams();
  ads->TryShowInterstitial(nullptr, params);
}

// In the order of InterEventManager's catalogue.
void InterEventListener::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing twice, which would make one action
  // request two interstitials.
  subscriptions_.Clear();
#define QUILLMARK_INTER_SUBSCRIBE(eventName) \
  subscriptions_.Add(InterEventManager::eventName, Core::Bind<&InterEventListener::eventName##Handler>(this));
  QUILLMARK_INTER_EVENT_CATALOGUE(QUILLMARK_INTER_SUBSCRIBE)
#undef QUILLMARK_INTER_SUBSCRIBE
}

void InterEventListener::OnDisable() { subscriptions_.Clear(); }

}  // namespace Quillmark::Services
