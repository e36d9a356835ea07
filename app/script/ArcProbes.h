#pragma once
// Script probes of the multiplier arcs, for scenario scripts and screenshots:
//   claimArc.multiplier  the success screen's arc: the zone's multiplier (2, 3 or 4)
//   claimArc.state       stopped, swinging or claimed (none outside a level)
//   liftOffArc.state     stopped or swinging; liftOffArc.factor the factor Go gave last
//   boostSlider.boosting true while the player's boost is on (it waits for Go beyond planet 0)
// and the actions ClaimArc.Claim, ClaimArc.NoThanks and LiftOffArc.Go (the three buttons, run
// at the start of the next frame). OnSpeedArcClicked is counted with the flow's events
// (raised.OnSpeedArcClicked). Added once by InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddArcProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
