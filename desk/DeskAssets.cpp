#include "desk/DeskAssets.h"

#include "desk/InputManager.h"
#include "engine/DataAsset.h"
#include "flight/RocketController.h"

namespace Quillmark::Desk {

DeskAssets LoadDeskAssets(const std::filesystem::path& folder, std::vector<std::string>& problems) {
  auto add = [&](const std::vector<std::string>& lines) {
    problems.insert(problems.end(), lines.begin(), lines.end());
  };
  DeskAssets out;

  engine::DataFile deskFile(folder / DeskLayout::kFileName);
  auto layout = LoadDeskLayout(deskFile);
  add(deskFile.errors());
  const int cells = static_cast<int>(layout->cells.size());

  engine::DataFile moduleFile(folder / ModuleDataSO::kFileName);
  auto modules = LoadModuleData(moduleFile, cells);
  add(moduleFile.errors());
  CheckModuleData(*modules, InputManager::maxMergeLevel, cells, moduleFile.name(), problems);

  engine::DataFile rocketFile(folder / RocketsData::kFileName);
  auto rockets = LoadRocketsData(rocketFile);
  add(rocketFile.errors());
  CheckRocketsData(*rockets, RocketsData::kPlanetChainLength, RocketController::kMaxBoostersPerSide, rocketFile.name(),
                   problems);

  out.layout = std::move(layout);
  out.modules = std::move(modules);
  out.rockets = std::move(rockets);
  return out;
}

}  // namespace Quillmark::Desk
