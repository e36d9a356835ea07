#pragma once
// The module catalogue: one level asset per level and kind, entry level - 1 describing level
// `level`. Each level asset carries what the desk and the flight read: its icon, one desk pose per
// desk cell, and the kind's flight values (maximum heat, fuel capacity, flame settings). The file
// stores rules, not 1,200 entries: assets/modules.json is expanded here at load time (the rules
// are described in docs/data-assets.md). Loaded once at start and shared, read-only, by every
// module of every scene; the meshes and materials of a look are built the first time a module
// shows that look, and then shared too.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "desk/AssetLoad.h"
#include "desk/RocketPartType.h"
#include "engine/Gradient.h"
#include "engine/render/Looks.h"
#include "engine/render/Mesh.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

// A module's pose inside a desk cell (local to the cell).
struct LevelBasedTransforms {
  glm::vec3 localPosition{0.0f};
  glm::vec3 localEuler{0.0f};
  glm::vec3 localScale{1.0f};
};
struct SlotBasedTransforms {
  LevelBasedTransforms levelBasedTransform;
};

// What every level asset has.
struct ModuleLevelSO {
  int level = 1;
  std::string icon;  // id of the sprite the offers and prizes show: "<kind icon>/<tier>"
  int tier = 0;      // a new look every few levels; (level - 1) / levelsPerTier
  // Indexed by the desk cell's SlotIndex: every level can sit differently in every cell.
  std::vector<SlotBasedTransforms> slotBasedTransforms;
};

struct HeatShieldSO : ModuleLevelSO {
  float maxHeat = 3.0f;  // heat units: seconds of boosting from cold to the maximum
};

struct FuelTankSO : ModuleLevelSO {
  int FuelCapacity = 100;          // fuel units of a full tank
  float MaxFuelBlendShape = 1.0f;  // the liquid's fill when the tank is full (0..1)
  glm::vec3 fuelLocalPosition{0.0f};
  glm::vec3 fuelLocalScale{1.0f};
};

struct PrefireParticleSettings {
  float preFireLocalPositionY = 0.0f;
  float preFireScale = 1.0f;
  glm::vec4 preFireMainColor{1.0f};
  engine::Gradient preFireColorOverLifetime;
};

struct PostfireParticleSettings {
  float postFireLocalPositionY = 0.0f;
  float postFireScaleZ = 1.0f;  // the flame's length
  glm::vec4 postFireMainColor{1.0f};
  engine::Gradient postFireColorOverLifetime;
  glm::vec4 postFireAdditionalParticleColor{1.0f};
  engine::Gradient postFireAdditionalParticleColorOverLifetime;
  int postFireAdditionalParticleCount = 1;
};

struct BoosterSO : ModuleLevelSO {
  PrefireParticleSettings prefireParticleSettings;
  PostfireParticleSettings postfireParticleSettings;
};

// How a kind looks; the tier picks a shape and an accent colour, the grade tints the body.
struct ModuleKindStyle {
  std::string icon;
  glm::vec4 bodyColor{1.0f};
  std::vector<std::string> shapes;
};

// The drawn look of one kind at one tier: a body in the kind's colour and accents in the tier's.
struct ModuleLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Mesh> accentMesh;
  std::shared_ptr<engine::Material> accentMaterial;
};

class ModuleDataSO {
 public:
  static constexpr const char* kFileName = "modules.json";

  std::vector<HeatShieldSO> heatShieldData;
  std::vector<FuelTankSO> fuelTankData;
  std::vector<BoosterSO> boosterData;

  // The look rules, kept for building looks on demand.
  int levelsPerTier = 10;
  int tiersPerGrade = 10;
  std::array<ModuleKindStyle, 3> styles;  // heat shield, fuel tank, booster
  std::vector<glm::vec4> accentPalette;
  std::vector<glm::vec3> gradeTints;

  // The level asset of a kind, or nullptr for another value or a level without an entry.
  const ModuleLevelSO* Entry(RocketPartType kind, int level) const;
  const HeatShieldSO* HeatShield(int level) const;
  const FuelTankSO* FuelTank(int level) const;
  const BoosterSO* Booster(int level) const;
  int LevelCount(RocketPartType kind) const;

  // The kind's look at that level's tier, built on first use. Levels beyond the catalogue use
  // the last tier; a value that is not a module kind gets an empty look.
  const ModuleLook& LookOf(RocketPartType kind, int level) const;
  const ModuleKindStyle* StyleOf(RocketPartType kind) const;
  int TierOf(int level) const;

 private:
  mutable std::map<std::pair<int, int>, ModuleLook> looks_;  // (kind, tier) -> look
};

namespace Desk {

// Reads and expands the rules of modules.json. `deskCellCount` is how many desk poses each entry
// needs (one per cell of the desk asset). Problems are recorded in `file`; entries are still
// made from whatever could be read, so a run that goes on has a catalogue.
std::shared_ptr<ModuleDataSO> LoadModuleData(engine::DataFile& file, int deskCellCount);
// The same from a file, with its problems as lines ("<file>: <field>: <message>").
AssetLoad<ModuleDataSO> LoadModuleData(const std::filesystem::path& file, int deskCellCount);
// Checks beyond the types: every kind has `levels` entries, levels count up from 1, and every
// entry has one pose per desk cell. Each problem is one line added to `problems`.
void CheckModuleData(const ModuleDataSO& data, int levels, int deskCellCount, const std::string& fileName,
                     std::vector<std::string>& problems);

}  // namespace Desk

}  // namespace Quillmark
