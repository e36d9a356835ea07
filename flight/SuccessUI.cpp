/*
 * Event handlers store what they hear in flags, and the success event reads them: the race flag
 * picks which of two panels opens, the best-score flag picks the caption. Both panels share this
 * screen, so showing one first collapses the other to zero scale and swaps the background dims.
 * The normal path then starts the arc and a routine that counts the figures up; a claim shrinks
 * the arc, then the panel, and raises an event at the end. Tween callbacks run after the method
 * that made them has returned, so they hold refs and test them before use.
 */
#include "flight/SuccessUI.h"

#include "core/EventManager.h"
#include "core/LongValue.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/ui/UiSound.h"
#include "desk/RocketsData.h"
#include "economy/CurrencyManager.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/ClaimArcController.h"
#include "flight/PVPManager.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"
#include "services/QuillAnalytics.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveManager;
using Economy::CurrencyManager;

namespace {

void SetScale(engine::GameObject* go, float s) {
  if (go) go->transform().localScale = glm::vec3(s);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void SuccessUI::OnEnable() {
  // Starting from an empty set keeps a second enable from leaving each handler subscribed twice,
  // which would open the panel and run the count-up twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &SuccessUI::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnHighScoreBeat, {this, &SuccessUI::OnHighScoreBeatHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &SuccessUI::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &SuccessUI::OnPvpModeHandler});
}

void SuccessUI::OnDisable() { subscriptions_.Clear(); }

// Prefers the manager set on this component and falls back to the locator. The result can be null,
// so callers test it.
RocketManager* SuccessUI::Rockets() const {
  if (rocketManager) return rocketManager.Get();
  InstanceManager::Managers* managers = InstanceManager::Managers::instance();
  return managers ? managers->rocketManager.Get() : nullptr;
}

// Has to arrive before ShowScore writes its caption, which happens ahead of that routine's wait.
// The routine clears the flag when it ends.
void SuccessUI::OnHighScoreBeatHandler() { highScoreBeat = true; }

void SuccessUI::OnPvpModeHandler(bool active) { isPvpMode = active; }

void SuccessUI::OnFuelEmptyHandler(RocketController* rocket) {
  RocketManager* rockets = Rockets();
  // The event carries the rocket that ran dry; one that isn't the player's leaves the title alone.
  if (!rockets || !rocket || rockets->userRc.Get() != rocket) return;
  if (completeText) completeText->text = kFuelDepleted;
}

void SuccessUI::OnGameSucceededHandler() {
  if (isPvpMode) {
    ShowPvpPanel();
  } else {
    ShowNormalPanel();
  }
}

void SuccessUI::ShowNormalPanel() {
  if (pvpDim) pvpDim->gameObject()->SetActive(false);
  SetScale(PVPPanel.Get(), 0.0f);
  if (defaultGreenDim) defaultGreenDim->gameObject()->SetActive(true);
  // A static of the arc's class, set before Begin() below so the arc starts with this panel's
  // parameter in place.
  ClaimArcController::ActivePanelParams = Services::QuillAnalytics::ButtonsParams::SucceedClaim;

  ClaimArcController* arc = claimMultiplier.Get();
  engine::GameObject* panel = completePanel.Get();
  // Both grow from zero: the panel first, then the arc.
  SetScale(panel, 0.0f);
  if (arc) SetScale(arc->gameObject(), 0.0f);
  engine::TweenSystem& tweens = engine::Tweens(world());
  if (panel) {
    // With no arc this ref is empty and the callback does nothing; the same test covers an arc
    // destroyed while the panel was growing.
    engine::Ref<ClaimArcController> arcRef(arc);
    tweens.Scale(panel->transform(), 1.0f, kPanelSeconds).OnComplete([arcRef] {
      if (arcRef) engine::Tweens(arcRef->world()).Scale(arcRef->transform(), 1.0f, kPanelSeconds);
    });
  } else if (arc) {
    // Without a panel there is no completion to chain from, so the arc grows at once.
    tweens.Scale(arc->transform(), 1.0f, kPanelSeconds);
  }
  // Begins while the arc is still at zero scale: the panel takes 0.1 s to grow, then the arc
  // another 0.1 s.
  if (arc) arc->Begin();
  StartRoutine(ShowScore());
}

engine::Routine SuccessUI::ShowScore() {
  if (scoreTxt) scoreTxt->text = "0m";
  if (earnTxt) earnTxt->text = "0";
  if (diamondText) diamondText->text = "0";
  if (scoreTxt_Label) scoreTxt_Label->text = highScoreBeat ? "BEST SCORE" : "SCORE";
  // 0.2 s matches the two 0.1 s growth tweens, so the counting starts about when the arc reaches
  // full size.
  co_await engine::WaitForSeconds{kDelayToShowScore};
  PlayUiSound("scoreIncrease", 0.5f, 1.0f);

  // The targets are read now, after the wait: the level's payout is in them by then.
  InstanceManager::Managers* managers = InstanceManager::Managers::instance();
  // A missing manager, wallet or level value gives a target of 0, so its label simply stays at
  // zero.
  const ScoreManager* score = managers ? managers->scoreManager.Get() : nullptr;
  const float height = score ? static_cast<float>(score->Score()) : 0.0f;
  const CurrencyManager* wallet = CurrencyManager::Instance();
  const float dollars =
      wallet && wallet->currencyForLevel ? static_cast<float>(wallet->currencyForLevel->Value()) : 0.0f;
  const float diamonds =
      wallet && wallet->diamondForLevel ? static_cast<float>(wallet->diamondForLevel->Value()) : 0.0f;

  engine::TweenSystem& tweens = engine::Tweens(world());
  // Starts one tween per label, so the three figures climb together. The setter captures `ref` and
  // `write` by value because it outlives this routine. OutCubic runs fast, then settles: for a
  // height of 800, half a second in shows 1 - 0.5^3 = 0.875 of it, "700m".
  auto countUp = [&](const engine::Ref<engine::Label>& label, float target, auto write) {
    engine::Label* l = label.Get();
    if (!l) return;
    engine::Ref<engine::Label> ref(l);
    tweens
        .To<float>([] { return 0.0f; },
                   [ref, write](float v) {
                     if (ref) ref->text = write(v);
                   },
                   target, kCountUpSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(l);
  };
  countUp(scoreTxt, height, [](float v) { return std::to_string(static_cast<int64_t>(v)) + "m"; });
  auto lettered = [](float v) { return CurrencyManager::GetLetteredCurrency(static_cast<int64_t>(v), 2, true); };
  countUp(earnTxt, dollars, lettered);
  countUp(diamondText, diamonds, lettered);
  highScoreBeat = false;
}

void SuccessUI::ShowPvpPanel() {
  if (ClaimArcController* arc = claimMultiplier.Get()) SetScale(arc->gameObject(), 0.0f);
  SetScale(completePanel.Get(), 0.0f);
  if (defaultGreenDim) defaultGreenDim->gameObject()->SetActive(false);
  if (pvpDim) pvpDim->gameObject()->SetActive(true);
  if (engine::GameObject* panel = PVPPanel.Get()) {
    panel->transform().localScale = glm::vec3(0.0f);
    engine::Tweens(world()).Scale(panel->transform(), 1.0f, kPanelSeconds);
  }

  InstanceManager::Managers* managers = InstanceManager::Managers::instance();
  // Without a race manager `won` is false, so the loss header and the continue button are chosen.
  const PVPManager* race = managers ? managers->pvpManager.Get() : nullptr;
  // A tie is a loss: the player has to climb higher than the rival.
  const bool won = race && race->playerScore > race->aiScore;
  SetShown(PVPHeaderWin, won);
  SetShown(PVPButtonClaim, won);
  SetShown(PVPHeaderLoose, !won);
  SetShown(PVPButtonContinue, !won);
  if (PVPDesc) PVPDesc->text = won ? kWinText : kLossText;
  // A loss writes nothing, so a win stored earlier stays true.
  if (won) SaveManager::SetBool(SaveManager::isUserWinPvp, true);

  if (RocketManager* rockets = Rockets(); rockets && rockets->rocketsData && PVPRocketIcon) {
    if (const RocketsData::RocketData* model = rockets->rocketsData->At(rockets->CurrentRocketIndex()))
      PVPRocketIcon->icon = model->SkinRocketIcon();
  }
}

// Pays first and animates afterwards, so the earnings don't depend on the tweens finishing. The
// arc shrinks for 0.1 s, then the panel for 0.2 s, so the closing event comes about 0.3 s after
// the press.
void SuccessUI::ClaimButton(int multiplier) {
  if (CurrencyManager* wallet = CurrencyManager::Instance()) wallet->MultiplyLastEarnings(multiplier);
  engine::Ref<SuccessUI> self(this);
  auto foldPanel = [self] {
    if (!self) return;
    engine::GameObject* panel = self->completePanel.Get();
    auto finish = [self] {
      if (!self) return;
      if (self->defaultGreenDim) self->defaultGreenDim->gameObject()->SetActive(false);
      // Cleared before the event is raised, so its listeners already read false.
      SaveManager::SetBool(SaveManager::IsLastPlayedModeHighScore, false);
      EventManager::OnUserClaimedLevelEarnings.Raise();
    };
    if (panel) {
      engine::Tweens(self->world()).Scale(panel->transform(), 0.0f, kPanelOutSeconds).OnComplete(finish);
    } else {
      // With no panel to shrink, the last step runs directly; otherwise the event would not be
      // raised.
      finish();
    }
  };
  if (ClaimArcController* arc = claimMultiplier.Get()) {
    engine::Tweens(world()).Scale(arc->transform(), 0.0f, kPanelSeconds).OnComplete(foldPanel);
  } else {
    foldPanel();
  }
}

// Leaves the wallet and the panel as they are and only raises the event.
void SuccessUI::PvpClaimButton() { EventManager::OnLevelRetried.Raise(); }

}  // namespace Quillmark
