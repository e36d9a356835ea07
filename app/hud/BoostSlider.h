#pragma once
// The hold-to-boost bar of the flight: a canvas of its own (off until a press after lift-off)
// with a rounded panel that follows the finger and its fill. Made by the flight section.
#include "engine/Ref.h"

namespace engine {
class World;
}
namespace Quillmark {
class BoostSliderController;
}

namespace app::hud {

inline constexpr const char* kBoostSlider = "BoostSlider";

engine::Ref<Quillmark::BoostSliderController> BuildBoostSlider(engine::World& w);

}  // namespace app::hud
