#pragma once
// What scripts can see and do of the flight: the player's rocket's state ("pad", "flying",
// "coasting", "landing"), whether its engine is overheated, its fuel in percent (one decimal),
// counters of the flight events (under "raised."), and the actions that stand in for screens
// not built yet: the launch button (Raise.OnLiftOff), the race button (Raise.OnPvpMode) and the
// developer panel's full rocket (DemoController.FillRocket). Added once per World by
// InstallScriptHooks; the counters live in the flow probes' system, which the World owns.
namespace engine {
class World;
}
namespace app {
class ScriptProbes;
}

namespace app::script {

void AddFlightProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
