#pragma once
// Where the game keeps its store, its event log and an optional remote-config.json.
#include <filesystem>
#include <string>

namespace app {

// $XDG_DATA_HOME/rocket-merge, else ~/.local/share/rocket-merge, unless `overrideDir` is given.
std::filesystem::path ResolveSaveFolder(const std::string& overrideDir);
// Creates the folder; on failure returns false with a reason.
bool PrepareSaveFolder(const std::filesystem::path& dir, bool fresh, std::string& error);

}  // namespace app
