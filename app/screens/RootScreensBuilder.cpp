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

// A stretched screen under the UI root with its own canvas, on or off from the start.
engine::GameObject* ScreenObject(engine::World& w, const std::string& name, engine::GameObject* uiRoot, bool shown) {
  engine::GameObject* go = ui::Rect(w, name, uiRoot, {.stretch = true});
  go->AddComponent<engine::Canvas>()->SetEnabled(shown);
  return go;
}

// A counter pill in the top bar: a dark rounded back, a round icon and the number beside it. The
// number is a direct child of the screen, so the screen (and the wallet's text setters) can reach
// it by name.
void BuildCounter(engine::World& w, engine::GameObject* screen, const std::string& name, float x, glm::vec4 iconColor,
                  const std::string& glyph) {
  const ui::Place pill{.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {340, 112}, .position = {x, -56}};
  ui::Panel(w, name + "Counter", screen, pill, style::kCounterBack, 56.0f);
  engine::Image* icon = ui::Panel(
      w, name + "Icon", screen,
      {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {124, 124}, .position = {x - 16, -50}}, iconColor, 0.0f,
      "circle");
  ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  engine::Label* value = ui::Text(
      w, name + "Text", screen,
      {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {210, 112}, .position = {x + 116, -56}}, "0", 60.0f);
  value->alignment = engine::TextAlign::Left;
  value->gameObject()->AddComponent<Quillmark::SubUIText>()->component = value;
}

Quillmark::RootUIBase* BuildResultStandIn(engine::World& w, engine::GameObject* uiRoot, const std::string& name,
                                          GameState state, const std::string& headline, glm::vec4 color) {
  engine::GameObject* go = ScreenObject(w, name, uiRoot, false);
  auto* screen = go->AddComponent<Quillmark::RootUIBase>();
  screen->gameState = state;
  ui::Panel(w, name + "Dim", go, {.stretch = true}, style::kDim);
  ui::Text(w, name + "Title", go, {.size = {1040, 200}, .position = {0, 560}}, headline, 92.0f, color);
  return screen;
}

}  // namespace

Quillmark::PregameUI* BuildPregameScreen(engine::World& w, engine::GameObject* uiRoot) {
  // Pregame is never broadcast, so this screen stays off unless something turns it on.
  engine::GameObject* go = ScreenObject(w, "PregameScreen", uiRoot, false);
  auto* screen = go->AddComponent<Quillmark::PregameUI>();
  engine::Button* tap = ui::Button(w, "TapToPlay", go, {.anchor = {0.5f, 0.0f}, .size = {620, 180}, .position = {0, 420}},
                                   "TAP TO PLAY", style::kGo, 80.0f);
  engine::Ref<Quillmark::PregameUI> ref(screen);
  tap->onClick.Add([ref] {
    if (ref) ref->TapToPlaySkip();
  }, screen);
  return screen;
}

Quillmark::Economy::IngameUI* BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot) {
  // On from the start: the level enters this screen's state on its first frame anyway.
  engine::GameObject* go = ScreenObject(w, "IngameScreen", uiRoot, true);
  BuildCounter(w, go, "Dollar", 40.0f, style::kCoinGold, "$");
  BuildCounter(w, go, "Diamond", 420.0f, style::kDiamondCyan, "\u25C6");
  engine::Button* home = ui::Button(
      w, "HomeButton", go, {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {136, 136}, .position = {40, -210}},
      "\u2302", style::kGo, 84.0f);
  home->gameObject()->GetComponent<engine::Image>()->sprite = "circle";
  auto* screen = go->AddComponent<Quillmark::Economy::IngameUI>();
  screen->homeButton = home->gameObject();
  engine::Ref<Quillmark::Economy::IngameUI> ref(screen);
  home->onClick.Add([ref] {
    if (ref) ref->OnClickHomeButton();
  }, screen);
  return screen;
}

Quillmark::RootUIBase* BuildSuccessScreen(engine::World& w, engine::GameObject* uiRoot) {
  return BuildResultStandIn(w, uiRoot, "SuccessScreen", GameState::Success, "LEVEL COMPLETE!", style::kCoinGold);
}

Quillmark::RootUIBase* BuildFailScreen(engine::World& w, engine::GameObject* uiRoot) {
  return BuildResultStandIn(w, uiRoot, "FailScreen", GameState::Fail, "LEVEL FAILED", style::kCloseRed);
}

Quillmark::UIManager* AddUIManager(engine::World&, engine::GameObject* host, engine::GameObject* uiRoot) {
  return host->AddComponent<Quillmark::UIManager>(uiRoot);
}

LevelUi BuildLevelUi(engine::World& w) {
  LevelUi out;
  engine::GameObject* canvas = ui::MakeCanvas(w, "Canvas", style::kScreenSortOrder);
  engine::GameObject* uiRoot = ui::Rect(w, "UIRoot", canvas, {.stretch = true});
  out.pregame = BuildPregameScreen(w, uiRoot);
  out.ingame = BuildIngameScreen(w, uiRoot);
  out.settingsPopup = BuildSettingsButtonAndPopup(w, out.ingame->gameObject());
  out.success = BuildSuccessScreen(w, uiRoot);
  out.fail = BuildFailScreen(w, uiRoot);
  out.uiManager = AddUIManager(w, canvas, uiRoot);
  out.toast = BuildToast(w);
  return out;
}

Quillmark::VibrationManager* BuildVibrationManager(engine::World& w, engine::GameObject* parent,
                                                   std::vector<Quillmark::TypeHapticClip> clips) {
  engine::GameObject* go = w.CreateObject("VibrationManager", parent ? &parent->transform() : nullptr);
  // The clips come with the component: it builds its table from them as it is created.
  return go->AddComponent<Quillmark::VibrationManager>(std::move(clips));
}

}  // namespace app::screens
