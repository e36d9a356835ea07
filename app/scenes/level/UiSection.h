#pragma once
// The level's UI, built in this order (the order of the screens' subscriptions):
//   "Canvas" with "UIRoot", and under it the root screens in state order: Pregame, Ingame (then
//   the settings popup on its own canvas and its gear button on the in-game screen, then the
//   side buttons: the shop and the no-ads offer, then the flight's score display and altitude
//   gauge on the in-game screen), Success,
//   Fail; UIManager on the canvas after the last screen, since it initializes them as it is
//   created; the upgrade panel on its own canvas; the toast; "CoinFlyCanvas", the parent of the
//   wallet's flying coins; the lift-off speed arc on its own canvas; last, the cockpit under the
//   desk on its own canvas. The in-game screen's builder makes the counters' canvas
//   ("CurrencyCanvas") with it.
// The screens (UIRoot) and the settings popup's dim lay themselves out above the banner's strip;
// the level scene hands them the run's BannerCanvas, and wires the wallet to the counters and
// the coin canvas.
#include <vector>

#include "app/hud/FlightIndicators.h"
#include "app/popups/PlanetsPanel.h"
#include "app/popups/UpgradePanel.h"
#include "app/screens/CockpitCanvas.h"
#include "app/screens/SuccessScreen.h"
#include "app/screens/IngameScreen.h"
#include "app/screens/SideButtons.h"
#include "engine/Ref.h"
#include "flight/ArcSettings.h"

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
class HudUI;
class SuccessUI;
class UIManager;
namespace ClaimArc {
class LiftOffArcController;
}
namespace Economy {
class AboveBannerStrip;
class FailUI;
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
  engine::Ref<Quillmark::ClaimArcController> claimArc;  // the success screen's
  engine::Ref<Quillmark::ClaimArc::LiftOffArcController> liftOffArc;
  engine::Ref<Quillmark::HudUI> hudData;  // the flight HUD's data panel
  engine::Ref<Quillmark::UIManager> uiManager;
  engine::Ref<Quillmark::PopupController> settingsPopup;
  popups::UpgradePanel upgradePanel;
  engine::Ref<Quillmark::PopupMessage> toast;
  popups::PlanetsPanel planetsPanel;
  engine::Ref<engine::Canvas> coinCanvas;
  hud::FlightIndicators flightIndicators;  // on the in-game screen, after its own parts
  // Every rectangle of this UI that keeps clear of the banner's strip.
  std::vector<engine::Ref<Quillmark::Economy::AboveBannerStrip>> aboveBanner;
  screens::SideButtons sideButtons;  // on the in-game screen, after the gear
  screens::CockpitCanvas cockpit;  // the panel under the desk: buy, launch, free module
};

LevelUi BuildUiSection(engine::World& w, const Quillmark::ClaimArc::ArcSettings& arcs = {});

}  // namespace app::level
