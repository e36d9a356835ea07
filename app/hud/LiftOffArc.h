#pragma once
// The lift-off speed arc on a canvas of its own ("LiftOffArcCanvas", off until a lift-off shows
// it): "LiftOffArcRoot" (scaled in and out) with the gauge, "GoButton", and "SpeedEffect"
// holding the punching "SpeedEffectText". Its virtual camera ("LiftOffArcCamera") closes in on
// the rocket while the arc is up. The arc decides at enable time whether it shows at all (the
// remote switch and the planet), so it is built with the scene's objects, before the managers
// wake. Layout in reference units (1080 x 1920 portrait).
#include "engine/Ref.h"
#include "flight/ArcSettings.h"

namespace engine {
class World;
}

namespace Quillmark::ClaimArc {
class LiftOffArcController;
}

namespace app::hud {

inline constexpr const char* kLiftOffArcCanvas = "LiftOffArcCanvas";

engine::Ref<Quillmark::ClaimArc::LiftOffArcController> BuildLiftOffArc(engine::World& w,
                                                                       const Quillmark::ClaimArc::ArcSettings& arcs);

}  // namespace app::hud
