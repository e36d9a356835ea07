#pragma once
// Turns the player actions after which an interstitial may follow (the twenty events of
// InterEventManager) into interstitial requests to AdsManager, while a remote switch allows it.
// Whether an ad really shows is AdsManager's call. A scene component: subscribed to all twenty
// from enabling to disabling; it keeps no state between requests.
#include <functional>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "platform/analytics/AnalyticsParams.h"

namespace Quillmark::Core {
class RemoteBoolSO;
}

namespace Quillmark::Services {

class InterEventListener : public engine::Component {
 public:
  // The switch, asked at every request; set by the scene builder.
  const Core::RemoteBoolSO* remoteIsInterDependOnAction = nullptr;
  // The parameter set of the claim screen shown last (the claim arc's active set), read at each
  // request; empty until the first end screen of the run. Set by the scene builder.
  std::function<platform::AnalyticsParams()> activePanelParams;

  // The whole reaction to any of the twenty events.
  void TryShowInter();

  void OnUserBuyModuleHandler();
  void OnUserGrabModuleHandler();
  void OnUserDropModuleHandler();
  void OnUserMergeModuleHandler();
  void OnUserSwapModuleHandler();
  void OnUserSellModuleHandler();
  void OnUserOpenLootBoxHandler();
  void OnUserOpenVIPBoxHandler();
  void OnUserOpenPlanetShopPopUpHandler();
  void OnUserUnlockFacilityHandler();
  void OnUserUpgradeFacilityHandler();
  void OnUserOpenUpgradeShopPopUpHandler();
  void OnUserUpgradeBoosterModuleHandler();
  void OnUserUpgradeFuelModuleHandler();
  void OnUserUpgradeHeatShieldModuleHandler();
  void OnUserUpgradeModuleBaseLevelHandler();
  void OnUserUpgradeIncomeHandler();
  void OnUserOpenRocketShopPopUpHandler();
  void OnUserBuyRocketHandler();
  void OnUserChangedRocketHandler();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Services
