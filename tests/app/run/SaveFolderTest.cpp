// The save folder is made when it is missing; a place that cannot be one stops the run before
// it starts with a reason naming it, and --fresh-save empties only the files the game writes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/SaveFolder.h"
#include "engine/TempDir.h"

namespace fs = std::filesystem;

TEST(SaveFolder, APlaceThatCannotBeAFolderIsRefusedWithItsName) {
  struct Case {
    std::string name;
    std::function<fs::path(const testing_support::TempDir&)> place;
  };
  const std::vector<Case> cases = {
      {"a file in its place", [](const testing_support::TempDir& d) { return d.Write("saves", "not a folder"); }},
      {"below a file", [](const testing_support::TempDir& d) { return d.Write("file", "x") / "saves"; }},
      {"a link to a file",
       [](const testing_support::TempDir& d) {
         fs::create_symlink(d.Write("file", "x"), d / "saves");
         return d / "saves";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const fs::path place = c.place(dir);
    std::string error;
    EXPECT_FALSE(app::PrepareSaveFolder(place, false, error));
    EXPECT_EQ(error.rfind("cannot use save folder " + place.string(), 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

// Regression: --fresh-save removed "events.jsonl", a name the event log never had, so a fresh
// run still counted the events of every run before it.
TEST(SaveFolder, AMissingFolderIsMadeAndAFreshSaveRemovesOnlyTheGamesFiles) {
  testing_support::TempDir dir;
  const fs::path saves = dir / "a" / "b" / "saves";
  std::string error;
  ASSERT_TRUE(app::PrepareSaveFolder(saves, false, error)) << error;
  EXPECT_TRUE(fs::is_directory(saves));
  for (const char* name : {"prefs.db", "prefs.db-wal", "event-log.jsonl", "remote-config.json", "notes.txt",
                           "prefs.db.damaged-20260101-120000"})
    std::ofstream(saves / name) << "x";
  ASSERT_TRUE(app::PrepareSaveFolder(saves, true, error)) << error;
  EXPECT_FALSE(fs::exists(saves / "prefs.db"));
  EXPECT_FALSE(fs::exists(saves / "prefs.db-wal"));
  EXPECT_FALSE(fs::exists(saves / "event-log.jsonl"));
  EXPECT_TRUE(fs::exists(saves / "remote-config.json")) << "the player's own tuning";
  EXPECT_TRUE(fs::exists(saves / "notes.txt")) << "not the game's";
  EXPECT_TRUE(fs::exists(saves / "prefs.db.damaged-20260101-120000")) << "a kept save is never removed";
}
