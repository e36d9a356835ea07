#pragma once
// Everything a script can read and do of the game, installed once per run by InstallScenes.
// Each area has a file of its own in app/script/ with one `Add...(World&, ScriptProbes&)`
// function; InstallScriptHooks calls them in this order:
//   AddRunProbes   (RunProbes.h)    the scene, the frame, objects, labels, the preferences store
//   AddFlowProbes  (FlowProbes.h)   the game flow, live values, the bus, the developer panel, the
//                                   event log, and the actions `call` runs
//   AddAudioProbes (AudioProbes.h)  the music and the sound sources
// A new area adds its file, one line in InstallScriptHooks and its rows in docs/scripts.md. A
// name registered twice throws (ScriptProbes), so areas cannot shadow each other.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void InstallScriptHooks(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
