#pragma once
// The planets panel of the level scene: its own canvas "PlanetsCanvas" holding the planets
// button ("PlanetsButton", with the full-box bell "AlertBell" and its count), the dimmer, and the
// panel body "IdlePanel" (the planet's name, the scrolled cash-box list, claim-all x2 and the
// close button). PlanetsCanvasController sits on the canvas, IdleAllCashBoxesController on the
// body; the level scene wires the planet chain, the remote cap multiplier and the cockpit canvas.
#include "engine/Ref.h"

namespace engine {
class World;
}

namespace Quillmark {
class PlanetsCanvasController;
namespace Economy {
class IdleAllCashBoxesController;
}
}  // namespace Quillmark

namespace app::popups {

struct PlanetsPanel {
  engine::Ref<Quillmark::PlanetsCanvasController> canvas;
  engine::Ref<Quillmark::Economy::IdleAllCashBoxesController> cashBoxes;
};

PlanetsPanel BuildPlanetsPanel(engine::World& w);

}  // namespace app::popups
