#include "app/script/ScriptHooks.h"

#include "app/script/AudioProbes.h"
#include "app/script/FlowProbes.h"
#include "app/script/PlanetProbes.h"
#include "app/script/RunProbes.h"

namespace app::script {

void InstallScriptHooks(engine::World& world, ScriptProbes& probes) {
  AddRunProbes(world, probes);
  AddFlowProbes(world, probes);
  AddAudioProbes(world, probes);
  AddPlanetProbes(world, probes);
}

}  // namespace app::script
