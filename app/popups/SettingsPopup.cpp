/*
 * Builds the settings popup and the gear button that opens it, then wires their taps to the
 * controllers. Each builder makes its objects parents first, adds the controller once the widgets
 * it uses exist, and gives the click handlers a Ref that they test before calling. The gear's
 * handler captures the popup it is given, so the popup has to be built first. The close button and
 * the dim end in the same ClosePopup call, and the canvas is switched off when everything is in
 * place.
 */
#include "app/popups/SettingsPopup.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "core/settings/SettingsAssets.h"
#include "core/ui/PopupController.h"
#include "core/ui/SettingsToggleController.h"
#include "economy/AboveBannerStrip.h"
#include "engine/World.h"

namespace app::popups {

namespace {

using Quillmark::PopupController;
using Quillmark::SettingsElementType;

// One setting's row. The name is a prefix for the row's objects, so "Sound" gives "SoundRow",
// "SoundCaption" and "SoundToggle"; the caption is what the player reads, and the type picks the
// settings element the toggle works on.
struct ToggleRow {
  const char* name;
  const char* caption;
  SettingsElementType type;
};

// One row of the popup: the setting's name on the left, its toggle on the right.
void BuildToggleRow(engine::World& w, engine::GameObject* body, const ToggleRow& row, float y) {
  auto* back = ui::Panel(w, std::string(row.name) + "Row", body, {.size = {740, 190}, .position = {0, y}},
                         style::kRowLight, 48.0f);
  ui::Text(w, std::string(row.name) + "Caption", back->gameObject(),
           {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {440, 150}, .position = {36, 0}}, row.caption, 58.0f)
      ->alignment = engine::TextAlign::Left;

  engine::Button* button =
      ui::Button(w, std::string(row.name) + "Toggle", back->gameObject(),
                 {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {230, 124}, .position = {-32, 0}}, "ON",
                 style::kGo, 58.0f);
  auto* toggle = button->gameObject()->AddComponent<Quillmark::SettingsToggleController>();
  toggle->element = Quillmark::SettingsAssets::Instance().Get(row.type);
  toggle->activeImage = button->gameObject()->GetComponent<engine::Image>();
  // The button's label is looked up by name, the button's own name plus "Label", as in
  // "SoundToggleLabel". If there is no such child, activeCaption is left unset, so a change to the
  // button's name must be made here as well.
  if (engine::Transform* label = button->transform().Find(std::string(row.name) + "ToggleLabel"))
    toggle->activeCaption = label->gameObject()->GetComponent<engine::Label>();
  engine::Ref<Quillmark::SettingsToggleController> ref(toggle);
  button->onClick.Add(
      [ref] {
        if (ref) ref->OnTouchOccured();
      },
      toggle);
}

}  // namespace

PopupController* BuildSettingsPopup(engine::World& w) {
  // A root canvas of its own, so the popup draws above the screens and the flying coins.
  engine::GameObject* canvasObject = w.CreateObject("SettingsCanvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortOrder = style::kPopupSortOrder;

  // A tap beside the panel closes it too; the dim also keeps taps away from the desk behind.
  engine::Image* dim = ui::Panel(w, "SettingsDim", canvasObject, {.stretch = true}, style::kDim);
  auto* dimButton = dim->gameObject()->AddComponent<engine::Button>();
  // The banner's strip is not the game's: a tap there must not close the popup.
  dim->gameObject()->AddComponent<Quillmark::Economy::AboveBannerStrip>();
  dimButton->pressedColor = glm::vec4(1.0f);

  engine::GameObject* panel = ui::Rect(w, "SettingsPopup", canvasObject, {.size = {860, 1000}, .position = {0, 40}});
  ui::Panel(w, "SettingsFrame", panel, {.stretch = true}, style::kFrameBlue, 76.0f);
  engine::Image* body = ui::Panel(w, "SettingsBody", panel, {.stretch = true}, style::kPanelLight, 60.0f);
  // An inset of 18 units on each side lets the blue frame show as a border: the panel of 860 x
  // 1000 leaves a body of 824 x 964.
  body->gameObject()->GetComponent<engine::RectTransform>()->SetOffsets({18, 18}, {-18, -18});

  ui::Panel(w, "SettingsRibbon", panel, {.anchor = {0.5f, 1.0f}, .size = {640, 150}, .position = {0, 0}},
            style::kRibbonOrange, 52.0f);
  ui::Text(w, "SettingsTitle", panel, {.anchor = {0.5f, 1.0f}, .size = {620, 150}, .position = {0, 0}}, "SETTINGS",
           84.0f);

  const ToggleRow rows[] = {
      {"Sound", "SOUND", SettingsElementType::Sound},
      {"Music", "MUSIC", SettingsElementType::Music},
      {"Vibration", "VIBRATION", SettingsElementType::Vibration},
  };
  // The three rows land at 200, -30 and -260. A step of 230 with rows 190 high leaves a gap of 40,
  // so a fourth row would need a smaller step or a taller panel.
  float y = 200.0f;
  for (const ToggleRow& row : rows) {
    BuildToggleRow(w, body->gameObject(), row, y);
    y -= 230.0f;
  }

  engine::Button* close =
      ui::Button(w, "SettingsClose", panel, {.anchor = {1.0f, 1.0f}, .size = {140, 140}, .position = {-30, -30}}, "X",
                 style::kCloseRed, 76.0f);
  close->gameObject()->GetComponent<engine::Image>()->sprite = "circle";

  auto* popup = panel->AddComponent<PopupController>();
  popup->type = Quillmark::PopupType::Settings;
  popup->enclosingCanvas = canvas;
  engine::Ref<PopupController> ref(popup);
  // One closure serves both the X and the dim, so the two ways out close the popup alike.
  auto closeIt = [ref] {
    if (ref) ref->ClosePopup(true);
  };
  close->onClick.Add(closeIt, popup);
  dimButton->onClick.Add(closeIt, popup);

  // Only the canvas component is switched off; the objects under it stay active.
  canvas->SetEnabled(false);
  return popup;
}

// Anchor and pivot are both the top right corner, so the position is the distance from that corner
// of the screen: 40 in from the right edge and 210 down.
engine::Button* BuildSettingsButton(engine::World& w, engine::GameObject* screen, PopupController* popup) {
  engine::Button* gear =
      ui::Button(w, "SettingsButton", screen,
                 {.anchor = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f}, .size = {136, 136}, .position = {-40, -210}}, "\u2699",
                 style::kRibbonOrange, 84.0f);
  gear->gameObject()->GetComponent<engine::Image>()->sprite = "circle";
  engine::Ref<PopupController> ref(popup);
  gear->onClick.Add(
      [ref] {
        if (ref) ref->OpenPopup(true);
      },
      gear);
  return gear;
}

// Returns the popup's controller only. The gear's pointer is dropped here, so code that needs the
// button calls the two builders itself or finds "SettingsButton" by name.
PopupController* BuildSettingsButtonAndPopup(engine::World& w, engine::GameObject* ingameScreen) {
  PopupController* popup = BuildSettingsPopup(w);
  BuildSettingsButton(w, ingameScreen, popup);
  return popup;
}

}  // namespace app::popups
