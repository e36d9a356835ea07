/*
 * Keeps one on/off value in memory and in the store: OnEnable reads it, InvertValue flips it in
 * memory and raises the event, PersistValue writes it out. Calling OnEnable again discards a flip
 * that was not persisted.
 */
#include "core/settings/SettingsBoolElement.h"

#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace Quillmark {

SettingsBoolElement::SettingsBoolElement(std::string assetName, SettingsElementType settingType, SettingsSprite on,
                                         SettingsSprite off)
    : onImage(std::move(on)), offImage(std::move(off)), type(settingType), name_(std::move(assetName)) {}

void SettingsBoolElement::OnEnable() {
  // Only an exact 1 reads on: 1 is all that PersistValue ever writes for on.
  currentValue = engine::PrefsStore::Instance().GetInt(name_, 1) == 1;
}

void SettingsBoolElement::InvertValue() {
  // Changed before the event goes out, so handlers that read the asset see the new state.
  currentValue = !currentValue;
  SendCurrentEvent();
}

void SettingsBoolElement::SendCurrentEvent() {
  Core::EventManager::OnSettingsElementStateChanged.Raise(type, currentValue);
}

void SettingsBoolElement::PersistValue() {
  auto& store = engine::PrefsStore::Instance();
  store.SetInt(name_, currentValue ? 1 : 0);
  store.Save();
  engine::Log().debug("settings: {} saved {}", name_, currentValue ? "on" : "off");
}

}  // namespace Quillmark
