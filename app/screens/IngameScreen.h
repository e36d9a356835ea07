#pragma once
// The root screen of the Ingame state, on from the start (the level enters Ingame on its first
// frame anyway): the dollar and diamond counters at the top and the home button below them.
// Each counter is a pill ("<name>Counter"), a round icon ("<name>Icon") and its number
// ("<name>Text"), all direct children of the screen: the number is the screen's text element of
// that name and follows the wallet's total in the lettered format. The settings popup's builder
// adds its gear button to this screen.
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace Quillmark::Economy {
class IngameUI;
}

namespace app::screens {

inline constexpr const char* kIngameScreen = "IngameScreen";
inline constexpr const char* kDollarIcon = "DollarIcon";
inline constexpr const char* kDollarText = "DollarText";
inline constexpr const char* kDiamondIcon = "DiamondIcon";
inline constexpr const char* kDiamondText = "DiamondText";
inline constexpr const char* kHomeButton = "HomeButton";

struct IngameScreen {
  engine::Ref<Quillmark::Economy::IngameUI> ui;
  engine::Ref<engine::GameObject> dollarIcon, dollarText;
  engine::Ref<engine::GameObject> diamondIcon, diamondText;
  engine::Ref<engine::Button> homeButton;
};

IngameScreen BuildIngameScreen(engine::World& w, engine::GameObject* uiRoot);

}  // namespace app::screens
