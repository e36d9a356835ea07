#pragma once
// What scripts can see and do of the game flow: probes for the game state, live values, handler
// counts, the event log and the developer panel, counters of the flow events, and the actions
// `call` runs (the developer panel's buttons and a few stand-ins for screens not built yet).
// Added once per World by InstallScriptHooks; the listeners and the queue of called actions live
// in a system the World owns, so nothing outlives the World.
#include <functional>

#include "engine/Input.h"

namespace engine {
class World;
}

namespace app {
class ScriptProbes;
}

namespace app::script {

// Registers the probes and actions.
void AddFlowProbes(engine::World& world, ScriptProbes& probes);
// Runs `fn` in the next frame's input phase, where a button's click would run (the developer
// panel's buttons, a script's `call`). Dropped in a World without the hooks.
void QueueForNextFrame(engine::World& world, std::function<void()> fn);
// A key a script pressed goes up again after one frame, so the next press is a new one.
void ReleaseKeyAfterThisFrame(engine::World& world, engine::Key key);
// For the level builder: counts level scene builds, so a script can tell an old level scene from
// its reload. Does nothing in a World without the hooks.
void CountLevelBuild(engine::World& world);

}  // namespace app::script
