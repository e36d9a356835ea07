#pragma once
// The high-temperature overlay: a red frame over the whole screen on a canvas of its own, shown
// while the player's shield counts down at the maximum heat. Made by the flight section.
#include "engine/Ref.h"

namespace engine {
class World;
}
namespace Quillmark {
class HeatAlert;
}

namespace app::hud {

inline constexpr const char* kHighTemperatureCanvas = "HighTemperatureCanvas";

engine::Ref<Quillmark::HeatAlert> BuildHeatAlertOverlay(engine::World& w);

}  // namespace app::hud
