#pragma once
// Script probes and actions of the box rows: the row laid out, the slots' types, the
// collections, the last collection's message, where a slot stands; the high-score mode's start.
namespace engine {
class World;
}
namespace app {
class ScriptProbes;
}

namespace app::script {

void AddCollectableProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
