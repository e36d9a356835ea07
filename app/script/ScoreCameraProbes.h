#pragma once
// Script probes of the flight's numbers and camera: `score` (the running score in metres),
// `best` (the stored best), `range` (the distance keeper's estimated range, one decimal) and
// `camera.fov` (the level camera's field of view, one decimal), `camera.shake` (the shake's
// amplitude gain, two decimals); and the action `Camera.Collect`,
// the "collected" banner and burst as a gift box shows them. Added once per World by
// InstallScriptHooks.
namespace engine {
class World;
}
namespace app {
class ScriptProbes;
}

namespace app::script {

void AddScoreCameraProbes(engine::World& world, ScriptProbes& probes);

}  // namespace app::script
