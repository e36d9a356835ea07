#pragma once
// Script probes and actions of the upgrade panel, for scenario scripts and screenshots:
// upgradePanel (open, closed, or none outside a level), and the actions UpgradePanel.Open (opens
// the panel as a claim would) and UpgradePanel.Close (its close button: the next level). The
// actions run at the start of the next frame, where a button's click would run. The panel's
// events are counted with the flow's (raised.OnUpgradePanelOpened ...). Added once by
// InstallScriptHooks.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddUpgradeProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
