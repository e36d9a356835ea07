#pragma once
// Script probes and actions of the idle economy: idle.panel (open, closed or none), idle.rows
// (the cash-box rows listed), idle.total (the claim-all amount), idle.rowN.dollars,
// idle.rowN.level, idle.rowN.price (row N's waiting dollars, idle rocket level and upgrade price)
// and idle.bell (the bell's count, or hidden); the actions Idle.Open and Idle.Close (the planets
// button and the close button), Idle.ClaimN and Idle.UpgradeN (row N's buttons) and
// Idle.ClaimAll. The actions run at the start of the next frame, where a click would run. Added
// once by InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddIdleProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
