#pragma once
// The planet chain (assets/planets.json): one record per planet in chain order, the home planet at
// 0, and the two sky tints of the landing's fade. Every "which planet is the player on" question
// reads a record by planet index through At, which clamps: the indices rise with every landing and
// would otherwise run past the chain's last record. Loaded once at start and shared read-only by
// every scene.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "world/PlanetData.h"

namespace engine {
class DataFile;
class Sky;
}  // namespace engine

namespace Quillmark {

class RocketsData;
class PlanetSkies;

class PlanetsData {
 public:
  static constexpr const char* kFileName = "planets.json";

  glm::vec4 skyboxDefaultTintColor{1.0f};
  glm::vec4 skyboxNextTintColor{0.15f, 0.15f, 0.15f, 1.0f};
  std::vector<PlanetData> data;
  // The planets' sky looks, named by index from each record (skies.json, loaded beside it).
  std::shared_ptr<const PlanetSkies> skies;

  const std::vector<PlanetData>& Data() const { return data; }
  int Length() const { return static_cast<int>(data.size()); }
  // The record of a planet index. Past either end of the chain it gives the nearest record and
  // logs one line per index asked for, so a save that has walked off the chain keeps playing on
  // its last planet. Never call it on an empty chain (the loader refuses one).
  const PlanetData& At(int index) const;
  // The sky look of a record (null only for a look the loader already refused).
  const engine::Sky* SkyOf(const PlanetData& record) const;

  // The rocket-data index of the idle rocket on a planet: its own index, but the last two real
  // planets (and the fillers after them) reuse the rocket of the third-last real one.
  int IdleRocketIndex(int planetIndex, int fillerCount = kFillerCount) const;
  static constexpr int kFillerCount = 365;  // InputManager::dummyPlanetCount

  // Reads the chain; type problems become lines in `file`.
  static std::shared_ptr<PlanetsData> Load(engine::DataFile& file);
  // The rules the rest of the game relies on, as lines in `file`: the chain's length, each
  // record's index at its position, the fillers exactly the last ones, heights above 0 and
  // rising, a positive base speed, a tolerance between 1 and (slots + 1) x the level cap, at
  // least one box row, rocket and idle-rocket indices in the catalogue, looks that exist, and on every
  // real planet a mission cycle above 0, revenue and upgrade base above 0 and the Dollar slot first.
  static void Check(const PlanetsData& planets, const RocketsData& rockets, const PlanetSkies& skies, int chainLength,
                    int fillerCount, engine::DataFile& file);
};

}  // namespace Quillmark
