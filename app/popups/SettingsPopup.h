#pragma once
// The settings popup and the gear button that opens it. The popup sits on a root canvas of its
// own ("SettingsCanvas", off until opened) above the screens and the flying coins: a dim that
// closes it on tap, and the panel "SettingsPopup" with the SoundToggle, MusicToggle and
// VibrationToggle rows and "SettingsClose". The popup is built before the button that opens it.
// Layout in reference units (1080 x 1920 portrait).
namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class PopupController;
}

namespace app::popups {

Quillmark::PopupController* BuildSettingsPopup(engine::World& w);
// The round gear button at the right of `screen`, below the counters, that opens `popup`.
engine::Button* BuildSettingsButton(engine::World& w, engine::GameObject* screen, Quillmark::PopupController* popup);
// Both of the above: the popup, then the button on the in-game screen.
Quillmark::PopupController* BuildSettingsButtonAndPopup(engine::World& w, engine::GameObject* ingameScreen);

}  // namespace app::popups
