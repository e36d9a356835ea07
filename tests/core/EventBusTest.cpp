/*
 * Checks the shared events of EventManager and InterEventManager as a whole: their names, order,
 * payload types and what EventManager::Destroy clears. The tests attach counting or empty
 * handlers, tear down, then look at handler counts or raise again. The events are static and so
 * shared by the tests, which makes the state each test starts from matter. Vector3Event is a query
 * that returns a value, and it stands outside the list that All() gives.
 */
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"

using namespace Quillmark::Core;
using Quillmark::RocketController;

namespace {

// An empty handler for any payload: the type list picks the signature, so Noop<int, bool> fits an
// event carrying an int and a bool, and Noop<> fits one with no payload.
template <class... Ts>
void Noop(Ts...) {}

// One catalogue row. With bound true, Destroy must leave the event without handlers; with false, a
// handler attached earlier must survive it.
struct Expected {
  const char* name;
  bool bound;
};

// The catalogue as the game's design lists it, in creation order: name and whether the bus's
// teardown clears it.
const std::vector<Expected> kCatalogue = {
    {"OnPvpMode", true},
    {"OnHighScorePanelOpen", true},
    {"OnHighScoreMode", true},
    {"OnNewSkillUnlocked", true},
    {"OnHeatShieldCooler", true},
    {"OnTutorialStateCollectable", true},
    {"OnTutorialPreventActive", true},
    {"OnSkillSelectionUIVisualChanged", true},
    {"OnBoxMagnetSkillUse", true},
    {"IsCollectableHyperJumpActive", true},
    {"IsHyperJumpActive", true},
    {"IsRocketTargetPlanet", true},
    {"OnSelectedSkillChanged", true},
    {"OnNewRocketUnlockPopupFinished", true},
    {"OnNextPlanetUIAnimationFinished", true},
    {"OnClaimStateFinished", false},
    {"OnIdleRocketLiftOff", false},
    {"OnIdleRocketArrive", false},
    {"OnAnyCashBoxChanged", false},
    {"OnIdleUpgrade", false},
    {"OnIdleUpgradeFromAllCashBoxes", false},
    {"OnParachuteOpen", true},
    {"OnHighScoreBeat", true},
    {"OnReleased", true},
    {"OnPressed", true},
    {"OnAddPart", true},
    {"OnAddPartRewarded", true},
    {"OnAddPartVipLootBox", true},
    {"OnBoosterBalanceChanged", true},
    {"OnRocketModuleChanged", true},
    {"OnRocketPartGrabbed", true},
    {"OnRocketPartDropped", true},
    {"OnUserLevelChanged", true},
    {"OnUserExperienceChanged", true},
    {"OnMessageSent", true},
    {"OnScoreChanged", true},
    {"OnAvailableToCheckPlanetIndicatorPopup", true},
    {"OnSettingsToggled", true},
    {"OnVisibilityIndicatorCanvasGroup", true},
    {"OnLiftOff", true},
    {"OnSpeedArcClicked", true},
    {"OnFuelEmpty", true},
    {"OnHitGround", true},
    {"OnHeatMax", true},
    {"OnHeatReset", true},
    {"OnHeatAlert", true},
    {"OnHeatChanged", true},
    {"OnRocketAngleChanged", true},
    {"OnEngine", true},
    {"OnBoost", true},
    {"OnRocketSpawned", true},
    {"OnRocketStartLanding", true},
    {"OnRocketLandedPlanet", true},
    {"OnPlanetZoomOut", true},
    {"OnExtraFuelRewardedWatched", true},
    {"OnIncomeUpgraded", true},
    {"OnModuleBaseLevelUpgraded", true},
    {"OnCurrencyIncreasedAnimation", true},
    {"OnEstimatedRange", true},
    {"OnVipLootBoxClicked", true},
    {"OnVipPopupClaimed", true},
    {"OnRocketPartLoad", true},
    {"OnCollectableCollected", true},
    {"OnAnyUpgradeHappenedBasedDollarCurrency", true},
    {"OnAnyUpgradeHappenedBasedDiamondCurrency", true},
    {"OnEngineRepaired", true},
    {"OnRocketItemClicked", true},
    {"OnLiftOffParticle", true},
    {"OnTutorialFinished", true},
    {"OnTutorialStateChanged", true},
    {"OnRocketReachedMaxSpeed", true},
    {"OnStopCameraFollow", true},
    {"OnStopCameraLookAt", true},
    {"OnStopCameraShake", true},
    {"OnPlanetSpawned", true},
    {"OnNewPlanetDiscovered", true},
    {"OnShowRocketPartLevel", true},
    {"OnPlanetsCanvasVisualChanged", true},
    {"OnUpgradePanelVisualChanged", true},
    {"OnShopPanelVisualChanged", true},
    {"OnRocketUnlockCanvasVisualChanged", true},
    {"OnDiamondGenerated", true},
    {"OnFacilityUnlockTutorialFinished", true},
    {"OnRocketPartsLoadComplete", true},
    {"OnShopReady", true},
    {"OnPurchaseSucceeded", true},
    {"OnRocketLifted", true},
    {"OnCustomShopPopupOpened", true},
    {"OnModuleXActivated", true},
    {"OnSpecialModuleBoxAffectSlotPart", true},
    {"OnAnyCashBoxFull", true},
    {"OnModuleUpgrade", false},
    {"OnModuleFirstMerge", false},
    {"OnLeaderBoardActive", false},
    {"OnGameLoaded", true},
    {"OnCurrencyIncrease", true},
    {"OnGameStarted", true},
    {"OnGameSucceeded", true},
    {"OnHighScoreModeSucceeded", true},
    {"OnGameFailed", true},
    {"OnGameStateChanged", true},
    {"OnLevelProceeded", true},
    {"OnLevelRetried", true},
    {"OnSettingsElementStateChanged", true},
    {"OnSettingsPopupClosed", true},
    {"OnCurrencyIncreased", true},
    {"OnRocketEquipped", true},
    {"OnRocketUnlockWarning", true},
    {"OnShopPopupOpened", true},
    {"OnShopPopupForceOpened", true},
    {"OnRocketStatsUnlockLevelWarning", true},
    {"OnAnyPopupOpened", true},
    {"OnCurrencyChanged", true},
    {"OnAnyFacilityLevelChanged", true},
    {"OnCurrencyPerSecondChanged", true},
    {"OnRocketMining", true},
    {"OnUserClaimedLevelEarnings", true},
    {"OnSagaMapOpened", true},
    {"OnHomeButtonClicked", true},
    {"OnForceOpenSagaMap", true},
    {"OnLevelStart", true},
    {"OnLevelWin", true},
    {"OnLevelLose", true},
    {"OnLevelDraw", true},
    {"OnLevelOver", true},
    {"OnPartAdded", true},
    {"OnPartDropped", true},
    {"OnLootBoxSpawnedToDesk", true},
    {"OnHeatAlertChanged", true},
    {"OnLootBoxPartShowed", true},
    {"OnPlanetsCanvasOpened", true},
    {"OnFacilityUnlocked", true},
    {"OnPlanetUpgradePurchased", true},
    {"OnUpgradePanelOpened", true},
    {"OnUpgradePanelClosed", true},
};

// A handler target with a run count for events and two fixed, different answers for the vector
// query, so a test can tell which handler replied.
struct Counter {
  int runs = 0;
  // The rocket pointer is never read, which is why the tests can raise OnLiftOff with nullptr.
  void Handle(RocketController*) { ++runs; }
  void HandleArrive() { ++runs; }
  glm::vec3 Where() const { return {1, 2, 3}; }
  glm::vec3 Elsewhere() const { return {4, 5, 6}; }
};

// These checks run at compile time and need an exact match: swapping two payload types, or using
// int where int64_t stands, stops the build.
static_assert(std::is_same_v<decltype(EventManager::OnMessageSent), GameAction<std::string, glm::vec2, float>>);
static_assert(std::is_same_v<decltype(EventManager::OnHeatChanged), GameAction<float, int, bool, RocketController*>>);
static_assert(
    std::is_same_v<decltype(EventManager::OnCurrencyIncreasedAnimation), GameAction<int64_t, glm::vec3, bool>>);

using EventBus = GameFixture;

}  // namespace

// Rows and events are paired by index, so a new event must go into kCatalogue at its place in
// creation order, and the literal 135 must change with it. The literal also catches an event
// dropped from both lists at once, which comparing the two sizes would miss.
TEST_F(EventBus, HoldsTheWholeCatalogueInOrderAndItsTeardownClearsExactlyTheBoundEvents) {
  auto all = EventManager::All();
  ASSERT_EQ(all.size(), kCatalogue.size());
  ASSERT_EQ(all.size(), 135u);

// Expands to one += per catalogue entry, with the payload types passed on to Noop. The kind
// argument is ignored, so bound and name-only events alike get exactly one handler before the
// teardown.
#define QUILLMARK_SUBSCRIBE_NOOP(kind, eventName, ...) EventManager::eventName += &Noop<__VA_ARGS__>;
  QUILLMARK_EVENT_CATALOGUE(QUILLMARK_SUBSCRIBE_NOOP)
#undef QUILLMARK_SUBSCRIBE_NOOP
  for (GameActionBase* e : InterEventManager::All()) static_cast<GameAction<>*>(e)->operator+=(&Noop<>);
  Counter where;
  EventManager::Vector3Event += {&where, &Counter::Where};

  EventManager::Destroy();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(kCatalogue[i].name);
    EXPECT_EQ(all[i]->name, kCatalogue[i].name);  // the name is the field's own
    // The handler attached above is the only one, so a cleared event counts 0 and a kept one 1.
    // OnLiftOff must give 0, OnIdleRocketArrive 1.
    EXPECT_EQ(all[i]->HandlerCount(), kCatalogue[i].bound ? 0 : 1);
  }
  // Destroy belongs to EventManager alone: the interstitial triggers keep their handler.
  for (GameActionBase* e : InterEventManager::All()) EXPECT_EQ(e->HandlerCount(), 1) << e->name;
  EXPECT_FALSE(EventManager::Vector3Event.empty());
}

// Raises one event of each kind after the teardown, so it shows by behaviour what the catalogue
// test shows by counts.
TEST_F(EventBus, DestroyStopsBoundHandlersKeepsNameOnlyOnesAndCanRunAgain) {
  Counter liftOff, arrive;
  // Bind and the brace form below are two ways to make the same sort of handler; both are used
  // here so that teardown is tried on each.
  EventManager::OnLiftOff += Bind<&Counter::Handle>(&liftOff);
  EventManager::OnIdleRocketArrive += {&arrive, &Counter::HandleArrive};

  EventManager::Destroy();
  EventManager::OnLiftOff.Raise(nullptr);
  EventManager::OnIdleRocketArrive.Raise();
  EXPECT_EQ(liftOff.runs, 0);
  EXPECT_EQ(arrive.runs, 1);

  EventManager::OnLiftOff += {&liftOff, &Counter::Handle};  // the events stay usable at once
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_EQ(liftOff.runs, 1);
  EventManager::Destroy();  // a second teardown clears what came in between
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_EQ(liftOff.runs, 1);
}

// Invoke returns a single value even with several handlers attached: the one from the handler
// added last.
TEST_F(EventBus, TheBoxCounterQueryAnswersWithTheLastHandlerOrZero) {
  Counter first, second;
  // Zero is the answer for an empty list. Destroy does not clear this query, so the test depends
  // on no handler being attached when it starts.
  EXPECT_EQ(EventManager::Vector3Event.Invoke(), glm::vec3(0.0f));
  EventManager::Vector3Event += {&first, &Counter::Where};
  EventManager::Vector3Event += {&second, &Counter::Elsewhere};
  EXPECT_EQ(EventManager::Vector3Event.Invoke(), glm::vec3(4, 5, 6));
  // The handler is matched by object and method, so a freshly written pair removes the earlier
  // one, and the answer falls back to the first handler's (1, 2, 3).
  EventManager::Vector3Event -= {&second, &Counter::Elsewhere};
  EXPECT_EQ(EventManager::Vector3Event.Invoke(), glm::vec3(1, 2, 3));
}

// Order counts as well as spelling, since whole lists are compared. The catalogue test casts each
// of these events to GameAction<>, so a trigger added here must carry no payload.
TEST_F(EventBus, TheInterstitialTriggersAreTwentyNameOnlyEventsInOrder) {
  const std::vector<std::string> expected = {"OnUserBuyModule",
                                             "OnUserGrabModule",
                                             "OnUserDropModule",
                                             "OnUserMergeModule",
                                             "OnUserSwapModule",
                                             "OnUserSellModule",
                                             "OnUserOpenLootBox",
                                             "OnUserOpenVIPBox",
                                             "OnUserOpenPlanetShopPopUp",
                                             "OnUserUnlockFacility",
                                             "OnUserUpgradeFacility",
                                             "OnUserOpenUpgradeShopPopUp",
                                             "OnUserUpgradeBoosterModule",
                                             "OnUserUpgradeFuelModule",
                                             "OnUserUpgradeHeatShieldModule",
                                             "OnUserUpgradeModuleBaseLevel",
                                             "OnUserUpgradeIncome",
                                             "OnUserOpenRocketShopPopUp",
                                             "OnUserBuyRocket",
                                             "OnUserChangedRocket"};
  std::vector<std::string> names;
  for (GameActionBase* e : InterEventManager::All()) names.push_back(e->name);
  EXPECT_EQ(names, expected);
}
