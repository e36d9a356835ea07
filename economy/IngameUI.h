#pragma once
// The root screen of the Ingame state: the desk and flight screen with the counters and the side
// buttons. On its first frame it starts the level (every level scene begins this way). The home
// button, which opens the saga map, shows only beyond the first planet and hides in flight and
// while a shop, planets or skill popup is open. A scene component of the level scene; its
// handlers are subscribed while it is enabled.
#include "core/SubscriptionSet.h"
#include "core/ui/RootUIBase.h"
#include "engine/Ref.h"

namespace Quillmark {
class PopupBase;
class RocketController;
}  // namespace Quillmark

namespace Quillmark::Economy {

class IngameUI : public RootUIBase {
 public:
  IngameUI() { gameState = GameState::Ingame; }

  engine::Ref<engine::GameObject> homeButton;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The home button's tap: raises OnHomeButtonClicked and plays settings_button.
  void OnClickHomeButton();

 private:
  void ShowHomeByPlanet();
  void SetHomeVisible(bool on);
  void OnLiftOffHandler(RocketController* rocket);
  void OnLevelProceededHandler();
  void OnLevelRetriedHandler();
  void OnPopupVisualChangedHandler(PopupBase* popup);

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
