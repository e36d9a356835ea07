/*
 * Builds the cash-box list, keeps its total current and pays that total at twice the boxes'
 * content. Initialize makes the rows, sums them, picks which rows run timers and starts the
 * refresh routine; Stop ends the routine and the timers but leaves the rows for the next
 * Initialize to destroy. The doubled sum in claimAllTotalAmount_ is shared: the label shows it,
 * the claim button tests it and Reward pays it. Events that may change a box lead to a delayed
 * re-read of the same sum, so label and payout stay equal.
 */
#include "world/IdleAllCashBoxesController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/EventManager.h"
#include "core/LetteredCurrency.h"
#include "core/SaveManager.h"
#include "core/ui/UiSound.h"
#include "world/AllCashBoxesMember.h"
#include "economy/CurrencyManager.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/QuillAnalytics.h"
#include "services/RewardedOffer.h"
#include "world/PlanetsData.h"

namespace Quillmark::Economy {

void IdleAllCashBoxesController::Initialize() {
  // Rows of an earlier opening go first; otherwise reopening would list each planet twice and
  // count its box twice in the total.
  for (auto& row : rows_)
    if (row) world().Destroy(row->gameObject());
  rows_.clear();
  claimAllTotalAmount_ = 0;

  const int current = currentPlanetIndex ? currentPlanetIndex()
                                         : Core::SaveManager::GetInt(Core::SaveManager::currentPlanet, 0);
  engine::Transform* parent = allCashBoxesMemberParent ? &allCashBoxesMemberParent->transform() : &transform();
  for (int j = 0; planetsData && j < planetsData->Length() && j <= current; ++j) {
    // Because fillers leave no row, a row's place in rows_ can differ from its planet: with planet
    // 1 a filler, rows_[1] is planet 2. Use row->planetIndex to find the planet, not the position
    // in the list.
    if (planetsData->data[static_cast<size_t>(j)].isDummy) continue;  // skipped, not a stop
    if (!allCashBoxesMember) break;
    engine::GameObject* go = world().Instantiate(allCashBoxesMember, parent);
    AllCashBoxesMember* row = go ? go->GetComponent<AllCashBoxesMember>() : nullptr;
    if (!row) continue;
    row->planetIndex = j;
    row->planetsData = planetsData;
    row->remoteCashBoxCapacityMultiplier = remoteCashBoxCapacityMultiplier;
    row->Initialize();
    rows_.emplace_back(row);
    claimAllTotalAmount_ += row->GetCurrentDollar();
  }
  // Doubled once, after the loop: boxes of 100 and 250 give 700.
  claimAllTotalAmount_ *= 2;
  if (auto* l = claimAllTotalAmountText.Get()) l->text = Core::GetLetteredCurrency(claimAllTotalAmount_, 2, true);

  const int n = static_cast<int>(rows_.size());
  if (n > kRowsInView && allCashBoxesMemberParent) {
    engine::RectTransform& content = *allCashBoxesMemberParent;
    // Stretches the content downwards by the rows that don't fit and scrolls it to the top: 7 rows
    // give (4 - 7) * 320 = -960 as the lower offset. With four rows or fewer the offsets stay as
    // they are.
    content.SetOffsets({content.offsetMin().x, static_cast<float>(kRowsInView - n) * kRowHeight},
                       {content.offsetMax().x, 0.0f});
    currentOffsetMaxY_ = 0.0f;
  }
  // Needs the finished rows and the reset scroll offset, since it works from both.
  ChooseRowTimers();

  SetIsOpen(true);
  PlayUiSound("planetsPopUp", 0.3f);
  if (auto* p = panel.Get()) {
    // A scale tween still running on the panel would compete with the new one.
    engine::TweenSystem& tweens = engine::Tweens(world());
    tweens.KillTweensOf(p->transform());
    tweens.Scale(p->transform(), 1.0f, 0.2f);
  }
  // The popup must already be marked open, because Refresh leaves its loop as soon as IsOpen is
  // false. Stopping the old handle first keeps a second Initialize without a Stop from running two
  // refresh loops.
  refresh_.Stop();
  refresh_ = StartRoutine(Refresh());
}

void IdleAllCashBoxesController::Stop() {
  SetIsOpen(false);
  refresh_.Stop();
  for (auto& row : rows_)
    if (row) row->StopTimer();
}

void IdleAllCashBoxesController::ChooseRowTimers() {
  const float top = allCashBoxesMemberParent ? std::fabs(allCashBoxesMemberParent->offsetMax().y) : 0.0f;
  // Example with 10 rows scrolled by 700: a = floor(700 / 320) = 2, so rows 1 to 6 run and the
  // others stop. Near the end of the list the upper bound is cut to the last row, and an empty
  // list skips the loop.
  const int a = static_cast<int>(std::floor(top / kRowHeight));
  const int count = static_cast<int>(rows_.size());
  const int last = std::min(a + kRowsInView, count - 1);
  const int first = a > 0 ? a - 1 : 0;
  for (int i = 0; i < count; ++i) {
    AllCashBoxesMember* row = rows_[static_cast<size_t>(i)].Get();
    if (!row) continue;
    if (i >= first && i <= last)
      row->StartTimer();
    else
      row->StopTimer();
  }
}

void IdleAllCashBoxesController::Update() {
  if (!IsOpen()) return;
  // While the pointer is held, the timers are left alone; clearing the flag lets the rows be
  // chosen once more after release, instead of on every frame.
  if (world().input.GetMouseButton()) {
    alreadySet_ = false;
    return;
  }
  const float top = allCashBoxesMemberParent ? std::fabs(allCashBoxesMemberParent->offsetMax().y) : 0.0f;
  // 0 / 0 counts as above the threshold: a list resting at its top keeps its timers.
  const float q = top > 0.0f ? std::fabs(currentOffsetMaxY_ / top) : 1.0f;
  if (q <= 0.001f) {
    if (!alreadySet_) {
      ChooseRowTimers();
      alreadySet_ = true;
    }
  } else {
    currentOffsetMaxY_ = top;
  }
}

void IdleAllCashBoxesController::RefreshTotal() {
  int64_t sum = 0;
  for (auto& row : rows_)
    if (row) sum += row->GetCurrentDollar();
  claimAllTotalAmount_ = 2 * sum;
  if (auto* l = claimAllTotalAmountText.Get()) l->text = Core::GetLetteredCurrency(claimAllTotalAmount_, 2, true);
}

// The bars of the running rows and the claim-all total follow the calendar while the list is
// open; the routine is the popup's own, so it stops with the popup, its object or the scene.
engine::Routine IdleAllCashBoxesController::Refresh() {
  while (IsOpen()) {
    co_await engine::WaitForSecondsRealtime{kRefreshSeconds};
    for (auto& row : rows_)
      if (row && row->timerRunning()) row->RefreshBar();
    // Sums every row, including those whose timers are stopped out of view.
    RefreshTotal();
  }
}

void IdleAllCashBoxesController::Reward() {
  CurrencyManager* wallet = CurrencyManager::Instance();
  if (!wallet) return;
  // Pays the stored total, the figure last written to the label, before the boxes are emptied.
  wallet->Increase(CurrencyType::Dollar, claimAllTotalAmount_);
  for (auto& row : rows_)
    if (row) row->ResetCashBox();
  engine::PrefsStore::Instance().Save();  // the wallet and every emptied box in one commit
  // With zero here, another tap stops at the check in ClaimAllCashBoxes2XRw without waiting for
  // the next refresh.
  claimAllTotalAmount_ = 0;
  if (auto* l = claimAllTotalAmountText.Get()) l->text = Core::GetLetteredCurrency(0, 2, true);
  const glm::vec3 from = claimAllTotalAmountText ? claimAllTotalAmountText->transform().position() : glm::vec3(0.0f);
  Core::EventManager::OnCurrencyIncreasedAnimation.Raise(1000, from, true);
  PlayUiSound("sell", 1.0f);
  // Read after the payout, so exactly one of the two button faces is chosen for the next claim.
  const bool token = wallet->CheckSkipItIsAvailable();
  if (auto* p = rewardedSkipItPanel.Get()) p->SetActive(token);
  if (auto* p = rewardedDefaultPanel.Get()) p->SetActive(!token);
}

void IdleAllCashBoxesController::ClaimAllCashBoxes2XRw() {
  engine::Log().debug("ClaimAllCashBoxes2XRw");
  if (claimAllTotalAmount_ <= 0) {
    Core::EventManager::OnMessageSent.Raise("NOT ENOUGH MONEY IN CASH BOXES", glm::vec2(0.0f, 800.0f), 1.0f);
    return;
  }
  // The grant may run after the popup has been destroyed; the reference is tested then, and a
  // missing popup makes the grant do nothing.
  engine::Ref<IdleAllCashBoxesController> self(this);
  auto grant = [self] {
    if (self) self->Reward();
  };
  if (!Services::RewardedOffer::Tap(std::move(grant), nullptr, nullptr,
                                    Services::QuillAnalytics::ButtonsParams::IdleAllCashBoxesClaimRW)) {
    if (auto* a = notReadyAnimator.Get()) a->SetTrigger("NotReady");
  }
}

// The total is read again a moment later (0.1 s real time), as the boxes settle.
void IdleAllCashBoxesController::OnChangedHandler() {
  if (!IsOpen()) return;
  engine::Ref<IdleAllCashBoxesController> self(this);
  engine::After(
      world(), kRefreshSeconds,
      [self] {
        // Checked a second time because the popup can close during the delay.
        if (self && self->IsOpen()) self->RefreshTotal();
      },
      true, engine::Ref<engine::Object>(this));
}

void IdleAllCashBoxesController::OnAnyCashBoxChangedHandler(CurrencyType) { OnChangedHandler(); }

void IdleAllCashBoxesController::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing the handlers twice.
  subscriptions_.Clear();
  subscriptions_.Add(Core::EventManager::OnIdleRocketArrive, {this, &IdleAllCashBoxesController::OnChangedHandler});
  subscriptions_.Add(Core::EventManager::OnAnyCashBoxChanged,
                     {this, &IdleAllCashBoxesController::OnAnyCashBoxChangedHandler});
}

void IdleAllCashBoxesController::OnDisable() { subscriptions_.Clear(); }

}  // namespace Quillmark::Economy
