/*
 * Loads the desk layout, then the modules, then the rockets, and hands them out as one bundle of
 * shared, read-only parts. The order matters, because the number of cells in the layout is an
 * input to loading and checking the modules.
 */
#include "desk/DeskAssets.h"

#include "desk/InputManager.h"
#include "engine/DataAsset.h"
#include "flight/RocketController.h"

namespace Quillmark::Desk {

// Runs the other overload on a temporary report and appends its errors, so lines already in the
// caller's list stay.
DeskAssets LoadDeskAssets(const std::filesystem::path& folder, std::vector<std::string>& problems) {
  engine::DataCheck report;
  DeskAssets out = LoadDeskAssets(folder, report);
  problems.insert(problems.end(), report.errors().begin(), report.errors().end());
  return out;
}

DeskAssets LoadDeskAssets(const std::filesystem::path& folder, engine::DataCheck& report) {
  std::vector<std::string> problems;  // of the checks across entries, after each file's own
  // Call this once per file, after its load and cross-checks. It empties the shared list, so one
  // file's problems aren't reported again under the next.
  auto add = [&](const engine::DataFile& file) {
    report.Add(file);
    for (std::string& p : problems) report.AddError(std::move(p));
    problems.clear();
  };
  DeskAssets out;

  engine::DataFile deskFile(folder / DeskLayout::kFileName);
  auto layout = LoadDeskLayout(deskFile);
  add(deskFile);
  const int cells = static_cast<int>(layout->cells.size());

  engine::DataFile moduleFile(folder / ModuleDataSO::kFileName);
  auto modules = LoadModuleData(moduleFile, cells);
  // This must run before add, which is what carries the lines it writes into the report.
  CheckModuleData(*modules, InputManager::maxMergeLevel, cells, moduleFile.name(), problems);
  add(moduleFile);

  engine::DataFile rocketFile(folder / RocketsData::kFileName);
  auto rockets = LoadRocketsData(rocketFile);
  CheckRocketsData(*rockets, RocketsData::kPlanetChainLength, RocketController::kMaxBoostersPerSide, rocketFile.name(),
                   problems);
  add(rocketFile);

  out.layout = std::move(layout);
  out.modules = std::move(modules);
  out.rockets = std::move(rockets);
  return out;
}

}  // namespace Quillmark::Desk
