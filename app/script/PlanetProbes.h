#pragma once
// Script probes and actions on the planets, for scenario scripts ("expect planets.current 1"):
// planets.current and planets.target (the spawned planets' indices, none before they spawn),
// planets.targetName, planets.targetX and planets.targetY (the target's place, one decimal),
// planets.sky (current, target or scene: which sky is drawn), planets.skyRotation (one decimal),
// planets.tint (the drawn sky's red tint, two decimals), planets.triggered (yes once a landing
// started), planets.idle (hidden or shown). Actions: Planets.StartLanding (the target's trigger
// as the player's rocket reaches it) and Planets.Landed (the lander's landed step: the chain
// advances, the auto-merge runs), each in the next frame. Added once by InstallScriptHooks; they
// read Managers.planetManager each time.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddPlanetProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
