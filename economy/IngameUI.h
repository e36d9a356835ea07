#pragma once
// The in-game root screen (desk and flight): it starts every level, raising OnGameStarted on
// its first frame, and shows the home button (the saga map's door) once the player has left the
// first planet. A component of the level scene's canvas, rebuilt with every load.
//
// Kept minimal until the root-screen framework lands: it will derive from RootUIBase (shown
// only in Ingame) and add the popup rules of the home button (hidden while the planets panel,
// the shop or the skill panel is open) and the button's click sound.
#include "engine/Object.h"

namespace Quillmark {
class RocketController;
}

namespace Quillmark::Economy {

class IngameUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> homeButton;

  // The home button's click: opens the saga map.
  void OnClickHomeButton();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnLiftOffHandler(RocketController* rocket);
  void OnLevelProceededHandler();
  void OnLevelRetriedHandler();
  // Shown only past the first planet ("currentPlanet" above 0).
  void ShowHomeButtonByPlanet();
  void ShowHomeButton(bool show);

  bool subscribed_ = false;
};

}  // namespace Quillmark::Economy
