#pragma once
// Builders for the UI framework's screens and popups, called by the level scene's builder. Each
// returns the component the rest of the scene wires to. Order matters where a component reads its
// surroundings when it is created: BuildUiRoot makes the root screens first and adds UIManager
// last, so UIManager's initialization finds them; the settings popup must exist before the
// in-game screen whose button opens it. Layout in reference units (1080 x 1920 portrait).
#include <vector>

#include "core/haptics/VibrationTypes.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace Quillmark {
class IngameUI;
class PopupController;
class PopupMessage;
class PregameUI;
class RootUIBase;
class UIManager;
class VibrationManager;
}  // namespace Quillmark

namespace app::screens {

struct LevelUi {
  Quillmark::UIManager* uiManager = nullptr;
  Quillmark::PregameUI* pregame = nullptr;
  Quillmark::IngameUI* ingame = nullptr;
  Quillmark::RootUIBase* success = nullptr;  // stand-ins until the level screens are built
  Quillmark::RootUIBase* fail = nullptr;
  Quillmark::PopupController* settingsPopup = nullptr;
  Quillmark::PopupMessage* toast = nullptr;
};

// The whole UI of a level scene: settings popup, root screens under "UIRoot" with UIManager,
// and the toast on top.
LevelUi BuildLevelUi(engine::World& w);

// The settings popup on its own canvas ("SettingsCanvas", hidden until opened): a panel with the
// sound, music and vibration toggles and a close button. `parent` may be null.
Quillmark::PopupController* BuildSettingsPopup(engine::World& w, engine::GameObject* parent = nullptr);

// The toast label ("PopupMessage") on its own canvas above everything else.
Quillmark::PopupMessage* BuildToast(engine::World& w, engine::GameObject* parent = nullptr);

// "UIRoot" with the four root screens in state order and then UIManager. `settingsPopup` is what
// the in-game screen's settings button opens (may be null).
LevelUi BuildUiRoot(engine::World& w, Quillmark::PopupController* settingsPopup);

// The level scene's VibrationManager on its own object, with the clips of assets/haptics.json.
Quillmark::VibrationManager* BuildVibrationManager(engine::World& w, engine::GameObject* parent,
                                                   std::vector<Quillmark::TypeHapticClip> clips);

}  // namespace app::screens
