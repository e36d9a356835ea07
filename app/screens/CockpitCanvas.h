#pragma once
// The cockpit under the desk, on a root canvas of its own ("CockpitCanvas", under the sell
// button's): in the strip of the desk top below the last row of cells, the buy button on the
// left ("AddModuleButton": "BUY", its price, a shine while it can be pressed), the launch button
// in the middle ("LiftOffButton") and the free-module button on the right ("RwModuleButton": the
// offered module's icon, "LVL n", a fill that drains over the offer's 10 s, the video or skip-it
// look, and the best offer's colour, outline and pulsing badge). The CockpitManager sits on the
// panel ("Cockpit"), wired before it wakes; the buttons call it through a handle. The level scene
// hands it the module catalogue, the planet chain and the banner strip.
// Layout in reference units (1080 x 1920 portrait).
#include "engine/Ref.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class CockpitManager;
namespace Economy {
class AboveBannerStrip;
}
}  // namespace Quillmark

namespace app::screens {

inline constexpr const char* kCockpitCanvas = "CockpitCanvas";
inline constexpr const char* kCockpit = "Cockpit";
inline constexpr const char* kAddModuleButton = "AddModuleButton";
inline constexpr const char* kRwModuleButton = "RwModuleButton";
inline constexpr const char* kLiftOffButton = "LiftOffButton";

struct CockpitCanvas {
  engine::Ref<Quillmark::CockpitManager> cockpit;
  engine::Ref<engine::Button> addModule, freeModule, liftOff;
  engine::Ref<Quillmark::Economy::AboveBannerStrip> area;  // keeps the panel off the banner's strip
  engine::Ref<engine::Canvas> canvas;  // "CockpitCanvas": the planets panel hides it while open
};

CockpitCanvas BuildCockpitCanvas(engine::World& w);

}  // namespace app::screens
