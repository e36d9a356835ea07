#pragma once
// The panel under the desk: the buy button (a new module for dollars, at a price that grows with
// every module bought), the free-module button (a module of a drawn kind and level for a
// rewarded video or a skip-it token, drawn again every 10 s) and the launch button. It keeps the
// buy button's state and the panel's visibility in step with the wallet, the desk, the popups and
// the game modes. A component of the level scene, on the cockpit canvas's panel; the app's
// cockpit builder wires its widgets before it wakes. It registers itself as Instance when created
// (the sell button and the VIP prizes read its price) and subscribes while enabled.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "desk/RocketPartType.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quillmark {

class ModuleDataSO;
class PlanetsData;
class PopupBase;
class RocketController;
class RocketManager;
class DeskController;
enum class CurrencyType;
namespace Core {
class RemoteIntegerSO;
}
namespace Economy {
class CurrencyManager;
class ReflectiveButton;
}  // namespace Economy

class CockpitManager : public engine::Component {
 public:
  static constexpr const char* CapMessage = "REACH NEXT PLANET TO UPGRADE MORE";
  static constexpr const char* NotReady = "NotReady";
  static constexpr float kOfferSeconds = 10.0f;       // a free offer's life
  static constexpr float kLiftOffHoldSeconds = 3.5f;  // real time from the rocket's spawn
  static constexpr float kPanelScale = 0.92f;         // the panel's resting scale
  static constexpr float kPanelSeconds = 0.2f;
  static constexpr float kBestOfferPulseSeconds = 0.25f;
  static constexpr int kDefaultPartIndex = 1;
  static constexpr int kDefaultPartCost = 18;  // 2 x 2 x 7 - 10: the curve's second step
  static constexpr int kPriceOffset = 10;

  // The free offer a draw made.
  struct Offer {
    SpawnPart part = SpawnPart::Booster;
    int level = 1;
    bool best = false;
  };

  // --- wired by the cockpit builder
  engine::Ref<Economy::ReflectiveButton> addModuleButton;
  engine::Ref<engine::Label> addPartCostText;
  engine::Ref<engine::GameObject> AddModule, AddRWModule;
  engine::Ref<engine::Image> timerImage;
  engine::Ref<engine::Image> rwModuleIcon;
  engine::Ref<engine::Label> rwModuleText;
  engine::Ref<engine::GameObject> rewardedDefaultPanel, rewardedSkipItPanel;
  engine::Ref<engine::Image> rwButtonImage;
  glm::vec4 rwButtonDefaultColor{1.0f};
  glm::vec4 bestOfferRwButtonColor{1.0f};
  engine::Ref<engine::GameObject> bestOfferOutline, bestOffer;
  engine::Ref<engine::Animator> notReadyAnimator;
  engine::Ref<engine::Button> liftOffBtn;
  // --- wired by the level scene (shared, read-only data that outlives the scene)
  std::shared_ptr<const ModuleDataSO> moduleData;
  std::shared_ptr<const PlanetsData> planetsData;
  const Core::RemoteIntegerSO* modulePriceIncreaseCoeff = nullptr;

  // --- state
  engine::Ref<RocketManager> _rocketManager;
  engine::Ref<Economy::CurrencyManager> _currencyManager;
  engine::TweenHandle _bestOfferTween;
  SpawnPart _randomPart = SpawnPart::Booster;
  int _randomPartLevel = 1;
  float _timer = kOfferSeconds;
  bool isHighScoreMode = false;
  bool isPvpMode = false;

  static CockpitManager* Instance();

  // "add_part_index" (default 1): modules bought or taken for free, plus one.
  static int AddPartIndex();
  static void SetAddPartIndex(int value);
  // "add_part_cost" (default 18): the price in dollars. The setter also writes the price label.
  static int AddPartCost();
  void SetAddPartCost(int value);
  // The price of the index's module for a coefficient: index x index x coefficient - 10, at
  // least 1 (a coefficient of 2 or less would otherwise make buying pay the player).
  static int PriceFor(int index, int coefficient);

  // The buttons.
  void AddPart();
  void FreePart();
  void LiftOff();

  void ApplyRocketSkyModule();
  void ResetRewardedButton();
  // The draw itself, for a given r in [0, 1]; ResetRewardedButton draws r from the world.
  Offer DrawOffer(float r);
  void CheckUpgradeAvailable();
  void CheckAddPartAvailable();
  bool CheckFreeSlot() const;
  bool CheckIsRocketAvailable() const;
  void BestOfferScalePingPong(float from, float to);
  void GameModeCheckVisibility();

  // Whether a tap on the launch button would launch now, and why not.
  bool CanLiftOff() const;
  bool IsLiftOffHeldBySpawn() const { return spawnHold_; }
  int PopupHoldCount() const { return popupCount_; }
  bool IsLiftOffHeldByTutorial() const { return tutorialHold_; }
  bool HasLaunched() const { return launched_; }
  // Ends the spawn hold before its 3.5 s (the tutorial's launch step).
  void KillLiftOffDelay();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnGameStartedHandler();
  void OnRocketSpawnedHandler(RocketController* rocket);
  void OnCurrencyChangedHandler(CurrencyType currency);
  void OnUpgradeRelevantChangeHandler();
  void OnRocketEquippedHandler(bool equippedInShop);
  void OnPurchaseSucceededHandler();
  void OnLevelRetriedHandler();
  void OnAnyPopupOpenedHandler(bool open);
  void OnTutorialStateCollectableHandler(bool playing);
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool active);
  void OnPopupVisualChangedHandler(PopupBase* popup);
  void OnLiftOffHandler(RocketController* rocket);

 private:
  DeskController* Desk() const;
  Economy::CurrencyManager* Wallet() const;
  // Grants a drawn offer: the module onto a free cell, or its price in dollars on a full desk.
  void GrantOffer(Offer offer);
  void ShowOffer(const Offer& offer);
  void ShowModuleIcon(RocketPartType kind, int level);
  void RefreshLiftOffButton();
  void ScalePanel(float to);

  bool spawnHold_ = true;  // no rocket on the pad yet
  int popupCount_ = 0;
  bool tutorialHold_ = false;
  bool launched_ = false;
  engine::TweenHandle liftOffDelay_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
