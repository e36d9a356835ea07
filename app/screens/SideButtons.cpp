#include "app/screens/SideButtons.h"

#include "app/kit/ScreenStyle.h"
#include "app/kit/UiBuilder.h"
#include "economy/NoAdsHider.h"
#include "economy/ShopPopupButton.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace app::screens {

namespace {

constexpr glm::vec2 kSideButtonSize{150.0f, 150.0f};
constexpr glm::vec4 kShopGreen{0.20f, 0.78f, 0.40f, 1.0f};
constexpr glm::vec4 kNoAdsRed{0.93f, 0.27f, 0.30f, 1.0f};
// The closed look is the rounded square, the open one the round button.
constexpr const char* kClosedSprite = "rounded";
constexpr const char* kOpenSprite = "circle";

}  // namespace

SideButtonParts BuildSideButtonParts(engine::World& w, engine::GameObject* screen, const std::string& name,
                                     const std::string& caption, glm::vec4 color, const SideButtonPlace& place) {
  SideButtonParts parts;
  const glm::vec2 pivot = place.anchor;
  parts.holder =
      ui::Rect(w, name + "Holder", screen,
               {.anchor = place.anchor, .pivot = pivot, .size = kSideButtonSize, .position = place.position});
  engine::Image* back = ui::Panel(w, name, parts.holder, {.stretch = true}, color, 0.0f, kClosedSprite);
  parts.button = back->gameObject()->AddComponent<engine::Button>();
  parts.button->pressedSprite = kOpenSprite;
  parts.icon = ui::Text(w, name + "Icon", back->gameObject(), {.stretch = true}, caption, 40.0f)
                   ->gameObject()
                   ->GetComponent<engine::RectTransform>();
  // The arrow points back to the side the button came from: a tap there closes the panel.
  engine::Image* arrow =
      ui::Panel(w, name + "Arrow", back->gameObject(), {.size = {80.0f, 80.0f}}, style::kWhite, 0.0f, "arrow");
  arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, place.anchor.x < 0.5f ? 90.0f : -90.0f});
  arrow->transform().localScale = glm::vec3(0.0f);
  parts.arrow = arrow->gameObject()->GetComponent<engine::RectTransform>();
  return parts;
}

SideButtons BuildSideButtons(engine::World& w, engine::GameObject* ingameScreen) {
  SideButtons made;
  // Under the home button on the left; the holder slides inward while the shop is open.
  made.shop = BuildSideButton<Quillmark::Economy::ShopPopupButton>(
      w, ingameScreen, kShopButton, "SHOP", kShopGreen,
      {.anchor = {0.0f, 1.0f}, .position = {40.0f, -400.0f}, .pressedStateOffset = {60.0f, 0.0f}});
  made.shop->transform().localScale = glm::vec3(Quillmark::Economy::ShopPopupButton::kShownScale);

  // The no-ads offer starts hidden: it grows in once the tutorial's cash-box step is played.
  engine::Image* noAds =
      ui::Panel(w, kNoAdsButton, ingameScreen,
                {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .size = kSideButtonSize, .position = {40.0f, -580.0f}},
                kNoAdsRed, 0.0f, kClosedSprite);
  noAds->gameObject()->AddComponent<engine::Button>();
  ui::Text(w, std::string(kNoAdsButton) + "Label", noAds->gameObject(), {.stretch = true}, "NO\nADS", 40.0f);
  noAds->transform().localScale = glm::vec3(0.0f);
  made.noAds = noAds->gameObject()->AddComponent<Quillmark::Economy::NoAdsHider>();
  return made;
}

}  // namespace app::screens
