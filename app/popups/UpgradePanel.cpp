/*
 * Builds the upgrade panel and connects it to the economy: three rows made by one template, a
 * diamond counter, a continue button and the controller over them. Values come in from the live
 * value library, as a multiplier for each row and as the total for the counter; taps go out
 * through handlers that test a Ref and call the upgrade or the controller. Widgets are made before
 * the component that uses them, so that it can be wired as it is added. The rows come before the
 * controller, which gathers their upgrades and free buttons.
 */
#include "app/popups/UpgradePanel.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/NotReadyAnimation.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/BaseValueTextSetter.h"
#include "core/LiveValueLibrary.h"
#include "core/ui/SubUIText.h"
#include "economy/DiamondIncomeUpgrade.h"
#include "economy/DollarIncomeUpgrade.h"
#include "economy/ModuleBaseLevelUpgrade.h"
#include "economy/UpgradePanelController.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace app::popups {

namespace {

using Quillmark::Economy::UpgradeBase;
namespace live = Quillmark::Core::LiveNames;

// The free button is violet, so the not-ready flash (a red tint over its own colour) reads red.
constexpr glm::vec4 kFreeViolet{0.80f, 0.40f, 1.0f, 1.0f};
constexpr glm::vec4 kTokenGold{1.0f, 0.72f, 0.18f, 1.0f};
constexpr glm::vec4 kModuleOrange{1.0f, 0.50f, 0.20f, 1.0f};
// The distance from one row to the next. A row itself is made 24 lower than this, so 276 units of
// row are followed by a gap of 24.
constexpr float kRowHeight = 300.0f;

// What sets one row apart from the others. The name is the prefix of its objects' names, the glyph
// is text laid over the icon sprite, and y is the row's position in the body.
struct RowLook {
  const char* name;
  const char* title;
  glm::vec4 iconColor;
  const char* iconSprite;
  const char* glyph;
  float y;
};

// A small cyan gem: a rounded square on its corner, as on the in-game counter.
void Gem(engine::World& w, const std::string& name, engine::GameObject* parent, const ui::Place& p) {
  // The rounding follows the width, so a gem of 44 gets 8.8 and one of 64 gets 12.8, and both keep
  // the same shape. Standing on its corner, a square of 44 reaches about 31 units to either side
  // before rounding, which is the room a neighbour has to leave.
  engine::Image* gem = ui::Panel(w, name, parent, p, style::kDiamondCyan, p.size.x * 0.2f, "rounded");
  gem->gameObject()->transform().SetLocalEulerAngles({0, 0, 45});
}

// One upgrade row: the widgets are made first, then the upgrade component is added wired to them
// (its Awake subscribes, its first frame writes the texts), and the two buttons call it.
template <class Upgrade>
Upgrade* BuildRow(engine::World& w, engine::GameObject* body, const RowLook& look,
                  Quillmark::Core::FloatValue* multiplier) {
  // Held as a std::string because the object names below are made by appending to it:
  // "DollarIncome" gives "DollarIncomeButton" and "DollarIncomeFree".
  const std::string name = look.name;
  engine::Image* back =
      ui::Panel(w, name, body, {.size = {860, kRowHeight - 24}, .position = {0, look.y}}, style::kRowLight, 44.0f);
  engine::GameObject* row = back->gameObject();

  engine::Image* icon =
      ui::Panel(w, name + "Icon", row, {.anchor = {0.0f, 0.5f}, .size = {130, 130}, .position = {95, 24}},
                look.iconColor, 30.0f, look.iconSprite);
  ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, look.glyph, 80.0f);
  // "Lv 1" is a placeholder until the upgrade writes the real level into this label.
  engine::Label* level = ui::Text(w, name + "Level", row,
                                  {.anchor = {0.0f, 0.5f}, .size = {170, 70}, .position = {95, -84}}, "Lv 1", 48.0f);

  engine::Label* title = ui::Text(
      w, name + "Title", row, {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {390, 70}, .position = {180, 70}},
      look.title, 36.0f);
  title->alignment = engine::TextAlign::Left;
  engine::Label* info =
      ui::Text(w, name + "Info", row,
               {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {390, 90}, .position = {180, -10}}, "", 48.0f);
  info->alignment = engine::TextAlign::Left;

  // The buy button: the price (a gem and the lettered cost) or, at the top, "MAX".
  engine::Button* buy =
      ui::Button(w, name + "Button", row,
                 {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {260, 124}, .position = {-24, 56}}, "",
                 style::kGo, 52.0f);
  // The gem and the price share a container of their own, so that one switch can hide both when
  // "MAX" takes their place.
  engine::GameObject* cost = ui::Rect(w, name + "Cost", buy->gameObject(), {.stretch = true});
  Gem(w, name + "CostGem", cost, {.anchor = {0.0f, 0.5f}, .size = {44, 44}, .position = {42, 0}});
  engine::Label* costText =
      ui::Text(w, name + "CostText", cost,
               {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {180, 110}, .position = {72, 0}}, "", 50.0f);
  costText->alignment = engine::TextAlign::Left;
  engine::GameObject* max = ui::Text(w, name + "Max", buy->gameObject(), {.stretch = true}, "MAX", 60.0f)->gameObject();
  // "MAX" fills the same button as the price, so it starts off to keep the two from overlapping.
  max->SetActive(false);

  // The free button, hidden until a level cannot be paid: a video's look or a skip-it token's.
  engine::Button* free =
      ui::Button(w, name + "Free", row,
                 {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {260, 100}, .position = {-24, -74}}, "",
                 kFreeViolet, 46.0f);
  engine::GameObject* freeObject = free->gameObject();
  engine::GameObject* video =
      ui::Text(w, name + "FreeVideo", freeObject, {.stretch = true}, "\u25B6 FREE", 46.0f)->gameObject();
  // The token look covers the violet button with a gold panel of its own, so one button and one
  // click handler serve both looks. It starts off, which leaves the video look as the first one.
  engine::GameObject* token = ui::Rect(w, name + "FreeToken", freeObject, {.stretch = true});
  ui::Panel(w, name + "FreeTokenBack", token, {.stretch = true}, kTokenGold, 36.0f);
  ui::Text(w, name + "FreeTokenText", token, {.stretch = true}, "SKIP IT", 46.0f);
  token->SetActive(false);
  // Hidden by scale and not by SetActive, so the object and the animator added to it stay active
  // while nothing shows.
  freeObject->transform().localScale = glm::vec3(0.0f);
  auto* animator = freeObject->AddComponent<engine::Animator>();
  animator->controller = ui::NotReadyController();

  // The fields are set inside this callback and not after the call, because Awake needs them in
  // place. The buy button goes into both upgradeButton and button. The rwButton is the whole free
  // object, whose scale hides it, while the video and token panels are the two looks inside it.
  Upgrade* upgrade = AddWired<Upgrade>(row, [&](Upgrade& u) {
    u.upgradeButton = buy;
    u.button = buy;
    u.upgradeButtonLevelText = level;
    u.infoText = info;
    u.costText = costText;
    u.multiplier = multiplier;
    u.costPanel = cost;
    u.maxPanel = max;
    u.rwButton = freeObject;
    u.rewardedDefaultPanel = video;
    u.rewardedSkipItPanel = token;
    u.notReadyAnimator = animator;
  });
  engine::Ref<Upgrade> ref(upgrade);
  buy->onClick.Add(
      [ref] {
        if (ref) ref->OnClick();
      },
      upgrade);
  // Paid and free levels enter the same upgrade by different doors: the buy button calls OnClick
  // and this one FreeUpgrade.
  free->onClick.Add(
      [ref] {
        if (ref) ref->FreeUpgrade();
      },
      upgrade);
  return upgrade;
}

}  // namespace

UpgradePanel BuildUpgradePanel(engine::World& w) {
  // The values fetched from this library are handed on by address, so they have to outlive the
  // components that are wired to them below.
  auto& values = Quillmark::Core::LiveValueLibrary::Instance();
  // Between the screens and the flying coins, so a claim's coins still pass over it.
  engine::GameObject* canvasObject = ui::MakeCanvas(w, kUpgradeCanvas, style::kUpgradePanelSortOrder);
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();

  // The dim keeps taps away from the desk behind; it closes nothing, since closing starts the
  // next level.
  engine::Image* dim = ui::Panel(w, "UpgradeDim", canvasObject, {.stretch = true}, style::kDim);
  dim->gameObject()->AddComponent<engine::Button>()->pressedColor = glm::vec4(1.0f);

  engine::GameObject* panel = ui::Rect(w, "UpgradePanel", canvasObject, {.size = {940, 1360}, .position = {0, 40}});
  ui::Panel(w, "UpgradeFrame", panel, {.stretch = true}, style::kFrameBlue, 76.0f);
  engine::Image* body = ui::Panel(w, "UpgradeBody", panel, {.stretch = true}, style::kPanelLight, 60.0f);
  // The same border of 18 units as on the settings popup: 940 x 1360 of frame leaves a body of 904
  // x 1324.
  body->gameObject()->GetComponent<engine::RectTransform>()->SetOffsets({18, 18}, {-18, -18});
  ui::Panel(w, "UpgradeRibbon", panel, {.anchor = {0.5f, 1.0f}, .size = {660, 150}}, style::kRibbonOrange, 52.0f);
  ui::Text(w, "UpgradeTitle", panel, {.anchor = {0.5f, 1.0f}, .size = {640, 150}}, "UPGRADES", 84.0f);

  // What the player can spend, under the ribbon (the in-game counters are hidden behind).
  engine::GameObject* wallet = body->gameObject();
  ui::Panel(w, "UpgradeDiamondCounter", wallet, {.anchor = {0.5f, 1.0f}, .size = {360, 100}, .position = {0, -140}},
            style::kCounterBack, 50.0f);
  Gem(w, "UpgradeDiamondIcon", wallet, {.anchor = {0.5f, 1.0f}, .size = {64, 64}, .position = {-120, -140}});
  engine::Label* diamonds = ui::Text(w, "UpgradeDiamondText", wallet,
                                     {.anchor = {0.5f, 1.0f}, .size = {220, 100}, .position = {30, -140}}, "0", 60.0f);
  diamonds->gameObject()->AddComponent<Quillmark::SubUIText>()->component = diamonds;
  // The setter is bound to the live total itself, not to a number copied now, and the "0" above is
  // only a start text.
  AddWired<Quillmark::Core::LongValueTextSetter>(diamonds->gameObject(), [&](Quillmark::Core::LongValueTextSetter& s) {
    s.variable = &values.Get(live::totalDiamond);
    s.isLetteredCurrency = true;
  });

  UpgradePanel made;
  engine::GameObject* rows = body->gameObject();
  // The rows stand one row height apart, at y 300, 0 and -300. The name given to each is also how
  // its buttons are found, so changing it renames "DollarIncomeButton" and the rest.
  made.dollarIncome = BuildRow<Quillmark::Economy::DollarIncomeUpgrade>(
      w, rows, {"DollarIncome", "DOLLAR INCOME", style::kCoinGold, "circle", "$", 300},
      &values.Get(live::dollarIncomeMultiplier));
  made.diamondIncome = BuildRow<Quillmark::Economy::DiamondIncomeUpgrade>(
      w, rows, {"DiamondIncome", "DIAMOND INCOME", style::kDiamondCyan, "rounded", "\u25C6", 300 - kRowHeight},
      &values.Get(live::diamondIncomeMultiplier));
  made.moduleBaseLevel = BuildRow<Quillmark::Economy::ModuleBaseLevelUpgrade>(
      w, rows, {"ModuleBaseLevel", "MODULE LEVEL", kModuleOrange, "rounded", "\u25B2", 300 - 2 * kRowHeight},
      &values.Get(live::moduleBaseLevelMultiplier));

  engine::Button* close =
      ui::Button(w, "UpgradeClose", panel, {.anchor = {0.5f, 0.0f}, .size = {560, 150}, .position = {0, 120}},
                 "CONTINUE", style::kGo, 72.0f);

  auto* controller = AddWired<Quillmark::Economy::UpgradePanelController>(canvasObject, [&](auto& c) {
    c.upgradeCanvas = canvas;
    // The three Refs hold different types, so their pointers are taken as the common base and
    // handled in one loop. Both lists are filled in the same pass, which keeps entry i of
    // rwButtons the free button of entry i of upgradeButtons.
    for (UpgradeBase* u : std::initializer_list<UpgradeBase*>{made.dollarIncome.Get(), made.diamondIncome.Get(),
                                                              made.moduleBaseLevel.Get()}) {
      c.upgradeButtons.emplace_back(u);
      c.rwButtons.emplace_back(u->rwButton);
    }
  });
  made.controller = controller;
  engine::Ref<Quillmark::Economy::UpgradePanelController> ref(controller);
  // This is the one tap wired to close the panel, as the dim's button was given no handler.
  close->onClick.Add(
      [ref] {
        if (ref) ref->ClosePopup();
      },
      controller);

  // Off until a claim opens it; the object stays active, so everything on it is awake.
  canvas->SetEnabled(false);
  return made;
}

}  // namespace app::popups
