#pragma once
// The side buttons of the in-game screen, each on a holder of its own so it can slide while its
// panel is open: "ShopButtonHolder/ShopButton" on the left under the home button, and below it
// "NoAdsButton" (no holder: it only grows and shrinks). A side button is a rounded square
// ("<name>Icon", its caption, shown while the panel is closed) that turns round and shows
// "<name>Arrow" while the panel is open, its holder moved toward the middle of the screen.
// Other side buttons (the planets, the skills) are made with BuildSideButton and their own
// TwoStateButton.
#include <string>

#include <glm/glm.hpp>

#include "app/kit/AddWired.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}  // namespace engine

namespace Quillmark::Economy {
class NoAdsHider;
class ShopPopupButton;
class TwoStateButton;
}  // namespace Quillmark::Economy

namespace app::screens {

inline constexpr const char* kShopButton = "ShopButton";
inline constexpr const char* kNoAdsButton = "NoAdsButton";

// Where a side button stands and how far its holder slides while its panel is open.
struct SideButtonPlace {
  glm::vec2 anchor{0.0f, 1.0f};
  glm::vec2 position{0.0f};
  glm::vec2 pressedStateOffset{0.0f};
};

// The objects of one side button, before its TwoStateButton is added.
struct SideButtonParts {
  engine::GameObject* holder = nullptr;
  engine::Button* button = nullptr;
  engine::RectTransform* icon = nullptr;
  engine::RectTransform* arrow = nullptr;
};

SideButtonParts BuildSideButtonParts(engine::World& w, engine::GameObject* screen, const std::string& name,
                                     const std::string& caption, glm::vec4 color, const SideButtonPlace& place);

// A side button with its TwoStateButton of kind T, wired before it wakes (it reads the holder,
// the sprites and the rects as it is created).
template <class T>
T* BuildSideButton(engine::World& w, engine::GameObject* screen, const std::string& name, const std::string& caption,
                   glm::vec4 color, const SideButtonPlace& place) {
  const SideButtonParts parts = BuildSideButtonParts(w, screen, name, caption, color, place);
  return AddWired<T>(parts.button->gameObject(), [&](T& b) {
    b.arrowRect = parts.arrow;
    b.buttonImageRect = parts.icon;
    b.pressedStateOffset = place.pressedStateOffset;
  });
}

struct SideButtons {
  engine::Ref<Quillmark::Economy::ShopPopupButton> shop;
  engine::Ref<Quillmark::Economy::NoAdsHider> noAds;
};

SideButtons BuildSideButtons(engine::World& w, engine::GameObject* ingameScreen);

}  // namespace app::screens
