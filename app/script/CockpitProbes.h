#pragma once
// Script probes and actions of the cockpit under the desk, for scenario scripts and screenshots:
// cockpit.price (the buy button's price in dollars), cockpit.buy (`on` or `off`: whether the buy
// button can be pressed), cockpit.offer (the free offer: `Booster 3`, with ` best` for a best
// offer), cockpit.launch (`live`, `held` or `launched`), each `none` outside a level. Launches
// are counted by the flight's probes (raised.OnLiftOff). Added once by InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddCockpitProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
