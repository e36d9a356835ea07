#include "app/screens/CockpitCanvas.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/NotReadyAnimation.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/RemoteValueLibrary.h"
#include "core/ValueNames.h"
#include "desk/CockpitManager.h"
#include "economy/AboveBannerStrip.h"
#include "economy/ReflectiveButton.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace app::screens {

namespace {

// Under the sell button (5), which takes the middle of the same strip while a module is held.
constexpr int kCockpitSortOrder = 4;
// The strip of the desk top below the last row of cells, as the level camera shows it (looked
// at in a windowed run): the buttons keep inside it, so the desk's cells stay free to tap and the
// bottom row's level labels stay in sight. The banner under it is measured in window pixels, so
// in a small window it takes more of the screen and the strip is lifted: at 540x960 only about 66
// units are left between the banner and the labels, which is what the strip and its one-line
// captions are sized for.
constexpr float kStripHeight = 62.0f;
constexpr glm::vec2 kPanelAt{0.0f, 29.0f};
constexpr glm::vec2 kSideButton{300.0f, kStripHeight};
constexpr float kSideX = 372.0f;
constexpr glm::vec2 kLiftOffSize{330.0f, kStripHeight};

constexpr glm::vec4 kBuyGreen{0.18f, 0.76f, 0.32f, 1.0f};
constexpr glm::vec4 kFreeViolet{0.62f, 0.36f, 0.96f, 1.0f};
constexpr glm::vec4 kBestOfferPink{1.0f, 0.36f, 0.62f, 1.0f};
constexpr glm::vec4 kBestOutline{1.0f, 0.86f, 0.22f, 1.0f};
constexpr glm::vec4 kTokenGold{1.0f, 0.72f, 0.18f, 1.0f};
constexpr glm::vec4 kLaunchOrange{1.0f, 0.47f, 0.12f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 0.28f};
constexpr glm::vec4 kTimerTrack{0.05f, 0.08f, 0.2f, 0.35f};

template <class Fn>
void OnClick(engine::Button* button, engine::Ref<Quillmark::CockpitManager> cockpit, Fn fn) {
  button->onClick.Add(
      [cockpit, fn] {
        if (Quillmark::CockpitManager* c = cockpit.Get()) (c->*fn)();
      },
      cockpit.Get());
}

}  // namespace

CockpitCanvas BuildCockpitCanvas(engine::World& w) {
  CockpitCanvas made;
  engine::GameObject* canvas = ui::MakeCanvas(w, kCockpitCanvas, kCockpitSortOrder);
  engine::GameObject* area = ui::Rect(w, "CockpitArea", canvas, {.stretch = true});
  made.area = area->AddComponent<Quillmark::Economy::AboveBannerStrip>();
  engine::GameObject* panel =
      ui::Rect(w, kCockpit, area, {.anchor = {0.5f, 0.0f}, .size = {1080.0f, kStripHeight}, .position = kPanelAt});
  panel->transform().localScale = glm::vec3(Quillmark::CockpitManager::kPanelScale);

  // --- the buy button: "BUY" over its price, and a shine while it can be pressed
  engine::GameObject* addModule = ui::Rect(w, "AddModule", panel, {.size = kSideButton, .position = {-kSideX, 0}});
  engine::Button* buy = ui::Button(w, kAddModuleButton, addModule, {.stretch = true}, "", kBuyGreen);
  engine::GameObject* buyObject = buy->gameObject();
  engine::Image* shine =
      ui::Panel(w, "AddModuleShine", buyObject,
                {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {270, 22}, .position = {0, -5}}, kShine, 11.0f);
  ui::Text(w, "AddModuleCaption", buyObject, {.size = {110, 50}, .position = {-85, 0}}, "BUY", 40.0f);
  // The price after a gold dollar coin, as on the counter.
  engine::Image* coin = ui::Panel(w, "AddPartCostCoin", buyObject,
                                  {.size = {36, 36}, .position = {-8, 0}}, style::kCoinGold, 18.0f, "circle");
  ui::Text(w, "AddPartCostGlyph", coin->gameObject(), {.stretch = true}, "$", 26.0f);
  engine::Label* price =
      ui::Text(w, "AddPartCostText", buyObject,
               {.pivot = {0.0f, 0.5f}, .size = {130, 60}, .position = {16, 0}}, "", 44.0f,
               style::kToastYellow);
  price->alignment = engine::TextAlign::Left;
  auto* reflective = AddWired<Quillmark::Economy::ReflectiveButton>(
      buyObject, [&](Quillmark::Economy::ReflectiveButton& r) { r.reflectionObj = shine->gameObject(); });

  // --- the launch button
  engine::Button* liftOff =
      ui::Button(w, kLiftOffButton, panel, {.size = kLiftOffSize}, "LAUNCH", kLaunchOrange, 48.0f);

  // --- the free-module button: the best offer's outline behind it, its badge above
  engine::GameObject* addRw = ui::Rect(w, "AddRWModule", panel, {.size = kSideButton, .position = {kSideX, 0}});
  engine::Image* outline =
      ui::Panel(w, "BestOfferOutline", addRw, {.size = kSideButton + glm::vec2(16.0f)}, kBestOutline, 40.0f);
  engine::Button* free = ui::Button(w, kRwModuleButton, addRw, {.stretch = true}, "", kFreeViolet);
  engine::GameObject* freeObject = free->gameObject();
  engine::Image* freeImage = freeObject->GetComponent<engine::Image>();
  // The offer's time left: a bar along the bottom that drains.
  ui::Panel(w, "RwTimerTrack", freeObject, {.anchor = {0.5f, 0.0f}, .size = {260, 8}, .position = {0, 5}},
            kTimerTrack, 4.0f);
  engine::Image* timer = ui::Panel(
      w, "RwTimer", freeObject, {.anchor = {0.5f, 0.0f}, .size = {260, 8}, .position = {0, 5}}, style::kWhite, 4.0f);
  timer->fillMethod = engine::FillMethod::Horizontal;
  engine::Image* icon = ui::Panel(w, "RwModuleIcon", freeObject,
                                  {.anchor = {0.0f, 0.5f}, .size = {58, 58}, .position = {42, 2}}, style::kWhite);
  engine::Label* level = ui::Text(
      w, "RwModuleText", freeObject,
      {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {200, 26}, .position = {80, -2}}, "LVL 1", 26.0f);
  engine::GameObject* video =
      ui::Text(w, "RwDefaultPanel", freeObject,
               {.anchor = {0.0f, 0.0f}, .pivot = {0.0f, 0.0f}, .size = {200, 26}, .position = {80, 8}}, "\u25B6 FREE",
               24.0f)
          ->gameObject();
  engine::GameObject* token =
      ui::Rect(w, "RwSkipItPanel", freeObject,
               {.anchor = {0.0f, 0.0f}, .pivot = {0.0f, 0.0f}, .size = {170, 26}, .position = {84, 8}});
  ui::Panel(w, "RwSkipItBack", token, {.stretch = true}, kTokenGold, 20.0f);
  ui::Text(w, "RwSkipItText", token, {.stretch = true}, "SKIP IT", 24.0f);
  token->SetActive(false);
  engine::GameObject* badge =
      ui::Panel(w, "BestOffer", addRw, {.anchor = {0.0f, 1.0f}, .size = {110, 32}, .position = {44, 0}},
                style::kCloseRed, 16.0f)
          ->gameObject();
  badge->transform().SetLocalEulerAngles({0, 0, 12});  // a sticker on the button's corner
  ui::Text(w, "BestOfferText", badge, {.stretch = true}, "BEST", 24.0f);
  outline->gameObject()->SetActive(false);
  badge->SetActive(false);
  auto* animator = freeObject->AddComponent<engine::Animator>();
  animator->controller = ui::NotReadyController();

  const auto& remote = Quillmark::Core::RemoteValueLibrary::Instance();
  auto* cockpit = AddWired<Quillmark::CockpitManager>(panel, [&](Quillmark::CockpitManager& c) {
    c.addModuleButton = reflective;
    c.addPartCostText = price;
    c.AddModule = addModule;
    c.AddRWModule = addRw;
    c.timerImage = timer;
    c.rwModuleIcon = icon;
    c.rwModuleText = level;
    c.rewardedDefaultPanel = video;
    c.rewardedSkipItPanel = token;
    c.rwButtonImage = freeImage;
    c.rwButtonDefaultColor = kFreeViolet;
    c.bestOfferRwButtonColor = kBestOfferPink;
    c.bestOfferOutline = outline->gameObject();
    c.bestOffer = badge;
    c.notReadyAnimator = animator;
    c.liftOffBtn = liftOff;
    c.modulePriceIncreaseCoeff = &remote.Get(Quillmark::Core::RemoteNames::modulePriceIncreaseCoeff);
  });
  engine::Ref<Quillmark::CockpitManager> ref(cockpit);
  OnClick(buy, ref, &Quillmark::CockpitManager::AddPart);
  OnClick(free, ref, &Quillmark::CockpitManager::FreePart);
  OnClick(liftOff, ref, &Quillmark::CockpitManager::LiftOff);

  made.cockpit = cockpit;
  made.addModule = buy;
  made.freeModule = free;
  made.liftOff = liftOff;
  made.canvas = canvas->GetComponent<engine::Canvas>();
  return made;
}

}  // namespace app::screens
