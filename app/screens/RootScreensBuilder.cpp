#include <string>

#include "app/scenes/UiBuilder.h"
#include "app/screens/ScreenStyle.h"
#include "app/screens/Screens.h"
#include "core/haptics/VibrationManager.h"
#include "core/ui/PopupController.h"
#include "core/ui/PregameUI.h"
#include "core/ui/SubUIText.h"
#include "core/ui/UIManager.h"
#include "economy/IngameUI.h"
#include "engine/World.h"

namespace app::screens {

namespace {

using Quillmark::GameState;

engine::GameObject* ScreenObject(engine::World& w, const std::string& name, engine::GameObject* root, bool shown) {
  engine::GameObject* go = w.CreateObject(name, &root->transform());
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortOrder = style::kScreenSortOrder;
  canvas->SetEnabled(shown);
  return go;
}

// A counter pill in the top bar: a dark rounded back, a round icon and the number beside it. The
// number is a direct child of the screen, so the screen (and the wallet's text setters) can reach
// it by name.
void BuildCounter(engine::World& w, engine::GameObject* screen, const std::string& name, float x, glm::vec4 iconColor,
                  const std::string& glyph) {
  const ui::Place pill{.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {340, 112}, .position = {x, -56}};
  ui::Panel(w, name + "Counter", screen, pill, style::kCounterBack, 56.0f);
  engine::Image* icon = ui::Panel(w, name + "Icon", screen,
                                  {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {124, 124}, .position = {x - 16, -50}},
                                  iconColor, 0.0f, "circle");
  ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  engine::Label* value =
      ui::Text(w, name + "Text", screen,
               {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {210, 112}, .position = {x + 116, -56}}, "0", 60.0f);
  value->alignment = engine::TextAlign::Left;
  value->gameObject()->AddComponent<Quillmark::SubUIText>()->component = value;
}

engine::GameObject* Title(engine::World& w, engine::GameObject* screen, const std::string& text, glm::vec4 color) {
  return ui::Text(w, "Title", screen, {.anchor = {0.5f, 0.5f}, .size = {1040, 200}, .position = {0, 560}}, text, 92.0f,
                  color)
      ->gameObject();
}

Quillmark::PregameUI* BuildPregame(engine::World& w, engine::GameObject* root) {
  engine::GameObject* go = ScreenObject(w, "PregameScreen", root, false);
  auto* screen = go->AddComponent<Quillmark::PregameUI>();
  engine::Button* tap = ui::Button(w, "TapToPlay", go, {.anchor = {0.5f, 0.0f}, .size = {620, 180}, .position = {0, 420}},
                                   "TAP TO PLAY", style::kGo, 80.0f);
  engine::Ref<Quillmark::PregameUI> ref(screen);
  tap->onClick.Add([ref] {
    if (ref) ref->TapToPlaySkip();
  }, screen);
  return screen;
}

Quillmark::IngameUI* BuildIngame(engine::World& w, engine::GameObject* root, Quillmark::PopupController* settings) {
  // Shown from the start: the level begins in this screen's state on the first frame anyway.
  engine::GameObject* go = ScreenObject(w, "IngameScreen", root, true);
  auto* screen = go->AddComponent<Quillmark::IngameUI>();
  BuildCounter(w, go, "Dollar", 40.0f, style::kCoinGold, "$");
  BuildCounter(w, go, "Diamond", 420.0f, style::kDiamondCyan, "\u25C6");

  engine::Button* gear = ui::Button(w, "SettingsButton", go,
                                    {.anchor = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f}, .size = {136, 136}, .position = {-40, -44}},
                                    "\u2699", style::kRibbonOrange, 84.0f);
  gear->gameObject()->GetComponent<engine::Image>()->sprite = "circle";
  engine::Ref<Quillmark::PopupController> popup(settings);
  gear->onClick.Add([popup] {
    if (popup) popup->OpenPopup(true);
  }, screen);

  engine::Button* home = ui::Button(w, "HomeButton", go,
                                    {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {136, 136}, .position = {40, -210}},
                                    "\u2302", style::kGo, 84.0f);
  home->gameObject()->GetComponent<engine::Image>()->sprite = "circle";
  screen->homeButton = home->gameObject();
  engine::Ref<Quillmark::IngameUI> ref(screen);
  home->onClick.Add([ref] {
    if (ref) ref->OnClickHomeButton();
  }, screen);
  return screen;
}

// Until the level screens of the economy arrive, the Success and Fail states show a plain
// headline so a state change can be seen.
Quillmark::RootUIBase* BuildResultStandIn(engine::World& w, engine::GameObject* root, const std::string& name,
                                          GameState state, const std::string& headline, glm::vec4 color) {
  engine::GameObject* go = ScreenObject(w, name, root, false);
  auto* screen = go->AddComponent<Quillmark::RootUIBase>();
  screen->gameState = state;
  ui::Panel(w, "Dim", go, {.stretch = true}, style::kDim);
  Title(w, go, headline, color);
  return screen;
}

}  // namespace

LevelUi BuildUiRoot(engine::World& w, Quillmark::PopupController* settingsPopup) {
  LevelUi out;
  out.settingsPopup = settingsPopup;
  engine::GameObject* root = w.CreateObject("UIRoot");
  out.pregame = BuildPregame(w, root);
  out.ingame = BuildIngame(w, root, settingsPopup);
  out.success = BuildResultStandIn(w, root, "SuccessScreen", GameState::Success, "LEVEL COMPLETE!", style::kCoinGold);
  out.fail = BuildResultStandIn(w, root, "FailScreen", GameState::Fail, "LEVEL FAILED", style::kCloseRed);
  // Last: UIManager initializes the screens above as it is created.
  out.uiManager = root->AddComponent<Quillmark::UIManager>(root);
  return out;
}

LevelUi BuildLevelUi(engine::World& w) {
  // The popup first, so the in-game screen's settings button has it to open; the toast last, so
  // it draws over everything (its canvas sorts highest anyway).
  Quillmark::PopupController* settings = BuildSettingsPopup(w);
  LevelUi out = BuildUiRoot(w, settings);
  out.toast = BuildToast(w);
  return out;
}

Quillmark::VibrationManager* BuildVibrationManager(engine::World& w, engine::GameObject* parent,
                                                   std::vector<Quillmark::TypeHapticClip> clips) {
  engine::GameObject* go = w.CreateObject("VibrationManager", parent ? &parent->transform() : nullptr);
  return go->AddComponent<Quillmark::VibrationManager>(std::move(clips));
}

}  // namespace app::screens
