/*
 * Keeps one list row in step with a planet's idle controller: the mission clock drives the bar,
 * and the cash-box slot, the stored upgrade level and the capacity multiplier give the amounts.
 * The Compute methods put their results in fields and WriteTexts prints those fields, so it has to
 * run after them. Claiming and upgrading act on the same fields, paying and charging what the row
 * last computed. The cash-box events then make enabled rows compute again.
 */
#include "world/AllCashBoxesMember.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/LetteredCurrency.h"
#include "core/RemoteVariableSO.h"
#include "core/ui/UiSound.h"
#include "economy/CurrencyManager.h"
#include "economy/IdleController.h"
#include "world/IdleManager.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "services/QuillAnalytics.h"
#include "world/PlanetIcon.h"
#include "world/PlanetsData.h"

namespace Quillmark::Economy {

namespace {

// Null for a missing chain or an index outside it: with 8 planets, 0 to 7 pass. The pointer leads
// into the PlanetsData, so it lives no longer than that object.
const IdleController* IdleOf(const PlanetsData* planets, int p) {
  if (!planets || p < 0 || p >= planets->Length()) return nullptr;
  return &planets->data[static_cast<size_t>(p)].idleParameters;
}

// The row reads and empties the first slot, the dollar slot (the loader checks it is first).
const CashBoxSlot* FirstSlot(const IdleController* idle) {
  if (!idle || idle->cashBox.cashBoxSlotList.empty()) return nullptr;
  return &idle->cashBox.cashBoxSlotList.front();
}

}  // namespace

void AllCashBoxesMember::RefreshBar() {
  const IdleController* idle = IdleOf(planetsData.get(), planetIndex);
  if (!idle) return;
  const RocketStateAndTime s = idle->GetRocketStateAndTime(planetIndex, world().wallClock().Now());
  // Kept before the overwrite, because a wrap shows only as a drop: 58 s at the last refresh and 2
  // s now means a new mission has begun.
  const float previous = currentDuration_;
  totalDuration_ = static_cast<float>(idle->Cycle());
  currentDuration_ = static_cast<float>(s.SecondsIntoMission(idle->liftOffSecond, idle->arriveSecond));
  // The bar came round: a mission ended while the row was in view, and its dollar icon pulses.
  if (timerRunning_ && currentDuration_ < previous && dollarIcon) {
    engine::TweenSystem& tweens = engine::Tweens(world());
    tweens.KillTweensOf(dollarIcon->transform());
    tweens.Scale(dollarIcon->transform(), 1.8f, 0.1f);
    // The delay counts from now: the icon grows until 0.1 s, holds until 0.2 s and shrinks until
    // 0.3 s, ending at 1.41 rather than 1.
    tweens.Scale(dollarIcon->transform(), 1.41f, 0.1f).SetDelay(0.2f);
  }
  if (auto* slider = totalLiftOffArriveDurationSlider.Get()) {
    slider->maxValue = totalDuration_;
    slider->SetValueWithoutNotify(currentDuration_);
  }
}

void AllCashBoxesMember::ComputeCap() {
  const IdleController* idle = IdleOf(planetsData.get(), planetIndex);
  const int64_t multiplier = remoteCashBoxCapacityMultiplier ? remoteCashBoxCapacityMultiplier->value()
                                                             : IdleManager::kDefaultCapacityMultiplier;
  capacityDollar_ = idle ? idle->Capacity(planetIndex, multiplier) : 0;
}

// The price grows linearly with the level: level 3 at an initial cost of 500 gives 1500. Level 34
// can still be upgraded; from 35 on the row is at its maximum, and upgradeDollarAmount keeps its
// last value while WriteTexts prints MAX.
void AllCashBoxesMember::ComputePrice() {
  const IdleController* idle = IdleOf(planetsData.get(), planetIndex);
  const int level = idle ? idle->GetIdleUpgradeIndex(planetIndex) : 1;
  const CurrencyManager* wallet = CurrencyManager::Instance();
  if (level > kLastUpgradableLevel) {
    isBoosterMax_ = true;  // never cleared: the level only rises
    if (auto* b = upgradeButton.Get()) b->interactable = false;
    return;
  }
  upgradeDollarAmount = idle ? int64_t{level} * idle->initialUpgradeCost : 0;
  if (auto* b = upgradeButton.Get())
    b->interactable = !isBoosterMax_ && wallet && wallet->CheckCurrencyIsAvailable(upgradeDollarAmount);
}

void AllCashBoxesMember::WriteTexts() {
  if (auto* l = dollarInfo.Get())
    l->text = Core::GetLetteredCurrency(currentDollar_, 2, true) + " / " + Core::GetLetteredCurrency(capacityDollar_, 2, true);
  if (auto* l = upgradeDollarInfo.Get()) l->text = isBoosterMax_ ? "MAX" : Core::GetLetteredCurrency(upgradeDollarAmount, 2, true);
}

void AllCashBoxesMember::ComputeValues() {
  RefreshBar();
  const CashBoxSlot* slot = FirstSlot(IdleOf(planetsData.get(), planetIndex));
  currentDollar_ = slot ? slot->GetCurrent(planetIndex) : 0;
  if (auto* b = claimBtn.Get()) b->interactable = currentDollar_ > 0;
  ComputeCap();
  ComputePrice();
  WriteTexts();
}

// Name and icon are set only here. The event handlers refresh just the bar, the numbers and the
// buttons, so a changed planetIndex needs another Initialize.
void AllCashBoxesMember::Initialize() {
  ComputeValues();
  if (planetsData && planetIndex >= 0 && planetIndex < planetsData->Length()) {
    const PlanetData& planet = planetsData->data[static_cast<size_t>(planetIndex)];
    if (auto* l = planetName.Get()) l->text = planet.planetParameters.planetName;
    if (auto* i = planetIcon.Get()) ShowPlanetIcon(world(), planet, *i);
  }
}

void AllCashBoxesMember::StartTimer() {
  timerRunning_ = true;
  RefreshBar();
}

void AllCashBoxesMember::StopTimer() { timerRunning_ = false; }

// Clears the cached amount along with the stored one, so a second claim before the next recompute
// pays 0. The store commit is left to the caller, as in ClaimOnClicked.
void AllCashBoxesMember::ResetCashBox() {
  if (const CashBoxSlot* slot = FirstSlot(IdleOf(planetsData.get(), planetIndex))) slot->SetCurrent(0, planetIndex);
  currentDollar_ = 0;
  if (auto* b = claimBtn.Get()) b->interactable = false;
  WriteTexts();
}

void AllCashBoxesMember::ClaimOnClicked(int multiplier) {
  CurrencyManager* wallet = CurrencyManager::Instance();
  if (!wallet) return;
  // Taken before ResetCashBox zeroes currentDollar_: 1200 waiting at multiplier 2 pays 2400.
  const int64_t paid = currentDollar_ * multiplier;
  wallet->Increase(CurrencyType::Dollar, paid);
  ResetCashBox();
  engine::PrefsStore::Instance().Save();  // the wallet and the emptied box together
  if (multiplier == 1) Services::QuillAnalytics::SendEvent("idle_cash_box_claimed_planet_", planetIndex);
  const glm::vec3 from = claimBtn ? claimBtn->transform().position() : glm::vec3(0.0f);
  Core::EventManager::OnCurrencyIncreasedAnimation.Raise(500, from, true);
  PlayUiSound("sell", 1.0f, 1.0f);
}

void AllCashBoxesMember::Upgrade() {
  if (isBoosterMax_) return;
  const IdleController* idle = IdleOf(planetsData.get(), planetIndex);
  CurrencyManager* wallet = CurrencyManager::Instance();
  if (!idle || !wallet) return;
  const int level = idle->GetIdleUpgradeIndex(planetIndex);
  // A purchase at level 34 stores 35, and the next ComputePrice then marks the row as maxed.
  idle->SetIdleUpgradeIndex(std::min(level + 1, kMaxLevel), planetIndex);
  Core::EventManager::OnIdleUpgrade.Raise(planetIndex);
  PlayUiSound("rockets_and_upgrade_buttons", 1.0f);
  PlayUiSound("sell", 1.0f);
  wallet->Decrease(CurrencyType::Dollar, upgradeDollarAmount);  // the price shown for the old level
  engine::PrefsStore::Instance().Save();                        // the level and its charge together
  // Comes after the charge because this row listens too: its handler replaces upgradeDollarAmount
  // with the next level's price. Other enabled rows check their own prices against the smaller
  // wallet.
  Core::EventManager::OnIdleUpgradeFromAllCashBoxes.Raise();
}

void AllCashBoxesMember::OnAnyCashBoxChangedHandler(CurrencyType) { ComputeValues(); }

void AllCashBoxesMember::OnIdleUpgradeFromAllCashBoxesHandler() {
  ComputeCap();
  ComputePrice();
  WriteTexts();
}

void AllCashBoxesMember::OnEnable() {
  // Enabling twice without a disable in between must not leave two subscriptions per event.
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnAnyCashBoxChanged, {this, &AllCashBoxesMember::OnAnyCashBoxChangedHandler});
  subscriptions_.Add(Core::EventManager::OnIdleUpgradeFromAllCashBoxes,
                     {this, &AllCashBoxesMember::OnIdleUpgradeFromAllCashBoxesHandler});
}

void AllCashBoxesMember::OnDisable() { subscriptions_.Clear(); }

}  // namespace Quillmark::Economy
