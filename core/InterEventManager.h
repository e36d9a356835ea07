#pragma once
// The player actions after which an interstitial may be offered: twenty parameterless events,
// each named after its field and on no destroy list, so EventManager::Destroy never clears them.
// The interstitial listener subscribes to all of them while enabled. Static, for the process.
#include <span>

#include "core/GameAction.h"

// clang-format off
// X(name) in creation order.
#define QUILLMARK_INTER_EVENT_CATALOGUE(X) \
  X(OnUserBuyModule)                       \
  X(OnUserGrabModule)                      \
  X(OnUserDropModule)                      \
  X(OnUserMergeModule)                     \
  X(OnUserSwapModule)                      \
  X(OnUserSellModule)                      \
  X(OnUserOpenLootBox)                     \
  X(OnUserOpenVIPBox)                      \
  X(OnUserOpenPlanetShopPopUp)             \
  X(OnUserUnlockFacility)                  \
  X(OnUserUpgradeFacility)                 \
  X(OnUserOpenUpgradeShopPopUp)            \
  X(OnUserUpgradeBoosterModule)            \
  X(OnUserUpgradeFuelModule)               \
  X(OnUserUpgradeHeatShieldModule)         \
  X(OnUserUpgradeModuleBaseLevel)          \
  X(OnUserUpgradeIncome)                   \
  X(OnUserOpenRocketShopPopUp)             \
  X(OnUserBuyRocket)                       \
  X(OnUserChangedRocket)
// clang-format on

namespace Quillmark::Core {

class InterEventManager {
 public:
  InterEventManager() = delete;

#define QUILLMARK_DECLARE_INTER_EVENT(eventName) static GameAction<> eventName;
  QUILLMARK_INTER_EVENT_CATALOGUE(QUILLMARK_DECLARE_INTER_EVENT)
#undef QUILLMARK_DECLARE_INTER_EVENT

  static std::span<GameActionBase* const> All();
  // Test fixtures only: empties all twenty.
  static void ClearAllHandlers();
};

}  // namespace Quillmark::Core
