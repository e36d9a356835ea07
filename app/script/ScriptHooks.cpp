/*
 * Passes the same World and ScriptProbes to each area's registration function in turn. Running it
 * again on the same ScriptProbes throws as soon as a name comes up a second time. For clashing
 * names, the order here decides which area registers first and which one throws.
 */
#include "app/script/ScriptHooks.h"

#include "app/script/ArcProbes.h"
#include "app/script/AudioProbes.h"
#include "app/script/CockpitProbes.h"
#include "app/script/DeskProbes.h"
#include "app/script/FlightProbes.h"
#include "app/script/FlowProbes.h"
#include "app/script/IdleRocketProbes.h"
#include "app/script/IdleProbes.h"
#include "app/script/PlanetProbes.h"
#include "app/script/RunProbes.h"
#include "app/script/ScoreCameraProbes.h"
#include "app/script/SideButtonProbes.h"
#include "app/script/UpgradeProbes.h"

namespace app::script {

void InstallScriptHooks(engine::World& world, ScriptProbes& probes) {
  AddRunProbes(world, probes);
  AddFlowProbes(world, probes);
  AddAudioProbes(world, probes);
  AddDeskProbes(world, probes);
  AddFlightProbes(world, probes);
  AddUpgradeProbes(world, probes);
  AddPlanetProbes(world, probes);
  AddSideButtonProbes(world, probes);
  AddIdleRocketProbes(world, probes);
  AddCockpitProbes(world, probes);
  // Adds the score, range, best and camera probes, along with the Camera.Collect action.
  AddScoreCameraProbes(world, probes);
  AddArcProbes(world, probes);
  AddIdleProbes(world, probes);
}

}  // namespace app::script
