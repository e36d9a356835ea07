#pragma once
// One of the player's on/off settings (sound, music, vibration) as a shared data asset: its
// current state, the pictures its toggle shows, and its storage under the asset's own name in the
// preferences store (1 on, 0 off, absent reads on). Owned by SettingsAssets for the whole process,
// so scene components keep an engine::Ref to it; the value changes only by the toggle's tap and
// reaches the store only when the settings popup closes.
#include <string>

#include <glm/glm.hpp>

#include "core/settings/SettingsElementType.h"
#include "engine/Object.h"

namespace Quillmark {

// A toggle picture made of the renderer's procedural sprites: a shape, its tint and a caption.
struct SettingsSprite {
  std::string sprite = "rounded";
  glm::vec4 color{1.0f};
  std::string caption;
};

class SettingsBoolElement : public engine::Object {
 public:
  SettingsBoolElement(std::string assetName, SettingsElementType settingType, SettingsSprite on, SettingsSprite off);

  // The asset's name: also its key in the preferences store.
  const std::string& name() const { return name_; }

  bool currentValue = true;
  SettingsSprite onImage;
  SettingsSprite offImage;
  SettingsElementType type;

  // The asset is loaded: currentValue = (stored int under the name, default 1) == 1.
  void OnEnable();
  // Flips the value and tells the bus.
  void InvertValue();
  // Raises OnSettingsElementStateChanged(type, currentValue).
  void SendCurrentEvent();
  const SettingsSprite& GetSprite() const { return currentValue ? onImage : offImage; }
  // Stores 1 or 0 under the name and writes the store to disk now.
  void PersistValue();

 private:
  std::string name_;
};

}  // namespace Quillmark
