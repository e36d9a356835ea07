#pragma once
// Script probes on the run itself: `scene` (the active scene's name), `frame` (frames so far),
// `object.NAME` (active, inactive or missing), `label.NAME` (a label's text, or missing) and
// `store.KEY` (a preferences-store value, none when absent). They read the World and the store
// each time they are asked.
namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

void AddRunProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
