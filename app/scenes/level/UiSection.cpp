/*
 * Builds the level's UI as one tree of screens plus several separate canvases, and returns the
 * handles the level scene wires. The in-game screen must exist before the settings button, side
 * buttons, indicators and data panel, which are parented to it. Near the end the banner strips are
 * gathered into one list.
 */
#include "app/scenes/level/UiSection.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/popups/PlanetsPanel.h"
#include "app/popups/SettingsPopup.h"
#include "app/hud/HudData.h"
#include "app/hud/LiftOffArc.h"
#include "app/popups/Toast.h"
#include "app/screens/FailScreen.h"
#include "app/screens/PregameScreen.h"
#include "app/screens/SuccessScreen.h"
#include "core/ui/PopupController.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PregameUI.h"
#include "core/ui/UIManager.h"
#include "economy/AboveBannerStrip.h"
#include "economy/FailUI.h"
#include "flight/SuccessUI.h"
#include "flight/LiftOffArcController.h"
#include "economy/IngameUI.h"
#include "engine/World.h"

namespace app::level {

LevelUi BuildUiSection(engine::World& w, const Quillmark::ClaimArc::ArcSettings& arcs) {
  LevelUi made;
  engine::GameObject* canvas = ui::MakeCanvas(w, kCanvas, style::kScreenSortOrder);
  engine::GameObject* uiRoot = ui::Rect(w, kUiRoot, canvas, {.stretch = true});
  uiRoot->AddComponent<Quillmark::Economy::AboveBannerStrip>();
  made.canvas = canvas;
  made.uiRoot = uiRoot;
  made.pregame = screens::BuildPregameScreen(w, uiRoot);
  made.ingame = screens::BuildIngameScreen(w, uiRoot);
  made.settingsPopup = popups::BuildSettingsButtonAndPopup(w, made.ingame.ui->gameObject());
  made.sideButtons = screens::BuildSideButtons(w, made.ingame.ui->gameObject());
  made.flightIndicators = hud::BuildFlightIndicators(w, made.ingame.ui->gameObject());
  made.hudData = hud::BuildHudData(w, made.ingame.ui->gameObject());
  // One builder returns both the screen and its claim arc, so the result is split into two
  // handles. It takes just the arc's speed and text format, while the lift-off arc gets the whole
  // settings.
  const screens::SuccessScreen success = screens::BuildSuccessScreen(w, uiRoot, arcs.speed, arcs.textFormat);
  made.success = success.ui;
  made.claimArc = success.arc;
  made.fail = screens::BuildFailScreen(w, uiRoot);
  made.uiManager = canvas->AddComponent<Quillmark::UIManager>(uiRoot);
  made.upgradePanel = popups::BuildUpgradePanel(w);
  made.toast = popups::BuildToast(w);
  made.planetsPanel = popups::BuildPlanetsPanel(w);
  // Flying coins draw above every screen and never take the pointer.
  made.coinCanvas = ui::MakeCanvas(w, kCoinCanvas, style::kCoinSortOrder)->GetComponent<engine::Canvas>();
  made.liftOffArc = hud::BuildLiftOffArc(w, arcs);
  // The settings popup has a canvas of its own, so searching the screens' canvas alone would miss
  // its strip. This runs after both trees are built, as a strip added later would not be in the
  // list.
  for (engine::GameObject* root : {canvas, made.settingsPopup->enclosingCanvas->gameObject()})
    for (auto* strip : root->GetComponentsInChildren<Quillmark::Economy::AboveBannerStrip>(true))
      made.aboveBanner.emplace_back(strip);
  made.cockpit = screens::BuildCockpitCanvas(w);
  // The cockpit is outside both searched trees, so its area is added by hand.
  made.aboveBanner.push_back(made.cockpit.area);
  return made;
}

}  // namespace app::level
