#pragma once
// Script probes and actions of the idle planet's rocket, for scenario scripts and screenshots:
// idleRocket.level (the level its boosters show), idleRocket.flames (how many of its boosters
// burn), idleRocket.height (its show's rise above the pad, one decimal), `none` without an idle
// rocket; the actions IdleRocket.ShowPlanet (shows the hidden idle planet where the current one
// stands, the current planet, the player's rocket and the pad put away: a plain view of the
// model), IdleRocket.LiftOff and IdleRocket.Arrive (the planets canvas's loop steps). The
// actions run at the start of the next frame. Added once by InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddIdleRocketProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
