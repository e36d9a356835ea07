#pragma once
// Builders for the UI framework's screens and popups, called by the level scene's builder. Each
// returns the component the rest of the scene wires to. The layout they expect is the level
// scene's: one screen canvas holding a stretched "UIRoot", with the root screens as stretched
// children of UIRoot in state order (each with its own nested Canvas as its show/hide switch),
// then UIManager; the settings popup and the toast sit on canvases of their own above all that.
// Order matters where a component reads its surroundings when it is created:
//   - the root screens before AddUIManager (UIManager initializes them as it is created);
//   - the popup before the button that opens it (BuildSettingsButtonAndPopup does both);
//   - the toast's label in place before the toast is added (BuildToast does it).
// Layout in reference units (1080 x 1920 portrait).
#include <vector>

#include "core/haptics/VibrationTypes.h"

namespace engine {
class Button;
class World;
class GameObject;
}  // namespace engine

namespace Quillmark {
class PopupController;
class PopupMessage;
class PregameUI;
class RootUIBase;
class UIManager;
class VibrationManager;
namespace Economy {
class IngameUI;
}
}  // namespace Quillmark

namespace app::screens {

// --- root screens, each a stretched child of `uiRoot`
Quillmark::PregameUI* BuildPregameScreen(engine::World& w, engine::GameObject* uiRoot);
// The in-game screen with the dollar and diamond counters ("DollarText", "DiamondText": SubUIText
// elements, for the wallet's text setters), the home button and the settings button.
Quillmark::Economy::IngameUI* BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot);
// Stand-ins for the economy's result screens: a dim and a headline, so state changes show.
Quillmark::RootUIBase* BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot);
Quillmark::RootUIBase* BuildFailScreen(engine::World& w, engine::GameObject* uiRoot);
// UIManager on `host`, initializing the screens under `uiRoot`. After the last screen.
Quillmark::UIManager* AddUIManager(engine::World& w, engine::GameObject* host, engine::GameObject* uiRoot);

// --- popups and overlays, each on its own canvas
// "SettingsCanvas" (off until opened): a dim that closes it on tap, and the panel
// "SettingsPopup" with the SoundToggle, MusicToggle and VibrationToggle rows and "SettingsClose".
Quillmark::PopupController* BuildSettingsPopup(engine::World& w);
// The round gear button at the right of `screen`, below the counters, that opens `popup`.
engine::Button* BuildSettingsButton(engine::World& w, engine::GameObject* screen, Quillmark::PopupController* popup);
// Both of the above: the popup, then the button on the in-game screen.
Quillmark::PopupController* BuildSettingsButtonAndPopup(engine::World& w, engine::GameObject* ingameScreen);
// "MessageCanvas" above everything with the "PopupMessage" toast label.
Quillmark::PopupMessage* BuildToast(engine::World& w);

// --- haptics
// The level scene's VibrationManager on its own object under `parent` (may be null), with the
// clips of assets/haptics.json (VibrationManager::LoadClips).
Quillmark::VibrationManager* BuildVibrationManager(engine::World& w, engine::GameObject* parent,
                                                   std::vector<Quillmark::TypeHapticClip> clips);

// --- all of it, as a level scene lays it out (tests and tools)
struct LevelUi {
  Quillmark::UIManager* uiManager = nullptr;
  Quillmark::PregameUI* pregame = nullptr;
  Quillmark::Economy::IngameUI* ingame = nullptr;
  Quillmark::RootUIBase* success = nullptr;
  Quillmark::RootUIBase* fail = nullptr;
  Quillmark::PopupController* settingsPopup = nullptr;
  Quillmark::PopupMessage* toast = nullptr;
};
LevelUi BuildLevelUi(engine::World& w);

}  // namespace app::screens
