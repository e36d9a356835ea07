#pragma once
// The three data assets of the desk and the rocket: the desk's layout, the module catalogue and
// the rocket catalogue. Loaded together because they check each other (a desk pose for every
// desk cell). Loaded once at start; start-up and the data check share this one loader. The
// bundle is copied freely: its parts are shared and read-only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desk/DeskLayout.h"
#include "desk/ModuleDataSO.h"
#include "desk/RocketsData.h"

namespace engine {
class DataCheck;
}

namespace Quillmark {

struct DeskAssets {
  std::shared_ptr<const DeskLayout> layout;
  std::shared_ptr<const ModuleDataSO> modules;
  std::shared_ptr<const RocketsData> rockets;
};

namespace Desk {

// Loads desk.json, modules.json and rockets.json from `assetsFolder` and checks them: 400 levels
// of each kind, a pose for every desk cell, every rocket with its positions and at most 12
// boosters a side. Every problem is one line ("<file>: <field>: <message>") added to
// `problems`; the assets are made from defaults where a file failed, so a run can go on.
DeskAssets LoadDeskAssets(const std::filesystem::path& assetsFolder, std::vector<std::string>& problems);
// The same, reporting each file and its problems to the game's one asset check.
DeskAssets LoadDeskAssets(const std::filesystem::path& assetsFolder, engine::DataCheck& report);

}  // namespace Desk

}  // namespace Quillmark
