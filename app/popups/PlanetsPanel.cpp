/*
 * Builds the planets panel: the button that opens it, the dimmer, the body with its scrolled list,
 * and the camera behind it. Rows are not made here; the list controller receives a template that
 * builds one on each call. The list controller is wired first because the canvas controller needs
 * a reference to it. Clicks on the planets and close buttons go to the canvas controller,
 * claim-all goes to the list, and a row's own buttons go to that row.
 */
#include "app/popups/PlanetsPanel.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/NotReadyAnimation.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/SideButtons.h"
#include "economy/PlanetFacilitiesPopupButton.h"
#include "world/AllCashBoxesMember.h"
#include "world/IdleAllCashBoxesController.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "world/PlanetsCanvasController.h"

namespace app::popups {

namespace {

using Quillmark::Economy::AllCashBoxesMember;
using Quillmark::Economy::IdleAllCashBoxesController;

// Taken from the list controller, so the rows, the visible window and the controller work from one
// height.
constexpr float kRowHeight = IdleAllCashBoxesController::kRowHeight;
constexpr glm::vec4 kBarBack{0.10f, 0.16f, 0.35f, 1.0f};
constexpr glm::vec4 kBellYellow{1.0f, 0.85f, 0.20f, 1.0f};
// The planet camera looks level at the idle planet's place from in front, aimed below it so the
// idle rocket and the planet's crown stand in the strip the open panel leaves at the top.
constexpr glm::vec3 kPlanetShotOffset{0.0f, -8.3f, -23.0f};
// Shares its y with the offset above, which keeps the sight line level: from (0, -8.3, -23)
// towards (0, -8.3, 0). Change both together.
constexpr glm::vec3 kPlanetShotAim{0.0f, -8.3f, 0.0f};
constexpr float kPlanetShotBlend = 0.3f;

// One cash-box row: icon, name, the mission bar, "waiting / cap", claim and upgrade with its
// price. The buttons call the row through a handle, so a click after the row is gone is nothing.
engine::Template CashBoxRow() {
  // Runs once per row, not when the panel is built. Each call makes a fresh set of objects, and
  // its handlers hold that row's own handle.
  return [](engine::World& w, engine::Transform* parent) {
    engine::GameObject* holder = parent ? parent->gameObject() : nullptr;
    // The row is 20 shorter than kRowHeight, and the layout's spacing of 20 makes up the
    // difference, so rows repeat exactly every kRowHeight units.
    engine::Image* back = ui::Panel(w, "CashBoxRow", holder, {.size = {900, kRowHeight - 20}}, style::kRowLight, 40.0f);
    engine::GameObject* row = back->gameObject();
    engine::Image* icon = ui::Panel(w, "CashBoxIcon", row, {.anchor = {0.0f, 0.5f}, .size = {150, 150}, .position = {100, 30}},
                                    style::kFrameBlue, 75.0f, "circle");
    engine::Label* name = ui::Text(w, "CashBoxPlanet", row, {.anchor = {0.0f, 0.5f}, .size = {220, 60}, .position = {100, -90}},
                                   "", 40.0f);
    // The bar over the mission cycle.
    engine::Image* bar = ui::Panel(w, "CashBoxBar", row,
                                   {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {380, 44}, .position = {200, 70}},
                                   kBarBack, 22.0f);
    engine::Image* fill = ui::Panel(w, "CashBoxBarFill", bar->gameObject(), {.stretch = true}, style::kCoinGold, 22.0f);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider->interactable = false;
    // The slider works on the fill's rectangle, which Panel has already added through Rect.
    slider->fill = fill->gameObject()->GetComponent<engine::RectTransform>();
    engine::Image* coin = ui::Panel(w, "CashBoxCoin", row, {.anchor = {0.0f, 0.5f}, .size = {36, 36}, .position = {222, -10}},
                                    style::kCoinGold, 22.0f, "circle");
    // Scaled up, the 36-unit coin is about 51 wide. Centred at 222 it ends near 247, just short of
    // the text that starts at 252.
    coin->gameObject()->transform().localScale = glm::vec3(1.41f);
    // The pivot on the left edge keeps the start of the text at 252 however long the amount grows.
    engine::Label* info = ui::Text(w, "CashBoxInfo", row,
                                   {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {380, 70}, .position = {252, -10}},
                                   "", 40.0f);
    info->alignment = engine::TextAlign::Left;
    // Anchored and pivoted on the right, so the button ends 20 units inside the row's edge. It
    // starts at 620 in the 900-wide row, 40 past the bar's end at 580.
    engine::Button* claim = ui::Button(w, "CashBoxClaim", row,
                                       {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {260, 110}, .position = {-20, 64}},
                                       "CLAIM", style::kGo, 48.0f);
    engine::Button* upgrade = ui::Button(w, "CashBoxUpgrade", row,
                                         {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {260, 100}, .position = {-20, -70}},
                                         "", style::kRibbonOrange, 44.0f);
    // A separate label from the one Button makes. The row is given this one for the price, so the
    // two must not be mixed up.
    engine::Label* price = ui::Text(w, "CashBoxPrice", upgrade->gameObject(), {.stretch = true}, "", 44.0f);
    // Comes after all the row's parts exist, since the references are set while the row is
    // inactive and the member wakes when AddWired switches it back on.
    AllCashBoxesMember* member = AddWired<AllCashBoxesMember>(row, [&](AllCashBoxesMember& m) {
      m.planetIcon = icon;
      m.planetName = name;
      m.dollarInfo = info;
      m.upgradeDollarInfo = price;
      m.claimBtn = claim;
      m.upgradeButton = upgrade;
      m.totalLiftOffArriveDurationSlider = slider;
      m.dollarIcon = coin->gameObject();
    });
    engine::Ref<AllCashBoxesMember> ref(member);
    // Added after the member exists, as the handle is made from it.
    claim->onClick.Add([ref] {
      if (ref) ref->ClaimOnClicked(1);
    });
    upgrade->onClick.Add([ref] {
      if (ref) ref->Upgrade();
    });
    return row;
  };
}

}  // namespace

PlanetsPanel BuildPlanetsPanel(engine::World& w) {
  PlanetsPanel made;
  // Comes to 39: over the counters (30) and the lift-off arc (20), under the flying coins (50).
  engine::GameObject* canvas = ui::MakeCanvas(w, "PlanetsCanvas", style::kUpgradePanelSortOrder - 1);

  // The planets button on the desk screen's left edge, with its bell; hidden until a level starts
  // on planet 2 or later.
  // While the panel is open its holder slides inward and the button turns round with the arrow.
  auto* facilities = app::screens::BuildSideButton<Quillmark::Economy::PlanetFacilitiesPopupButton>(
      w, canvas, "PlanetsButton", "\u25CF", style::kFrameBlue,
      {.anchor = {0.0f, 0.5f}, .position = {35.0f, 120.0f}, .pressedStateOffset = {60.0f, 0.0f}});
  // The side button's component and the engine's Button sit on the same object, so that object is
  // used below both for clicks and for showing or hiding.
  engine::Button* button = facilities->gameObject()->GetComponent<engine::Button>();
  // A child of the button, so it moves and disappears with it. It sits on the top right corner, 8
  // units in each way.
  engine::GameObject* bell = ui::Panel(w, "AlertBell", button->gameObject(),
                                       {.anchor = {1.0f, 1.0f}, .size = {70, 70}, .position = {-8, -8}}, kBellYellow, 35.0f,
                                       "circle")
                                 ->gameObject();
  engine::Label* bellCount = ui::Text(w, "AlertBellCount", bell, {.stretch = true}, "", 40.0f, style::kCloseRed);
  // The bell has its own flag besides the button's, so showing the button does not bring up the
  // bell as well.
  bell->SetActive(false);
  button->gameObject()->SetActive(false);

  engine::GameObject* dim = ui::Panel(w, "PlanetsDim", canvas, {.stretch = true}, style::kDim)->gameObject();
  dim->SetActive(false);

  engine::GameObject* body =
      ui::Panel(w, "IdlePanel", canvas, {.size = {980, 1500}, .position = {0, -120}}, style::kPanelLight, 50.0f)->gameObject();
  // Hidden by scale and not by the active flag. AddWired restores the flag it found, so an
  // inactive body would leave the list controller asleep after the build.
  body->transform().localScale = glm::vec3(0.0f);
  engine::Label* title = ui::Text(w, "PlanetsTitle", body, {.anchor = {0.5f, 1.0f}, .size = {700, 100}, .position = {0, -70}},
                                  "", 64.0f, style::kFrameBlue);
  // The window is four rows high and hangs from its top edge, 140 below the top of the body,
  // leaving room for the title. Further rows are reached by scrolling.
  engine::GameObject* view = ui::Rect(w, "CashBoxView", body,
                                      {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {920, 4 * kRowHeight}, .position = {0, -140}});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  engine::GameObject* content = ui::Rect(w, "CashBoxContent", view, {.stretch = true});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 20.0f;
  // The rows are 900 wide in a 920-wide view, so 10 on the left centres them.
  layout->padding.left = 10.0f;
  scroll->content = content->GetComponent<engine::RectTransform>();

  // Shares the bottom strip with the close button: this one spans -410 to 150 from the middle and
  // the other 200 to 460, leaving a gap of 50 inside the body's half width of 490.
  engine::Button* claimAll = ui::Button(w, "ClaimAll", body,
                                        {.anchor = {0.5f, 0.0f}, .size = {560, 130}, .position = {-130, 110}}, "",
                                        style::kGo, 50.0f);
  engine::Label* total = ui::Text(w, "ClaimAllTotal", claimAll->gameObject(), {.stretch = true}, "", 50.0f);
  // This mark and the skip token below occupy the same place on the button, so only one should be
  // active at a time. The build starts with this one.
  engine::GameObject* video = ui::Text(w, "ClaimAllVideo", claimAll->gameObject(),
                                       {.anchor = {0.0f, 0.5f}, .size = {100, 100}, .position = {60, 0}}, "\u25B6 x2", 40.0f)
                                  ->gameObject();
  // On the button's own object, which carries both the rectangle the shake moves and the image the
  // flash tints.
  auto* notReady = claimAll->gameObject()->AddComponent<engine::Animator>();
  notReady->controller = ui::NotReadyController();
  engine::GameObject* token = ui::Text(w, "ClaimAllToken", claimAll->gameObject(),
                                       {.anchor = {0.0f, 0.5f}, .size = {100, 100}, .position = {60, 0}}, "SKIP", 36.0f)
                                  ->gameObject();
  token->SetActive(false);
  engine::Button* close = ui::Button(w, "ClosePlanets", body,
                                     {.anchor = {0.5f, 0.0f}, .size = {260, 130}, .position = {330, 110}}, "CLOSE",
                                     style::kCloseRed, 50.0f);

  IdleAllCashBoxesController* list = AddWired<IdleAllCashBoxesController>(body, [&](IdleAllCashBoxesController& c) {
    // This stores the template itself; no row is created by the assignment.
    c.allCashBoxesMember = CashBoxRow();
    // Must be the same rectangle the scroll view moves as its content, or the rows would not
    // scroll with it.
    c.allCashBoxesMemberParent = content->GetComponent<engine::RectTransform>();
    c.scroll = scroll;
    c.panel = body;
    c.claimAllTotalAmountText = total;
    c.rewardedDefaultPanel = video;
    c.rewardedSkipItPanel = token;
    c.notReadyAnimator = notReady;
  });
  // The canvas is inactive only while this component is added and wired. Everything assigned here
  // has to be built before this point, the list controller included.
  Quillmark::PlanetsCanvasController* controller =
      AddWired<Quillmark::PlanetsCanvasController>(canvas, [&](Quillmark::PlanetsCanvasController& c) {
        c.planetsButton = button->gameObject();
        c.backgroundDim = dim;
        c.idlePanel = body;
        c.planetName = title;
        c.alertBell = bell;
        c.alertBellCount = bellCount;
        c.idleAllCashBoxesController = list;
      });
  // The handlers capture these handles by value, so they outlive this function's locals, and each
  // checks its handle before calling.
  engine::Ref<Quillmark::PlanetsCanvasController> ref(controller);
  engine::Ref<IdleAllCashBoxesController> listRef(list);
  button->onClick.Add([ref] {
    if (ref) ref->OpenPopup();
  });
  close->onClick.Add([ref] {
    if (ref) ref->ClosePopup();
  });
  claimAll->onClick.Add([listRef] {
    if (listRef) listRef->ClaimAllCashBoxes2XRw();
  });
  // The camera the panel shows the idle planet through: off (priority 0) until the panel opens.
  // What it follows, the idle planet's place, is wired by the level scene.
  engine::GameObject* cameraObject = w.CreateObject(kPlanetCamera);
  auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
  camera->priority = 0;
  camera->followOffset = kPlanetShotOffset;
  camera->lookAtOffset = kPlanetShotAim;
  camera->blendIn = kPlanetShotBlend;
  // The caller gets handles to the three parts it still has to reach; the other objects are held
  // by the two controllers or the object tree.
  made.canvas = controller;
  made.cashBoxes = list;
  made.camera = camera;
  return made;
}

}  // namespace app::popups
