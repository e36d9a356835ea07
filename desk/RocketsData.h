#pragma once
// The rocket catalogue: one entry per rocket index of the planet chain, each naming its model,
// the planet the model first appears on, its booster positions and its looks. The file stores
// rules (assets/rockets.json: a new model every few planets, designs that repeat with a new mark,
// booster positions that grow with the model), expanded here at load time; docs/data-assets.md
// describes them. Loaded once at start and shared, read-only, by every scene; only IsNew writes,
// and it writes the preferences store, not the catalogue.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "desk/AssetLoad.h"
#include "desk/RocketShopCameraData.h"
#include "desk/SlotPosition.h"
#include "engine/render/Looks.h"
#include "engine/render/Mesh.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

enum class BoosterSide { Left, Right, Mid };

// A booster position on a rocket: which cell, which side list it joins, where it sits (local to
// the rocket, which stands on its origin).
struct RocketMount {
  SlotPosition position = SlotPosition::Center;
  BoosterSide side = BoosterSide::Mid;
  glm::vec3 at{0.0f};
};

// One model's looks, shared by every entry of that model.
struct RocketDesign {
  std::string rocketName;
  glm::vec4 bodyColor{1.0f};
  glm::vec4 trimColor{1.0f};
  glm::vec4 skinColor{1.0f};  // the rival's skin, and the player's after winning a race
  int finCount = 3;
  RocketShopCameraData camera;  // the shop's preview
  // The flight camera's place from the rocket, in the rocket's heading (it faces the camera on
  // the pad, so +z is toward the camera). Every design keeps the pad view's, which the desk's
  // layout was fitted under.
  glm::vec3 followOffset{0.0f, 0.5f, 17.0f};
};

class RocketsData {
 public:
  static constexpr const char* kFileName = "rockets.json";
  // One entry per planet of the chain, the placeholder planets at its end included; the planet
  // data must agree.
  static constexpr int kPlanetChainLength = 400;

  struct RocketData {
    std::string name;  // display label: "Lv " + unlockLevel + a tab + rocketName
    int index = 0;
    int unlockLevel = 0;                                       // the planet the model first appears on
    std::string activeSprite;                                  // icon id
    int design = 0;                                            // index into designs: how the rocket template builds it
    int model = 0;                                             // which model of the chain (a new one every few planets)
    std::vector<std::shared_ptr<engine::Material>> materials;  // body, trim
    std::vector<std::shared_ptr<engine::Material>> skinmaterials;  // "RocketSkin", trim
    std::string skinTexture;
    std::string skinRocketIcon;  // the rocket's icon as a rival (filled by CopyMatearilas)
    bool isNew = false;
    bool isUnlocked = false;
    glm::vec3 cameraOffset{0.0f, 0.5f, 17.0f};  // the flight camera's follow offset (the design's)
    int slotCount = 0;  // booster positions
    std::string rocketName;
    // Where its modules go: the booster positions in attach order, then the two fixed cells.
    std::vector<RocketMount> boosterMounts;
    glm::vec3 heatShieldAt{0.0f};
    glm::vec3 fuelTankAt{0.0f};
    RocketShopCameraData rocketShopCameraData;

    int Index() const { return index; }
    int UnlockLevel() const { return unlockLevel; }
    const std::string& ActiveSprite() const { return activeSprite; }
    const std::string& SkinTexture() const { return skinTexture; }
    const std::string& SkinRocketIcon() const { return skinRocketIcon; }
    glm::vec3 CameraOffset() const { return cameraOffset; }
    int SlotCount() const { return slotCount; }
    const std::string& RocketName() const { return rocketName; }
    // Persisted under "is_rocket_new_" + index: true when the stored int is 1 (absent reads 0).
    bool IsNew() const;
    void SetIsNew(bool value) const;
  };

  std::vector<RocketData> data;
  std::vector<RocketDesign> designs;
  std::vector<int> pvpRocketIndexs;
  std::vector<std::string> pvpRocketTextures;
  std::vector<std::string> pvpRocketSprites;

  const std::vector<RocketData>& Data() const { return data; }
  // The entry for a rocket index, clamped into the catalogue (bad saves never crash); nullptr
  // only for an empty catalogue.
  const RocketData* At(int index) const;
  const RocketDesign& DesignOf(const RocketData& entry) const;
  // The body mesh of a design (skirt, body, nozzle, fins), built on first use.
  std::shared_ptr<engine::Mesh> BodyMeshOf(const RocketData& entry) const;

  // Gives each race rocket its rival icon: the i-th of pvpRocketSprites goes to the entry whose
  // index is the i-th of pvpRocketIndexs. Runs as a load step.
  void CopyMatearilas();

 private:
  mutable std::map<int, std::shared_ptr<engine::Mesh>> bodyMeshes_;
};

namespace Desk {

std::shared_ptr<RocketsData> LoadRocketsData(engine::DataFile& file);
AssetLoad<RocketsData> LoadRocketsData(const std::filesystem::path& file);
// Checks beyond the types: `entries` rockets, each with its booster positions (slotCount of
// them, all different, booster positions only), at most `maxPerSide` boosters on a side, and a
// material named "RocketSkin" among its skin materials.
void CheckRocketsData(const RocketsData& data, int entries, int maxPerSide, const std::string& fileName,
                      std::vector<std::string>& problems);

}  // namespace Desk

}  // namespace Quillmark
