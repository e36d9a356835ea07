/*
 * Scales a button's rect between zero and one in answer to game and panel events. Each handler
 * reduces its event to shown or hidden and passes that to Show, which replaces the running tween.
 * The tutorial step is read from the store at each event that could show the button, so playing it
 * takes effect at the next such event.
 */
#include "economy/NoAdsHider.h"

#include "core/EventManager.h"
#include "core/ui/PopupBase.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;

bool NoAdsHider::IsClaimStepPlayed() { return engine::PrefsStore::Instance().GetInt(kClaimStepKey, 0) != 0; }

void NoAdsHider::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void NoAdsHider::OnEnable() {
  subscriptions_.Add(EventManager::OnGameStarted, {this, &NoAdsHider::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &NoAdsHider::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnUpgradePanelVisualChanged,
                     {this, &NoAdsHider::OnCoveringPanelVisualChangedHandler});
  subscriptions_.Add(EventManager::OnRocketUnlockCanvasVisualChanged,
                     {this, &NoAdsHider::OnCoveringPanelVisualChangedHandler});
  subscriptions_.Add(EventManager::OnPlanetsCanvasVisualChanged,
                     {this, &NoAdsHider::OnCoveringPanelVisualChangedHandler});
}

void NoAdsHider::OnDisable() { subscriptions_.Clear(); }

void NoAdsHider::OnGameStartedHandler() {
  // Before the step is played this leaves the button as it is instead of hiding it.
  if (IsClaimStepPlayed()) Show(true);
}

void NoAdsHider::OnLiftOffHandler(RocketController*) { Show(false); }

void NoAdsHider::OnCoveringPanelVisualChangedHandler(PopupBase* popup) {
  // Any report hides the button unless the step is played and the panel is closed (a panel
  // gone missing counts as closed).
  Show(IsClaimStepPlayed() && !(popup && popup->IsOpen()));
}

void NoAdsHider::Show(bool on) {
  // Events can come closer together than the 0.1 second scaling; without the kill, two tweens
  // would pull the scale in opposite directions.
  _tween.Kill();
  shown_ = on;
  if (engine::RectTransform* rect = _rectTransform.Get())
    _tween = engine::Tweens(world()).Scale(rect->transform(), on ? 1.0f : 0.0f, kScaleSeconds);
}

}  // namespace Quillmark::Economy
