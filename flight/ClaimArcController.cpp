/*
 * Swings a needle over five segments and pays the owning screen's claim with the multiplier it
 * points at. Begin resets the arc, Update moves the needle, and FixedUpdate turns its angle into
 * multiplier_ and repaints the segments. The two press handlers wrap a claim in ClaimLater and
 * hand it to an ad or token offer, so payment arrives later through Claim. isStopped_ freezes both
 * update steps, claimed_ lets one payout through per Begin, and begins_ voids callbacks left over
 * from an earlier Begin.
 */
#include "flight/ClaimArcController.h"

#include "core/LongValue.h"
#include "core/RemoteVariableSO.h"
#include "core/ui/UiSound.h"
#include "economy/CurrencyManager.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/ArcNeedle.h"
#include "services/AdsManager.h"
#include "services/RewardedOffer.h"

namespace Quillmark {

namespace {
// The shipped delay before "No thanks" shows, for an arc built without the remote value.
constexpr float kDefaultNoThanksDelay = 2.0f;
constexpr glm::vec4 kLit{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void ClaimArcController::Awake() { Initialize(); }

// Runs from Awake and again from Begin, so a screen may start the arc before Awake has run. The
// pivot angles and the unlit colour must be read before the needle moves or a segment is lit, or
// the altered values would become the defaults.
void ClaimArcController::Initialize() {
  if (isInitialized_) return;
  isInitialized_ = true;
  if (engine::GameObject* pivot = cursorPivot.Get()) defaultLocalEulers_ = pivot->transform().localEulerAngles();
  if (engine::Image* first = multipliers[0].Get()) lowlightColor_ = first->color;
  // Sampled once: a label assigned after this point is never filled.
  hasTextTarget_ = static_cast<bool>(targetText);
}

// Without a wallet the token counts as missing, so the default panel shows.
void ClaimArcController::Begin() {
  Economy::CurrencyManager* wallet = Economy::CurrencyManager::Instance();
  const bool token = wallet && wallet->CheckSkipItIsAvailable();
  if (rewardedSkipItPanel) rewardedSkipItPanel->SetActive(token);
  if (rewardedDefaultPanel) rewardedDefaultPanel->SetActive(!token);
  Begin(nullptr);
}

void ClaimArcController::Begin(std::function<void(int)> customCallback) {
  Initialize();
  // Callbacks made before this remember the old count. One made at count 1 finds 2 here and does
  // nothing.
  ++begins_;
  customOnClaim_ = std::move(customCallback);
  claimed_ = false;
  if (engine::GameObject* pivot = cursorPivot.Get()) pivot->transform().SetLocalEulerAngles(defaultLocalEulers_);
  isStopped_ = false;
  if (claimButton) claimButton->interactable = true;
  if (noThanksButton) noThanksButton->interactable = true;
  PaintAllLowlight();

  // A timer from the previous Begin would otherwise reveal "No thanks" too early in this one.
  relock_.Kill();
  noThanksDelay_.Kill();
  if (engine::Button* noThanks = noThanksButton.Get()) {
    noThanks->gameObject()->SetActive(false);
    const float delay = remoteNoThanksDelay ? remoteNoThanksDelay->value() : kDefaultNoThanksDelay;
    engine::Ref<engine::Button> button(noThanks);
    noThanksDelay_ = engine::After(
        world(), delay,
        [button] {
          if (button) button->gameObject()->SetActive(true);
        },
        true, engine::Ref<engine::Object>(this));
  }
}

void ClaimArcController::PaintAllLowlight() {
  for (const auto& segment : multipliers)
    if (segment) segment->color = lowlightColor_;
}

void ClaimArcController::Update() {
  if (isStopped_) return;
  angle_ = ClaimArc::NeedleAngle(world().time.time, speed);
  if (engine::GameObject* pivot = cursorPivot.Get()) {
    glm::vec3 e = pivot->transform().localEulerAngles();
    // Only z changes, and with the sign flipped: a needle angle of 30 is written as -30.
    e.z = -angle_;
    pivot->transform().SetLocalEulerAngles(e);
  }
}

void ClaimArcController::FixedUpdate() {
  if (isStopped_) return;
  const ClaimArc::ArcZone zone = ClaimArc::ZoneOf(angle_);
  multiplier_ = zone.multiplier;
  // Text and colours change only when the needle enters another segment; multiplier_ above is
  // refreshed on every step regardless.
  if (zone.segment == lastIndex_) return;
  if (hasTextTarget_ && targetText) {
    Economy::CurrencyManager* wallet = Economy::CurrencyManager::Instance();
    const int64_t earnings = wallet && wallet->currencyForLevel ? wallet->currencyForLevel->Value() : 0;
    // Shows the payout of the current zone: level earnings of 500 in an x3 zone are formatted as
    // 1500.
    targetText->text = ClaimArc::FillPlaceholder(
        textFormat, Economy::CurrencyManager::GetLetteredCurrency(earnings * multiplier_, 2, true));
  }
  if (engine::Image* last = multipliers[static_cast<size_t>(lastIndex_)].Get()) last->color = lowlightColor_;
  if (engine::Image* lit = multipliers[static_cast<size_t>(zone.segment)].Get()) lit->color = kLit;
  lastIndex_ = zone.segment;
}

void ClaimArcController::LockButtons() {
  if (claimButton) claimButton->interactable = false;
  if (noThanksButton) noThanksButton->interactable = false;
}

// The multiplier is fixed now if it is zero or more; a negative one reads multiplier_ when the
// callback runs. The arc reference is tested first, because begins_ cannot be read once the arc is
// gone.
std::function<void()> ClaimArcController::ClaimLater(int multiplier) {
  engine::Ref<ClaimArcController> self(this);
  const int begin = begins_;
  return [self, begin, multiplier] {
    if (!self || self->begins_ != begin) return;
    self->Claim(multiplier < 0 ? self->multiplier_ : multiplier);
  };
}

void ClaimArcController::PressedClaim() {
  PlayUiSound("sell", 1.0f);
  if (claimButton) claimButton->interactable = false;
  Economy::CurrencyManager* wallet = Economy::CurrencyManager::Instance();
  if (wallet && wallet->CheckSkipItIsAvailable()) {
    // The token pays the zone at once; the needle may keep swinging, but nothing can claim again.
    LockButtons();
    Services::RewardedOffer::Tap(ClaimLater(-1), nullptr, nullptr, ActivePanelParams);
    return;
  }
  // The zone at the press: the needle stops in this same frame when the video is accepted.
  const int pressed = multiplier_;
  Services::AdsManager* ads = Services::AdsManager::instance();
  // The first callback pays the zone at the press and the other two pay x1. If more than one of
  // them fires, claimed_ lets the first through and drops the rest.
  const bool accepted =
      ads && ads->TryShowRewarded(ClaimLater(pressed), ClaimLater(1), ClaimLater(1), ActivePanelParams);
  if (accepted) {
    isStopped_ = true;
    if (noThanksButton) noThanksButton->interactable = false;
    return;
  }
  // No video was accepted, so the needle keeps swinging and the claim button comes back after the
  // relock delay, unless a claim has landed by then.
  if (notReadyAnimator) notReadyAnimator->SetTrigger(kNotReadyTrigger);
  relock_.Kill();
  engine::Ref<engine::Button> button = claimButton;
  engine::Ref<ClaimArcController> self(this);
  relock_ = engine::After(
      world(), kNotReadyRelockSeconds,
      [self, button] {
        if (self && !self->claimed_ && button) button->interactable = true;
      },
      true, engine::Ref<engine::Object>(this));
}

void ClaimArcController::PressedNoThanks() {
  LockButtons();
  PlayUiSound("sell", 1.0f);
  isStopped_ = true;
  std::function<void()> claimOne = ClaimLater(1);
  Services::AdsManager* ads = Services::AdsManager::instance();
  // With no ads manager, or when the interstitial is refused, x1 is claimed at once, so the screen
  // is not left waiting.
  if (!ads || !ads->TryShowInterstitial(claimOne, ActivePanelParams)) claimOne();
}

void ClaimArcController::Claim(int multiplier) {
  if (claimed_) return;
  // Set before the callback runs, so a nested Claim from inside it returns at the top.
  claimed_ = true;
  LockButtons();
  relock_.Kill();
  if (customOnClaim_) {
    customOnClaim_(multiplier);
  } else if (onClaim) {
    onClaim(multiplier);
  }
}

}  // namespace Quillmark
