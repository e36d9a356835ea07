/*
 * Takes a rewarded offer on release and runs the purchase callback once it is paid, while each
 * rocket item tap separately picks which of the two panels shows.
 */
#include "economy/PercentRWButton.h"

#include "core/EventManager.h"
#include "economy/CurrencyManager.h"
#include "economy/RewardedOfferPort.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;

void PercentRWButton::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnRocketItemClicked, {this, &PercentRWButton::OnRocketItemClickedHandler});
}

void PercentRWButton::OnDisable() { subscriptions_.Clear(); }

void PercentRWButton::OnPointerUp() {
  // The video can end after the scene is gone: the reward holds a handle, not the button.
  engine::Ref<PercentRWButton> self(this);
  RewardedOfferPort::Tap(
      [self] {
        // The handle tests false once the button is gone, and the reward is then dropped.
        if (self) self->Reward();
      },
      RewardedSource::RocketPurchasePercent);
}

void PercentRWButton::Reward() {
  // The callback is optional; the button shrinks away without one too.
  if (onPurchaseRW) onPurchaseRW();
  engine::Tweens(world()).Scale(transform(), 0.0f, kShrinkSeconds);
}

void PercentRWButton::OnRocketItemClickedHandler(int) {
  CurrencyManager* wallet = CurrencyManager::Instance();
  // A missing wallet counts as having no token, so the default panel shows.
  const bool token = wallet && wallet->CheckSkipItIsAvailable();
  if (rewardedSkipItPanel) rewardedSkipItPanel->SetActive(token);
  if (rewardedDefaultPanel) rewardedDefaultPanel->SetActive(!token);
}

}  // namespace Quillmark::Economy
