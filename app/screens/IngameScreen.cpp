#include "app/screens/IngameScreen.h"

#include <string>

#include "app/kit/AddWired.h"
#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "app/screens/RootScreen.h"
#include "core/BaseValueTextSetter.h"
#include "core/LiveValueLibrary.h"
#include "core/ui/SubUIText.h"
#include "economy/IngameUI.h"
#include "engine/World.h"

namespace app::screens {

namespace {

using Quillmark::Core::LiveValueLibrary;
using Quillmark::Core::LongValueTextSetter;

struct Counter {
  engine::GameObject* icon = nullptr;
  engine::GameObject* text = nullptr;
};

// A pill at the top of the screen: the back, a round icon and the number, which follows the live
// value `total`. The number's text element comes before its text setter, which writes through it.
Counter BuildCounter(engine::World& w, engine::GameObject* screen, const std::string& name, float x,
                     glm::vec4 iconColor, const std::string& iconSprite, const std::string& glyph,
                     Quillmark::Core::LiveName<Quillmark::Core::LongValue> total) {
  ui::Panel(w, name + "Counter", screen,
            {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {400, 110}, .position = {x, -56}},
            style::kCounterBack, 55.0f);
  auto* icon =
      ui::Panel(w, name + "Icon", screen,
                {.anchor = {0.0f, 1.0f}, .pivot = {0.5f, 0.5f}, .size = {120, 120}, .position = {x + 55, -111}},
                iconColor, 0.0f, iconSprite);
  if (!glyph.empty()) ui::Text(w, name + "Glyph", icon->gameObject(), {.stretch = true}, glyph, 64.0f);
  engine::Label* label = ui::Text(
      w, name + "Text", screen,
      {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = {260, 110}, .position = {x + 120, -56}}, "0", 62.0f);
  engine::GameObject* text = label->gameObject();
  text->AddComponent<Quillmark::SubUIText>()->component = label;
  AddWired<LongValueTextSetter>(text, [&](LongValueTextSetter& s) {
    s.variable = &LiveValueLibrary::Instance().Get(total);
    s.isLetteredCurrency = true;
  });
  return {icon->gameObject(), text};
}

}  // namespace

IngameScreen BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot) {
  engine::GameObject* go = RootScreenObject(w, kIngameScreen, uiRoot, true);
  const Counter dollar =
      BuildCounter(w, go, "Dollar", 50.0f, style::kCoinGold, "circle", "$", Quillmark::Core::LiveNames::totalCurrency);
  const Counter diamond = BuildCounter(w, go, "Diamond", 630.0f, style::kDiamondCyan, "rounded", "",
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
  return {screen, dollar.icon, dollar.text, diamond.icon, diamond.text, home};
}

}  // namespace app::screens
