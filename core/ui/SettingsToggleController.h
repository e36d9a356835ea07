#pragma once
// A toggle button of the settings popup: switches one setting on tap, shows the setting's
// picture, and stores the setting when the settings popup has finished closing (so toggles made
// while the popup is open are lost if the game quits before it closes). On its first frame it
// announces the setting's state, so every listener learns the settings at scene start. A scene
// component on the toggle's object; its subscription goes with it.
#include "core/SubscriptionSet.h"
#include "core/settings/SettingsBoolElement.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quillmark {

class SettingsToggleController : public engine::Component {
 public:
  engine::Ref<SettingsBoolElement> element;
  // The image showing the setting's state, and the caption drawn on it.
  engine::Ref<engine::Image> activeImage;
  engine::Ref<engine::Label> activeCaption;

  void Start() override;
  void OnDestroy() override;

  // The button's tap: flip the setting, show it, and tell the audio side to re-apply.
  void OnTouchOccured();

 private:
  void ShowSprite();
  void OnSettingsPopupClosedHandler();

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
