/*
 * Keeps a toggle button in step with the setting it refers to: Start shows and announces the
 * current value, a tap flips it in the element and redraws the button, and the popup's closing
 * calls PersistValue whether or not a tap came before.
 */
#include "core/ui/SettingsToggleController.h"

#include "core/EventManager.h"
#include "engine/Log.h"

namespace Quillmark {

void SettingsToggleController::Start() {
  ShowSprite();
  if (SettingsBoolElement* e = element.Get())
    e->SendCurrentEvent();
  else
    engine::Log().error("settings: toggle '{}' has no setting", gameObject()->name());
  subscriptions_.Add(Core::EventManager::OnSettingsPopupClosed,
                     {this, &SettingsToggleController::OnSettingsPopupClosedHandler});
}

void SettingsToggleController::OnDestroy() { subscriptions_.Clear(); }

void SettingsToggleController::OnTouchOccured() {
  SettingsBoolElement* e = element.Get();
  if (!e) return;
  e->InvertValue();
  ShowSprite();
  // Raised after the flip, so a listener that reads the setting gets the new value.
  Core::EventManager::OnSettingsToggled.Raise();
}

void SettingsToggleController::ShowSprite() {
  const SettingsBoolElement* e = element.Get();
  if (!e) return;
  const SettingsSprite& s = e->GetSprite();
  if (engine::Image* img = activeImage.Get()) {
    img->sprite = s.sprite;
    img->color = s.color;
  }
  if (engine::Label* caption = activeCaption.Get()) caption->text = s.caption;
}

void SettingsToggleController::OnSettingsPopupClosedHandler() {
  if (SettingsBoolElement* e = element.Get()) e->PersistValue();
}

}  // namespace Quillmark
