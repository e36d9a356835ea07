#pragma once
// The root screen of the Ingame state, on from the start (the level enters Ingame on its first
// frame anyway): the dollar and diamond counters at the top and the home button below them.
// The counters are on a canvas of their own ("CurrencyCanvas", above the result screens and
// under the upgrade panel), shown and hidden by the phase of the level: each is "<name>Currency"
// holding a pill ("<name>Counter"), a round icon ("<name>Icon") and its number ("<name>Text"),
// which follows the wallet's total in the lettered format. The settings popup's builder adds
// its gear button to this screen.
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace Quillmark::Economy {
class CurrencyCanvasController;
class IngameUI;
}  // namespace Quillmark::Economy

namespace app::screens {

inline constexpr const char* kIngameScreen = "IngameScreen";
inline constexpr const char* kDollarIcon = "DollarIcon";
inline constexpr const char* kDollarText = "DollarText";
inline constexpr const char* kDiamondIcon = "DiamondIcon";
inline constexpr const char* kDiamondText = "DiamondText";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kCurrencyCanvas = "CurrencyCanvas";

struct IngameScreen {
  engine::Ref<Quillmark::Economy::IngameUI> ui;
  engine::Ref<engine::GameObject> dollarIcon, dollarText;
  engine::Ref<engine::GameObject> diamondIcon, diamondText;
  engine::Ref<engine::Button> homeButton;
  engine::Ref<Quillmark::Economy::CurrencyCanvasController> counters;
};

IngameScreen BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
