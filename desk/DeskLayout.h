#pragma once
// The desk as the designers lay it out (assets/desk.json): where the desk stands, its cells in
// their authored order (a cell's save index is its place here), the kinds a new module may take,
// the curve of a gift box's flight onto a cell, the pick-ray offset and the physics layers of
// modules and cells. Loaded once at start and shared, read-only, by the desk builder and the
// input objects of every level scene.
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "desk/AssetLoad.h"
#include "desk/RocketPartType.h"
#include "engine/AnimationCurve.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

struct DeskLayout {
  static constexpr const char* kFileName = "desk.json";

  glm::vec3 position{0.0f};  // the desk's place in the level scene
  glm::vec3 euler{0.0f};
  std::vector<glm::vec3> cells;          // cell centres, local to the desk, in save order
  glm::vec3 cellSize{1.0f, 1.0f, 0.2f};  // the cell's plate (and its pick box)
  glm::vec3 labelOffset{0.0f};           // the level label, local to its cell
  // The desk top behind the cells: a pointer over it but over no cell has a module dropped
  // nowhere (or on the sell button, which stands over it).
  glm::vec3 surfaceCenter{0.0f};
  glm::vec3 surfaceSize{5.0f, 4.0f, 0.1f};
  std::vector<RocketPartType> moduleTypes;
  engine::AnimationCurve spawnYCurve;  // height added along a gift box's flight, over 0..1
  glm::vec3 lootBoxSpawnPos{0.0f};     // world point a gift box starts its flight from
  glm::vec3 rayDetectOffset{0.0f};     // screen pixels added to the pointer while a module is held
  int moduleLayer = 8;                 // modules and the boxes standing in cells
  int deskCellLayer = 9;
  int rocketCellLayer = 10;
};

namespace Desk {

std::shared_ptr<DeskLayout> LoadDeskLayout(engine::DataFile& file);
AssetLoad<DeskLayout> LoadDeskLayout(const std::filesystem::path& file);

}  // namespace Desk

}  // namespace Quillmark
