#pragma once
// Script probes and actions of the merge desk: what each desk cell and rocket position holds,
// a new module, and the tutorial's end of the merge step (docs/scripts.md).
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddDeskProbes(engine::World& w, ScriptProbes& probes);

}  // namespace app::script
