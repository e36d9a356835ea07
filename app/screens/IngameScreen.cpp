#include "app/screens/IngameScreen.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/RootScreen.h"
#include "core/BaseValueTextSetter.h"
#include "core/LiveValueLibrary.h"
#include "core/ui/SubUIText.h"
#include "economy/CurrencyCanvasController.h"
#include "economy/IngameUI.h"
#include "engine/World.h"

namespace app::screens {

namespace {

using Quillmark::Core::LiveValueLibrary;
using Quillmark::Core::LongValueTextSetter;

struct Counter {
  engine::GameObject* root = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* text = nullptr;
};

constexpr glm::vec2 kPillSize{400, 110};
constexpr float kIconX = 55.0f;  // the icon's centre from the pill's left end

// A pill at the top of the screen ("<name>Currency"): the back, a round icon and the number,
// which follows the live value `total`. The pill's pivot is the icon's centre, so a hidden
// counter (scale zero) still tells the flying coins where its icon is. The number's text
// element comes before its text setter, which writes through it.
Counter BuildCounter(engine::World& w, engine::GameObject* canvas, const std::string& name, float x,
                     glm::vec4 iconColor, const std::string& iconSprite, const std::string& glyph,
                     Quillmark::Core::LiveName<Quillmark::Core::LongValue> total) {
  const glm::vec2 pivot{kIconX / kPillSize.x, 0.5f};
  engine::GameObject* root =
      ui::Rect(w, name + "Currency", canvas,
               {.anchor = {0.0f, 1.0f}, .pivot = pivot, .size = kPillSize,
                .position = {x + kIconX, -56 - kPillSize.y * 0.5f}});
  ui::Panel(w, name + "Counter", root, {.stretch = true}, style::kCounterBack, 55.0f);
  auto* icon = ui::Panel(w, name + "Icon", root, {.anchor = {0.0f, 0.5f}, .size = {120, 120}, .position = {kIconX, 0}},
                         iconColor, 0.0f, iconSprite);
  if (!glyph.empty()) ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  engine::Label* label =
      ui::Text(w, name + "Text", root,
               {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {260, 110}, .position = {120, 0}}, "0", 62.0f);
  engine::GameObject* text = label->gameObject();
  text->AddComponent<Quillmark::SubUIText>()->component = label;
  AddWired<LongValueTextSetter>(text, [&](LongValueTextSetter& s) {
    s.variable = &LiveValueLibrary::Instance().Get(total);
    s.isLetteredCurrency = true;
  });
  return {root, icon->gameObject(), text};
}

}  // namespace

IngameScreen BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot) {
  engine::GameObject* go = RootScreenObject(w, kIngameScreen, uiRoot, true);
  // The counters stay up over the result screens, on a canvas of their own.
  engine::GameObject* currency = ui::MakeCanvas(w, kCurrencyCanvas, style::kCurrencySortOrder);
  const Counter dollar =
      BuildCounter(w, currency, "Dollar", 50.0f, style::kCoinGold, "circle", "$", Quillmark::Core::LiveNames::totalCurrency);
  const Counter diamond = BuildCounter(w, currency, "Diamond", 630.0f, style::kDiamondCyan, "rounded", "",
                                       Quillmark::Core::LiveNames::totalDiamond);
  // A rounded square turned on its corner reads as a gem.
  diamond.icon->GetComponent<engine::RectTransform>()->sizeDelta = {88, 88};
  diamond.icon->GetComponent<engine::Image>()->cornerRadius = 18.0f;
  diamond.icon->transform().SetLocalEulerAngles({0, 0, 45});
  engine::Button* home = ui::Button(
      w, kHomeButton, go, {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {150, 150}, .position = {40, -220}},
      "MAP", style::kHomeOrange, 44.0f);
  auto* screen = AddWired<Quillmark::Economy::IngameUI>(
      go, [&](Quillmark::Economy::IngameUI& s) { s.homeButton = home->gameObject(); });
  engine::Ref<Quillmark::Economy::IngameUI> ref(screen);
  home->onClick.Add(
      [ref] {
        if (ref) ref->OnClickHomeButton();
      },
      screen);
  auto* counters = AddWired<Quillmark::Economy::CurrencyCanvasController>(currency, [&](auto& c) {
    c.dollarCurrency = dollar.root;
    c.diamondCurrency = diamond.root;
  });
  return {screen, dollar.icon, dollar.text, diamond.icon, diamond.text, home, counters};
}

}  // namespace app::screens
