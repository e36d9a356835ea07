#pragma once
// The level's UI, built in this order (the order of the screens' subscriptions):
//   "Canvas" with "UIRoot", and under it the root screens in state order: Pregame, Ingame (then
//   the settings popup on its own canvas and its gear button on the in-game screen), Success,
//   Fail; UIManager on the canvas after the last screen, since it initializes them as it is
//   created; the toast; "CoinFlyCanvas", the parent of the wallet's flying coins.
// The level scene wires the wallet to the counters and the coin canvas.
#include "app/screens/IngameScreen.h"
#include "engine/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class PopupController;
class PopupMessage;
class PregameUI;
class RootUIBase;
class UIManager;
}  // namespace Quillmark

namespace app::level {

inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kUiRoot = "UIRoot";
inline constexpr const char* kCoinCanvas = "CoinFlyCanvas";

struct LevelUi {
  engine::Ref<engine::GameObject> canvas;  // the screens' canvas
  engine::Ref<engine::GameObject> uiRoot;  // parent of the root screens
  engine::Ref<Quillmark::PregameUI> pregame;
  screens::IngameScreen ingame;
  engine::Ref<Quillmark::RootUIBase> success, fail;
  engine::Ref<Quillmark::UIManager> uiManager;
  engine::Ref<Quillmark::PopupController> settingsPopup;
  engine::Ref<Quillmark::PopupMessage> toast;
  engine::Ref<engine::Canvas> coinCanvas;
};

LevelUi BuildUiSection(engine::World& w);

}  // namespace app::level
