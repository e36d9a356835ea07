#pragma once
// What the app hands the level scene's builder: the assets it read once at start. The same
// settings serve every build of the scene.
#include <functional>
#include <memory>
#include <vector>

#include "core/LogList.h"
#include "core/haptics/VibrationTypes.h"
#include "desk/DeskAssets.h"
#include "economy/CoinFlyCurves.h"
#include "economy/EconomyData.h"
#include "economy/LevelPayout.h"
#include "flight/ArcSettings.h"
#include "flight/FlightSettings.h"
#include "flight/SkillDataSO.h"
#include "world/PlanetsData.h"

namespace engine {
class World;
}

namespace app {

struct LevelSceneSettings {
  std::shared_ptr<const Quillmark::Economy::CoinFlyCurves> coinFly;
  // The payout's tuned numbers of assets/payout.json (defaults: the shipped ones).
  Quillmark::Economy::PayoutRules payout;
  // The play log's asset, kept by the app for the whole run; none means no play log.
  std::shared_ptr<Quillmark::Core::LogList> playLog;
  // Called once per build, before any object is made (script probes count the builds).
  std::function<void(engine::World&)> onBuild;
  // The designers' economy curves of assets/economy.json, handed to the income upgrades.
  std::shared_ptr<const Quillmark::Economy::EconomyData> economy;
  // Haptic clips of assets/haptics.json, read once at start.
  std::vector<Quillmark::TypeHapticClip> hapticClips;
  // The desk, module and rocket catalogues (desk.json, modules.json, rockets.json); without
  // them the level has no desk and no rocket.
  Quillmark::DeskAssets desk;
  // The flight's numbers of assets/flight.json.
  Quillmark::FlightSettings flight;
  // The planet chain with its skies, and the skill list (planets.json, skies.json, skills.json);
  // none leaves the planets section without planets.
  std::shared_ptr<const Quillmark::PlanetsData> planets;
  std::shared_ptr<const Quillmark::SkillDataSO> skills;
  // The multiplier arcs' numbers (arcs.json).
  Quillmark::ClaimArc::ArcSettings arcs;
};

}  // namespace app
