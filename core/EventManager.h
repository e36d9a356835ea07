#pragma once
// The game's static event bus: every named event through which the components talk, created
// together (in the order below) before main runs, each named after its field, and alive for the
// whole process. Components subscribe when enabled and unsubscribe when disabled; GameManager's
// destruction calls Destroy, which clears every bound event. The nine name-only events (the idle
// economy's, the claim step's and three module events) are on no destroy list and keep their
// handlers through Destroy.
//
// Subscribe only from component callbacks or later, never from another static initializer: the
// events are ordinary globals of EventManager.cpp.
#include <cstdint>
#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/EventPayloads.h"
#include "core/GameAction.h"
#include "core/Vector3EventDelegate.h"

// clang-format off
// X(kind, name, payload...) for every event of the bus, in creation order. kind is Bound (on the
// bus's destroy list) or NameOnly. Payload names are in the comments; types are spelled in full so
// the list expands anywhere.
#define QUILLMARK_EVENT_CATALOGUE(X)                                                               \
  X(Bound, OnPvpMode, bool /*pvp*/)                                                                \
  X(Bound, OnHighScorePanelOpen)                                                                   \
  X(Bound, OnHighScoreMode, bool /*highScoreMode*/)                                                \
  X(Bound, OnNewSkillUnlocked, int /*skillNumber*/)                                                \
  X(Bound, OnHeatShieldCooler, bool /*active*/, float /*seconds*/)                                 \
  X(Bound, OnTutorialStateCollectable, bool /*playing*/)                                           \
  X(Bound, OnTutorialPreventActive, bool /*active*/)                                               \
  X(Bound, OnSkillSelectionUIVisualChanged, Quillmark::PopupBase* /*popup*/)                       \
  X(Bound, OnBoxMagnetSkillUse, bool /*active*/)                                                   \
  X(Bound, IsCollectableHyperJumpActive, bool /*active*/)                                          \
  X(Bound, IsHyperJumpActive, bool /*active*/)                                                     \
  X(Bound, IsRocketTargetPlanet, bool /*onCourse*/)                                                \
  X(Bound, OnSelectedSkillChanged, Quillmark::SkillType /*skill*/)                                 \
  X(Bound, OnNewRocketUnlockPopupFinished)                                                         \
  X(Bound, OnNextPlanetUIAnimationFinished)                                                        \
  X(NameOnly, OnClaimStateFinished)                                                                \
  X(NameOnly, OnIdleRocketLiftOff)                                                                 \
  X(NameOnly, OnIdleRocketArrive)                                                                  \
  X(NameOnly, OnAnyCashBoxChanged, Quillmark::CurrencyType /*currency*/)                           \
  X(NameOnly, OnIdleUpgrade, int /*planetIndex*/)                                                  \
  X(NameOnly, OnIdleUpgradeFromAllCashBoxes)                                                       \
  X(Bound, OnParachuteOpen)                                                                        \
  X(Bound, OnHighScoreBeat)                                                                        \
  X(Bound, OnReleased)                                                                             \
  X(Bound, OnPressed, bool /*pressed*/)                                                            \
  X(Bound, OnAddPart)                                                                              \
  X(Bound, OnAddPartRewarded, Quillmark::SpawnPart /*part*/, int /*level*/)                        \
  X(Bound, OnAddPartVipLootBox, Quillmark::SpawnPart /*part*/, int /*slotIndex*/)                  \
  X(Bound, OnBoosterBalanceChanged)                                                                \
  X(Bound, OnRocketModuleChanged)                                                                  \
  X(Bound, OnRocketPartGrabbed, Quillmark::RocketPart* /*part*/)                                   \
  X(Bound, OnRocketPartDropped)                                                                    \
  X(Bound, OnUserLevelChanged, int /*level*/)                                                      \
  X(Bound, OnUserExperienceChanged, int64_t /*experience*/)                                        \
  X(Bound, OnMessageSent, std::string /*text*/, glm::vec2 /*position*/, float /*seconds*/)         \
  X(Bound, OnScoreChanged, int /*score*/)                                                          \
  X(Bound, OnAvailableToCheckPlanetIndicatorPopup)                                                 \
  X(Bound, OnSettingsToggled)                                                                      \
  X(Bound, OnVisibilityIndicatorCanvasGroup, bool /*visible*/)                                     \
  X(Bound, OnLiftOff, Quillmark::RocketController* /*rocket*/)                                     \
  X(Bound, OnSpeedArcClicked, float /*speedMultiply*/)                                             \
  X(Bound, OnFuelEmpty, Quillmark::RocketController* /*rocket*/)                                   \
  X(Bound, OnHitGround, Quillmark::RocketController* /*rocket*/)                                   \
  X(Bound, OnHeatMax, Quillmark::RocketController* /*rocket*/)                                     \
  X(Bound, OnHeatReset, Quillmark::RocketController* /*rocket*/)                                   \
  X(Bound, OnHeatAlert, bool /*alert*/, float /*remaining*/,                                       \
    Quillmark::RocketController* /*rocket*/)                                                       \
  X(Bound, OnHeatChanged, float /*heatPercent*/, int /*level*/, bool /*increasing*/,               \
    Quillmark::RocketController* /*rocket*/)                                                       \
  X(Bound, OnRocketAngleChanged, int /*leftLevels*/, int /*rightLevels*/, int /*angle*/,           \
    Quillmark::RocketController* /*rocket*/)                                                       \
  X(Bound, OnEngine, bool /*engineOn*/, Quillmark::RocketController* /*rocket*/)                   \
  X(Bound, OnBoost, bool /*boosting*/, Quillmark::RocketController* /*rocket*/)                    \
  X(Bound, OnRocketSpawned, Quillmark::RocketController* /*rocket*/)                               \
  X(Bound, OnRocketStartLanding, Quillmark::Planet* /*planet*/,                                    \
    Quillmark::RocketController* /*rocket*/)                                                       \
  X(Bound, OnRocketLandedPlanet, Quillmark::RocketController* /*rocket*/, int /*planetIndex*/)     \
  X(Bound, OnPlanetZoomOut)                                                                        \
  X(Bound, OnExtraFuelRewardedWatched, float /*amount*/)                                           \
  X(Bound, OnIncomeUpgraded)                                                                       \
  X(Bound, OnModuleBaseLevelUpgraded)                                                              \
  X(Bound, OnCurrencyIncreasedAnimation, int64_t /*amount*/, glm::vec3 /*from*/,                   \
    bool /*isDollar*/)                                                                             \
  X(Bound, OnEstimatedRange, double /*range*/)                                                     \
  X(Bound, OnVipLootBoxClicked, Quillmark::SlotVipLootBox* /*box*/, int /*slotIndex*/)             \
  X(Bound, OnVipPopupClaimed, Quillmark::SlotVipLootBox* /*box*/)                                  \
  X(Bound, OnRocketPartLoad)                                                                       \
  X(Bound, OnCollectableCollected, int /*collectableIndex*/)                                       \
  X(Bound, OnAnyUpgradeHappenedBasedDollarCurrency)                                                \
  X(Bound, OnAnyUpgradeHappenedBasedDiamondCurrency)                                               \
  X(Bound, OnEngineRepaired, Quillmark::RocketController* /*rocket*/)                              \
  X(Bound, OnRocketItemClicked, int /*index*/)                                                     \
  X(Bound, OnLiftOffParticle)                                                                      \
  X(Bound, OnTutorialFinished)                                                                     \
  X(Bound, OnTutorialStateChanged, Quillmark::TutorialStates /*state*/)                            \
  X(Bound, OnRocketReachedMaxSpeed, Quillmark::RocketController* /*rocket*/)                       \
  X(Bound, OnStopCameraFollow)                                                                     \
  X(Bound, OnStopCameraLookAt)                                                                     \
  X(Bound, OnStopCameraShake)                                                                      \
  X(Bound, OnPlanetSpawned, Quillmark::Planet* /*current*/, Quillmark::Planet* /*target*/)         \
  X(Bound, OnNewPlanetDiscovered, int /*planetIndex*/)                                             \
  X(Bound, OnShowRocketPartLevel)                                                                  \
  X(Bound, OnPlanetsCanvasVisualChanged, Quillmark::PopupBase* /*popup*/)                          \
  X(Bound, OnUpgradePanelVisualChanged, Quillmark::PopupBase* /*popup*/)                           \
  X(Bound, OnShopPanelVisualChanged, Quillmark::PopupBase* /*popup*/)                              \
  X(Bound, OnRocketUnlockCanvasVisualChanged, Quillmark::PopupBase* /*popup*/)                     \
  X(Bound, OnDiamondGenerated, float /*amount*/)                                                   \
  X(Bound, OnFacilityUnlockTutorialFinished)                                                       \
  X(Bound, OnRocketPartsLoadComplete)                                                              \
  X(Bound, OnShopReady)                                                                            \
  X(Bound, OnPurchaseSucceeded)                                                                    \
  X(Bound, OnRocketLifted, Quillmark::RocketController* /*rocket*/)                                \
  X(Bound, OnCustomShopPopupOpened, int /*popupIndex*/)                                            \
  X(Bound, OnModuleXActivated, bool /*active*/)                                                    \
  X(Bound, OnSpecialModuleBoxAffectSlotPart)                                                       \
  X(Bound, OnAnyCashBoxFull, int /*planetIndex*/)                                                  \
  X(NameOnly, OnModuleUpgrade, Quillmark::RocketPartType /*type*/)                                 \
  X(NameOnly, OnModuleFirstMerge, int /*level*/, int /*slotIndex*/,                                \
    Quillmark::RocketPartType /*type*/, bool /*onRocket*/)                                         \
  X(NameOnly, OnLeaderBoardActive, bool /*active*/)                                                \
  X(Bound, OnGameLoaded)                                                                           \
  X(Bound, OnCurrencyIncrease)                                                                     \
  X(Bound, OnGameStarted)                                                                          \
  X(Bound, OnGameSucceeded)                                                                        \
  X(Bound, OnHighScoreModeSucceeded, int /*collectedCount*/)                                       \
  X(Bound, OnGameFailed)                                                                           \
  X(Bound, OnGameStateChanged, Quillmark::GameState /*state*/)                                     \
  X(Bound, OnLevelProceeded)                                                                       \
  X(Bound, OnLevelRetried)                                                                         \
  X(Bound, OnSettingsElementStateChanged, Quillmark::SettingsElementType /*type*/, bool /*on*/)    \
  X(Bound, OnSettingsPopupClosed)                                                                  \
  X(Bound, OnCurrencyIncreased, int /*amount*/, bool /*animated*/)                                 \
  X(Bound, OnRocketEquipped, bool /*equippedInShop*/)                                              \
  X(Bound, OnRocketUnlockWarning, std::string /*text*/)                                            \
  X(Bound, OnShopPopupOpened, bool /*open*/)                                                       \
  X(Bound, OnShopPopupForceOpened)                                                                 \
  X(Bound, OnRocketStatsUnlockLevelWarning)                                                        \
  X(Bound, OnAnyPopupOpened, bool /*open*/)                                                        \
  X(Bound, OnCurrencyChanged, Quillmark::CurrencyType /*currency*/)                                \
  X(Bound, OnAnyFacilityLevelChanged, bool /*value*/)                                              \
  X(Bound, OnCurrencyPerSecondChanged, float /*perSecond*/)                                        \
  X(Bound, OnRocketMining, int /*planetIndex*/, bool /*mining*/)                                   \
  X(Bound, OnUserClaimedLevelEarnings)                                                             \
  X(Bound, OnSagaMapOpened, bool /*open*/)                                                         \
  X(Bound, OnHomeButtonClicked)                                                                    \
  X(Bound, OnForceOpenSagaMap)                                                                     \
  X(Bound, OnLevelStart)                                                                           \
  X(Bound, OnLevelWin)                                                                             \
  X(Bound, OnLevelLose)                                                                            \
  X(Bound, OnLevelDraw)                                                                            \
  X(Bound, OnLevelOver)                                                                            \
  X(Bound, OnPartAdded)                                                                            \
  X(Bound, OnPartDropped)                                                                          \
  X(Bound, OnLootBoxSpawnedToDesk)                                                                 \
  X(Bound, OnHeatAlertChanged, bool /*active*/)                                                    \
  X(Bound, OnLootBoxPartShowed)                                                                    \
  X(Bound, OnPlanetsCanvasOpened)                                                                  \
  X(Bound, OnFacilityUnlocked)                                                                     \
  X(Bound, OnPlanetUpgradePurchased, int /*index*/)                                                \
  X(Bound, OnUpgradePanelOpened)                                                                   \
  X(Bound, OnUpgradePanelClosed)
// clang-format on

namespace Quillmark::Core {

class EventManager {
 public:
  EventManager() = delete;

#define QUILLMARK_DECLARE_EVENT(kind, eventName, ...) static GameAction<__VA_ARGS__> eventName;
  QUILLMARK_EVENT_CATALOGUE(QUILLMARK_DECLARE_EVENT)
#undef QUILLMARK_DECLARE_EVENT

  // The desk asks the box counter where it sits on screen. The last handler added answers; with
  // none the answer is the zero vector.
  static Vector3EventDelegate Vector3Event;

  // Clears the handlers of every bound event, in creation order. Name-only events, Vector3Event
  // and InterEventManager keep theirs. Calling it again clears again.
  static void Destroy();

  // Every event in creation order (for the developer panel and the catalogue test).
  static std::span<GameActionBase* const> All();

  // Test fixtures only: empties every event, name-only ones included, and Vector3Event, so no
  // handler of one test reaches the next.
  static void ClearAllHandlers();

 private:
  static Action onEventManagerDestroyed_;
};

}  // namespace Quillmark::Core
