#pragma once
// The shared part of the upgrade panel's three diamond-paid buttons (dollar income, diamond income,
// module base level): their widgets, the affordability check kept current with the wallet, the
// free-upgrade button's two looks (rewarded video or skip-it token), and the free upgrade's tap.
// A scene component on the button's object in the upgrade panel; it lives with the level scene.
// It listens to OnCurrencyChanged for its whole life and to the panel's events while enabled.
// The levels and costs live only in the store: every use reads them again.
#include <functional>
#include <string>

#include "core/GameAction.h"
#include "core/SubscriptionSet.h"
#include "economy/CurrencyType.h"
#include "economy/RewardedOfferPort.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace Quillmark::Core {
class FloatValue;
}

namespace Quillmark::Economy {

class CurrencyManager;

class UpgradeBase : public engine::Component {
 public:
  static constexpr const char* kNotReadyTrigger = "NotReady";
  static constexpr float kRwButtonScaleSeconds = 0.25f;

  // Raised with the upgrade after every affordability check.
  Core::GameAction<UpgradeBase*> OnInteractablityChanged{"OnInteractablityChanged"};

  engine::Ref<CurrencyManager> currencyManager;  // taken on the first frame
  engine::Ref<engine::Button> upgradeButton;     // the buy button (on this object)
  engine::Ref<engine::Button> button;            // the same button
  engine::Ref<engine::Label> upgradeButtonLevelText, infoText, costText;
  Core::FloatValue* multiplier = nullptr;  // a live value (outlives the scene)
  engine::Ref<engine::GameObject> costPanel, maxPanel;
  engine::Ref<engine::GameObject> rwButton;  // shown at scale one, hidden at scale zero
  engine::Ref<engine::GameObject> rewardedDefaultPanel, rewardedSkipItPanel;
  engine::Ref<engine::Animator> notReadyAnimator;
  engine::Ref<engine::GameObject> reflection;

  // --- the six overridable steps, in this order
  virtual void OnCurrencyChangedHandler(CurrencyType currency) = 0;
  virtual void CustomStart() {}
  virtual void SetData() = 0;
  virtual bool CheckUpgradeAvailable() = 0;
  virtual void OnClick() = 0;
  virtual float GetMultiplierValue(int index) = 0;

  void SetMax();
  void ResetRewardedCredentials();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The wallet, taken at the first frame (or at the first check that comes before it).
  CurrencyManager* Wallet();
  int64_t Diamonds();
  // Sets the buy button's flag and tells the listeners; returns `available`.
  bool FinishCheck(bool available);
  void ShowRwButton();        // scales the free button to one over 0.25 s
  void HideRwButtonAtOnce();  // scale zero, any running scale stopped
  // The free upgrade's tap, shared by the three buttons: the close click, then a token is spent
  // and `reward` runs at once, or a rewarded video is offered with `reward` on its finish; with
  // no video ready the button shakes. The reward is bound to a handle, so a video that ends
  // after the scene is gone pays nothing. Skipped or failed videos grant nothing.
  void TapFree(RewardedSource source, std::function<void(UpgradeBase&)> reward);
  // The lettered price the cost label shows.
  void WriteCostText(int cost);

 private:
  void OnAnyUpgradeHappenedHandler();
  void OnUpgradePanelClosedHandler();

  Core::SubscriptionSet lifeSubscriptions_;     // Awake .. OnDestroy
  Core::SubscriptionSet enabledSubscriptions_;  // OnEnable .. OnDisable
};

// "x4.5 <color=black>></color> x9.0": the multipliers of a level and of the next, one decimal.
std::string MultiplierInfoText(float now, float next);
// The lettered diamond price of the buy button.
std::string UpgradeCostText(int cost);

}  // namespace Quillmark::Economy
