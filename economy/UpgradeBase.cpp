/*
 * Holds the wallet lookup, widget updates and event wiring that the upgrade buttons share, while
 * subclasses supply data, checks and clicks through the virtual steps. Start takes the wallet
 * first, then runs SetData, CheckUpgradeAvailable and CustomStart in that order. Later, an upgrade
 * made anywhere repeats the check, and a currency change goes to the subclass's own handler.
 */
#include "economy/UpgradeBase.h"

#include "core/EventManager.h"
#include "core/LetteredCurrency.h"
#include "core/ui/UiSound.h"
#include "economy/CurrencyManager.h"
#include "engine/Format.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Quillmark::Economy {

using Core::EventManager;

std::string MultiplierInfoText(float now, float next) {
  return "x" + engine::FormatN1(now) + " <color=black>></color> x" + engine::FormatN1(next);
}

std::string UpgradeCostText(int cost) { return Core::GetLetteredCurrency(cost, 2, true); }

void UpgradeBase::Awake() {
  // Prices can become affordable while the panel is closed (a level pays out behind it), so the
  // wallet is heard for the button's whole life.
  lifeSubscriptions_.Add(EventManager::OnCurrencyChanged, {this, &UpgradeBase::OnCurrencyChangedHandler});
}

void UpgradeBase::OnDestroy() { lifeSubscriptions_.Clear(); }

void UpgradeBase::OnEnable() {
  // Clearing first keeps a repeated enable from leaving a handler subscribed twice.
  enabledSubscriptions_.Clear();
  enabledSubscriptions_.Add(EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency,
                            {this, &UpgradeBase::OnAnyUpgradeHappenedHandler});
  enabledSubscriptions_.Add(EventManager::OnUpgradePanelClosed, {this, &UpgradeBase::OnUpgradePanelClosedHandler});
}

void UpgradeBase::OnDisable() { enabledSubscriptions_.Clear(); }

void UpgradeBase::Start() {
  Wallet();
  SetData();
  CheckUpgradeAvailable();
  CustomStart();
}

// Looked up again on each call while the handle is empty, because a currency event can arrive
// before Start. The result may still be null, so callers must test it.
CurrencyManager* UpgradeBase::Wallet() {
  if (!currencyManager) currencyManager = CurrencyManager::Instance();
  return currencyManager.Get();
}

// Without a wallet the balance reads as 0.
int64_t UpgradeBase::Diamonds() {
  CurrencyManager* wallet = Wallet();
  return wallet ? wallet->GetCurreny(CurrencyType::Diamond) : 0;
}

// The button's flag is set before the event, so a listener that reads it sees the new state. The
// event is raised even when nothing changed.
bool UpgradeBase::FinishCheck(bool available) {
  if (upgradeButton) upgradeButton->interactable = available;
  OnInteractablityChanged.Raise(this);
  return available;
}

// Runs CustomStart again after Start may already have done so: an override must bear repeated
// calls and must not call SetMax unconditionally, or the two would recurse without end.
void UpgradeBase::SetMax() {
  if (costPanel) costPanel->SetActive(false);
  if (maxPanel) maxPanel->SetActive(true);
  CustomStart();
}

// When both panels are set, exactly one of them shows; a missing wallet counts as having no token.
void UpgradeBase::ResetRewardedCredentials() {
  CurrencyManager* wallet = Wallet();
  const bool token = wallet && wallet->CheckSkipItIsAvailable();
  if (rewardedSkipItPanel) rewardedSkipItPanel->SetActive(token);
  if (rewardedDefaultPanel) rewardedDefaultPanel->SetActive(!token);
}

void UpgradeBase::ShowRwButton() {
  if (engine::GameObject* rw = rwButton.Get()) {
    engine::TweenSystem& tweens = engine::Tweens(world());
    // No tween handle is kept, so running scales are found by their target.
    tweens.KillTweensOf(rw->transform());
    tweens.Scale(rw->transform(), 1.0f, kRwButtonScaleSeconds);
  }
}

void UpgradeBase::HideRwButtonAtOnce() {
  if (engine::GameObject* rw = rwButton.Get()) {
    // A scale still growing would bring the button back from zero, so it is stopped first.
    engine::Tweens(world()).KillTweensOf(rw->transform());
    rw->transform().localScale = glm::vec3(0.0f);
  }
}

void UpgradeBase::WriteCostText(int cost) {
  if (costText) costText->text = UpgradeCostText(cost);
}

// The reward receives the button as an argument, so callers need not capture a raw `this` that
// could dangle by the time a video ends.
void UpgradeBase::TapFree(RewardedSource source, std::function<void(UpgradeBase&)> reward) {
  PlayUiSound("close_buttons_2", 1.0f);
  engine::Ref<UpgradeBase> self(this);
  auto grant = [self, reward = std::move(reward)] {
    if (self) reward(*self);
  };
  if (!RewardedOfferPort::Tap(std::move(grant), source)) {
    if (notReadyAnimator) notReadyAnimator->SetTrigger(kNotReadyTrigger);
  }
}

void UpgradeBase::OnAnyUpgradeHappenedHandler() { CheckUpgradeAvailable(); }

void UpgradeBase::OnUpgradePanelClosedHandler() { HideRwButtonAtOnce(); }

}  // namespace Quillmark::Economy
