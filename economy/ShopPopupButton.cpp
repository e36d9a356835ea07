/*
 * Passes the shop panel's reports to the base toggle and folds two mode flags into one scale. The
 * flags stay separate so that leaving one mode while the other still holds keeps the button at
 * zero.
 */
#include "economy/ShopPopupButton.h"

#include "core/EventManager.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;

void ShopPopupButton::SignUpEvents() {
  TwoStateButton::SignUpEvents();
  subscriptions_.Add(EventManager::OnShopPanelVisualChanged, {this, &ShopPopupButton::OnShopPanelVisualChangedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &ShopPopupButton::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &ShopPopupButton::OnPvpModeHandler});
}

void ShopPopupButton::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  ScaleByMode();
}

void ShopPopupButton::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  ScaleByMode();
}

void ShopPopupButton::ScaleByMode() {
  // A mode change within the 0.3 s must stop the earlier scale, or two tweens would pull on one
  // transform. This scales the button itself, while SetActive scales its parent, so the two do not
  // collide.
  modeTween_.Kill();
  const float scale = isHighScoreMode || isPvpMode ? 0.0f : kShownScale;
  modeTween_ = engine::Tweens(world()).Scale(transform(), scale, kScaleSeconds);
}

}  // namespace Quillmark::Economy
