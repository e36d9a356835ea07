#pragma once
// The level's UI, built in this order (the order of the screens' subscriptions):
//   "Canvas" with "UIRoot", and under it the root screens in state order: Pregame, Ingame (then
//   the settings popup on its own canvas and its gear button on the in-game screen, then the
//   flight's score display and altitude gauge on the in-game screen), Success,
//   Fail; UIManager on the canvas after the last screen, since it initializes them as it is
//   created; the upgrade panel on its own canvas; the toast; "CoinFlyCanvas", the parent of the
//   wallet's flying coins; last, the cockpit under the desk on its own canvas.
// The screens (UIRoot) and the settings popup's dim lay themselves out above the banner's strip;
// the level scene hands them the run's BannerCanvas, and wires the wallet to the counters and
// the coin canvas.
#include <vector>

#include "app/hud/FlightIndicators.h"
#include "app/popups/UpgradePanel.h"
#include "app/screens/CockpitCanvas.h"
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
namespace Economy {
class AboveBannerStrip;
}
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
  popups::UpgradePanel upgradePanel;
  engine::Ref<Quillmark::PopupMessage> toast;
  engine::Ref<engine::Canvas> coinCanvas;
  hud::FlightIndicators flightIndicators;  // on the in-game screen, after its own parts
  // Every rectangle of this UI that keeps clear of the banner's strip.
  std::vector<engine::Ref<Quillmark::Economy::AboveBannerStrip>> aboveBanner;
  screens::CockpitCanvas cockpit;  // the panel under the desk: buy, launch, free module
};

LevelUi BuildUiSection(engine::World& w);

}  // namespace app::level
