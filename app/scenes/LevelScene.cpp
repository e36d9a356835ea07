#include "app/scenes/LevelScene.h"

#include "app/ads/AdsObjects.h"
#include "app/screens/Screens.h"
#include "core/haptics/VibrationManager.h"

#include "app/scenes/Art.h"
#include "app/scenes/UiBuilder.h"
#include "core/BaseValueTextSetter.h"
#include "core/LiveValueLibrary.h"
#include "core/Managers.h"
#include "core/SaveToLogs.h"
#include "economy/CoinFly.h"
#include "economy/CurrencyManager.h"
#include "economy/IngameUI.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace app {

namespace {

using Quillmark::Core::LiveValueLibrary;
using Quillmark::Core::LongValueTextSetter;

const glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
const glm::vec4 kDiamondBlue{0.35f, 0.85f, 1.0f, 1.0f};
const glm::vec4 kCounterBack{0.05f, 0.1f, 0.25f, 0.55f};

// Adds a component to an object while the object is inactive, so the component's Awake and
// OnEnable see the references `wire` sets (as they would see a designer's).
template <class T, class Wire>
T* AddWired(engine::GameObject* go, Wire&& wire) {
  const bool wasActive = go->activeSelf();
  go->SetActive(false);
  T* c = go->AddComponent<T>();
  wire(*c);
  go->SetActive(wasActive);
  return c;
}

// A pill at the top of the screen: the back, a round icon ("<name>Icon") and the number
// ("<name>Text"). Icon and number are direct children of the screen, so the wallet and its text
// setters find them by name.
void MakeCounter(engine::World& w, engine::GameObject* screen, const std::string& name, float x, glm::vec4 iconColor,
                 const std::string& iconSprite, const std::string& glyph) {
  ui::Panel(w, name + "Counter", screen,
            {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {400, 110}, .position = {x, -56}}, kCounterBack,
            55.0f);
  auto* icon =
      ui::Panel(w, name + "Icon", screen,
                {.anchor = {0.0f, 1.0f}, .pivot = {0.5f, 0.5f}, .size = {120, 120}, .position = {x + 55, -111}},
                iconColor, 0.0f, iconSprite);
  if (!glyph.empty()) ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  ui::Text(w, name + "Text", screen,
           {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {260, 110}, .position = {x + 120, -56}}, "0", 62.0f);
}

// The in-game screen: the dollar and diamond counters and the home button. The UI framework's
// own builder of this screen makes the same named objects and takes this one's place.
Quillmark::Economy::IngameUI* BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot) {
  auto* screen = ui::Rect(w, level::kIngameScreen, uiRoot, {.stretch = true});
  MakeCounter(w, screen, "Dollar", 50.0f, kGold, "circle", "$");
  MakeCounter(w, screen, "Diamond", 630.0f, kDiamondBlue, "rounded", "");
  // A rounded square turned on its corner reads as a gem.
  auto* gem = screen->transform().Find(level::kDiamondIcon)->gameObject();
  gem->GetComponent<engine::RectTransform>()->sizeDelta = {88, 88};
  gem->GetComponent<engine::Image>()->cornerRadius = 18.0f;
  gem->transform().SetLocalEulerAngles({0, 0, 45});
  auto* home = ui::Button(w, level::kHomeButton, screen,
                          {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {150, 150}, .position = {40, -220}},
                          "MAP", {0.95f, 0.55f, 0.15f, 1.0f}, 44.0f);
  auto* ingame = AddWired<Quillmark::Economy::IngameUI>(
      screen, [&](Quillmark::Economy::IngameUI& s) { s.homeButton = home->gameObject(); });
  engine::Ref<Quillmark::Economy::IngameUI> ref(ingame);
  home->onClick.Add(
      [ref] {
        if (ref) ref->OnClickHomeButton();
      },
      ingame);
  return ingame;
}

// A direct child of the in-game screen by name; null (logged) when the screen has none.
engine::GameObject* ScreenPart(engine::GameObject* screen, const char* name) {
  engine::Transform* t = screen->transform().Find(name);
  if (!t) engine::Log().error("level scene: the in-game screen has no \"{}\"", name);
  return t ? t->gameObject() : nullptr;
}

// The counters' numbers follow the wallet's totals, in the lettered format.
void ShowTotal(engine::GameObject* text, Quillmark::Core::LiveName<Quillmark::Core::LongValue> value) {
  if (!text) return;
  AddWired<LongValueTextSetter>(text, [&](LongValueTextSetter& s) {
    s.variable = &LiveValueLibrary::Instance().Get(value);
    s.isLetteredCurrency = true;
  });
}

// --- the root screens, popups and overlays of the UI framework ---------------------------------
// Each is called once per build, in this order, under the UI root (screens) or the canvas
// (overlays). The UIManager goes on the canvas after the last root screen.
void AddPregameScreen(engine::World& w, engine::GameObject* uiRoot) { screens::BuildPregameScreen(w, uiRoot); }
void AddSuccessScreen(engine::World& w, engine::GameObject* uiRoot) { screens::BuildSuccessScreen(w, uiRoot); }
void AddFailScreen(engine::World& w, engine::GameObject* uiRoot) { screens::BuildFailScreen(w, uiRoot); }
void AddUIManager(engine::World& w, engine::GameObject* canvas, engine::GameObject* uiRoot) {
  screens::AddUIManager(w, canvas, uiRoot);
}
// The settings button on the in-game screen and the settings popup with its toggles.
void AddSettingsButtonAndPopup(engine::World& w, engine::GameObject* ingameScreen, engine::GameObject*) {
  screens::BuildSettingsButtonAndPopup(w, ingameScreen);
}
// The toast that shows OnMessageSent.
void AddMessageToast(engine::World& w, engine::GameObject*) { screens::BuildToast(w); }
// Level-scene haptics: the VibrationManager the scene's managers reach through Managers.
void AddLevelAudio(engine::World& w, engine::GameObject* managers, const LevelSceneSettings& settings) {
  auto* vibration = screens::BuildVibrationManager(w, managers, settings.hapticClips);
  if (auto* m = managers->GetComponent<Quillmark::InstanceManager::Managers>()) m->vibrationManager = vibration;
}

// One flying coin: a small gold disc, or a cyan gem for diamonds.
engine::Template CoinTemplate(const std::string& name, glm::vec4 color, const std::string& sprite) {
  return [name, color, sprite](engine::World& w, engine::Transform* parent) -> engine::GameObject* {
    auto* go = w.CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {64, 64};
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    img->sprite = sprite;
    img->cornerRadius = 14.0f;
    img->raycastTarget = false;  // coins never catch a tap meant for the button under them
    if (sprite == "circle") {
      // A darker rim, so a cloud of coins still reads as separate coins.
      auto* rim = w.CreateObject(name + "Rim", &go->transform());
      rim->AddComponent<engine::RectTransform>()->Stretch();
      auto* rimImage = rim->AddComponent<engine::Image>();
      rimImage->sprite = "ring";
      rimImage->color = glm::vec4(glm::vec3(color) * 0.7f, 1.0f);
      rimImage->raycastTarget = false;
    }
    return go;
  };
}

}  // namespace

void BuildLevelScene(engine::World& w, const LevelSceneSettings& settings) {
  if (settings.onBuild) settings.onBuild(w);

  // --- the world: the camera looks along +z and a little down at the pad, so the rocket stands
  // in the upper half and the lower half is free for the desk; then the sky and the sun
  auto* cam = w.CreateObject("Main Camera");
  cam->transform().localPosition = {0, 0.5f, -17.0f};
  cam->transform().SetLocalEulerAngles({6, 0, 0});
  cam->AddComponent<engine::Camera>()->fieldOfView = 55.0f;
  auto* sky = w.CreateObject("Sky")->AddComponent<engine::Sky>();
  sky->top = {0.12f, 0.3f, 0.78f, 1};
  sky->horizon = {0.55f, 0.8f, 1.0f, 1};
  sky->bottom = {0.85f, 0.92f, 1.0f, 1};
  auto* light = w.CreateObject("Sun");
  light->transform().SetLocalEulerAngles({40, -30, 0});
  light->AddComponent<engine::Light>();
  art::BuildLaunchPad(w, "LaunchPad", nullptr);
  art::BuildRocket(w, "Rocket", nullptr);

  // --- the screens: one root screen per game state under the UI root
  auto* canvas = ui::MakeCanvas(w, level::kCanvas, 0);
  auto* uiRoot = ui::Rect(w, level::kUiRoot, canvas, {.stretch = true});
  AddPregameScreen(w, uiRoot);
  engine::GameObject* ingame = BuildIngameScreen(w, uiRoot)->gameObject();
  engine::GameObject* dollarIcon = ScreenPart(ingame, level::kDollarIcon);
  engine::GameObject* dollarText = ScreenPart(ingame, level::kDollarText);
  engine::GameObject* diamondIcon = ScreenPart(ingame, level::kDiamondIcon);
  engine::GameObject* diamondText = ScreenPart(ingame, level::kDiamondText);
  ShowTotal(dollarText, Quillmark::Core::LiveNames::totalCurrency);
  ShowTotal(diamondText, Quillmark::Core::LiveNames::totalDiamond);
  AddSettingsButtonAndPopup(w, ingame, canvas);
  AddSuccessScreen(w, uiRoot);
  AddFailScreen(w, uiRoot);
  AddUIManager(w, canvas, uiRoot);
  AddMessageToast(w, canvas);
  // Ads of this level: the banner keeps its strip of the main canvas free. The claim screen's
  // analytics source is not in the scene yet, so interstitial requests carry no source.
  AddAdsObjects(w, engine::Ref<engine::Canvas>(canvas->GetComponent<engine::Canvas>()),
                [] { return platform::AnalyticsParams::object(); });

  // Flying coins draw above every screen and never take the pointer.
  auto* coinCanvas = ui::MakeCanvas(w, level::kCoinCanvas, 50);

  // --- the scene's managers, wired to the pieces above
  auto* managers = w.CreateObject(level::kManagers);
  managers->SetActive(false);
  managers->AddComponent<Quillmark::InstanceManager::Managers>();
  if (settings.playLog) managers->AddComponent<Quillmark::Core::SaveToLogs>()->logs = settings.playLog.get();
  auto* wallet = managers->AddComponent<Quillmark::Economy::CurrencyManager>();
  auto& live = LiveValueLibrary::Instance();
  using namespace Quillmark::Core::LiveNames;
  wallet->totalCurrency = &live.Get(totalCurrency);
  wallet->totalDiamond = &live.Get(totalDiamond);
  wallet->totalSkipIt = &live.Get(totalSkipIt);
  wallet->totalModuleX = &live.Get(totalModuleX);
  wallet->currencyForLevel = &live.Get(currencyForLevel);
  wallet->diamondForLevel = &live.Get(diamondForLevel);
  wallet->dollarCurrencyIcon = dollarIcon;
  wallet->dollarCurrencyTxt = dollarText;
  wallet->diamondCurrencyIcon = diamondIcon;
  wallet->diamondCurrencyTxt = diamondText;
  wallet->payout = settings.payout;
  auto* coinFly = managers->AddComponent<Quillmark::Economy::CoinFly>();
  if (settings.coinFly) {
    coinFly->firstMoveCurve = settings.coinFly->firstMoveCurve;
    coinFly->lastMoveCurve = settings.coinFly->lastMoveCurve;
    coinFly->xMoveCurve = settings.coinFly->xMoveCurve;
  }
  coinFly->moneyImage = CoinTemplate("DollarCoin", kGold, "circle");
  coinFly->diamondImage = CoinTemplate("DiamondCoin", kDiamondBlue, "rounded");
  coinFly->totalMoneyRectTransform = dollarIcon;
  coinFly->totalDiamondRectTransform = diamondIcon;
  coinFly->UICurrencyAnim = coinCanvas->GetComponent<engine::Canvas>();
  AddLevelAudio(w, managers, settings);
  managers->SetActive(true);
}

}  // namespace app
