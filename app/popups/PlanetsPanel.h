#pragma once
// The planets panel of the level scene: its own canvas "PlanetsCanvas" holding the planets
// button ("PlanetsButton", with the full-box bell "AlertBell" and its count), the dimmer, and the
// panel body "IdlePanel" (the planet's name, the scrolled cash-box list, claim-all x2 and the
// close button). PlanetsCanvasController sits on the canvas, IdleAllCashBoxesController on the
// body; the level scene wires the planet chain, the remote cap multiplier and the cockpit canvas.
// "PlanetVCam" is the panel's virtual camera on the idle planet (the level scene points it at the
// idle planet's place); the controller finds it by name once the planets spawn.
#include "engine/Ref.h"

namespace engine {
class VirtualCamera;
class World;
}  // namespace engine

namespace Quillmark {
class PlanetsCanvasController;
namespace Economy {
class IdleAllCashBoxesController;
}
}  // namespace Quillmark

namespace app::popups {

inline constexpr const char* kPlanetCamera = "PlanetVCam";

struct PlanetsPanel {
  engine::Ref<Quillmark::PlanetsCanvasController> canvas;
  engine::Ref<Quillmark::Economy::IdleAllCashBoxesController> cashBoxes;
  engine::Ref<engine::VirtualCamera> camera;  // "PlanetVCam"
};

PlanetsPanel BuildPlanetsPanel(engine::World& w);

}  // namespace app::popups
