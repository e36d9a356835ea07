#pragma once
// The flight HUD's data panel on the in-game screen: "HudData", a stretched rectangle with a
// canvas group and HudUI, which the temperature, speed and fuel read-outs join as its children.
// Hidden on the level's first frame, shown in flight while the remote switch
// "remoteIsHighTemperatureSpeedFuelDataOn" allows it; it never takes the pointer. Built with
// the screens, so it hears lift-off before the player's rocket (made later) does.
#include "engine/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class HudUI;
}

namespace app::hud {

inline constexpr const char* kHudData = "HudData";

engine::Ref<Quillmark::HudUI> BuildHudData(engine::World& w, engine::GameObject* screen);

}  // namespace app::hud
