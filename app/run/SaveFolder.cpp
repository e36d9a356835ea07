/*
 * Picks the save folder by a fixed order of fallbacks, then makes sure it exists, emptying it of
 * the game's files first when asked.
 */
#include "app/run/SaveFolder.h"

#include <cstdlib>

#include "platform/EventLog.h"

namespace app {

namespace fs = std::filesystem;

fs::path ResolveSaveFolder(const std::string& overrideDir) {
  if (!overrideDir.empty()) return fs::path(overrideDir);
  // A variable that is set but empty counts as unset, so the next fallback is tried.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "rocket-merge";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "rocket-merge";
  return fs::current_path() / "rocket-merge-save";
}

bool PrepareSaveFolder(const fs::path& dir, bool fresh, std::string& error) {
  std::error_code ec;
  if (fresh) {
    // Only the files the game itself writes, never anything else a user may keep there.
    for (const char* name :
         {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db-journal", platform::EventLog::kFileName})
      fs::remove(dir / name, ec);
  }
  fs::create_directories(dir, ec);
  // An existing folder is fine; a plain file at this path is refused.
  if (ec || !fs::is_directory(dir)) {
    error = "cannot use save folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder");
    return false;
  }
  return true;
}

}  // namespace app
