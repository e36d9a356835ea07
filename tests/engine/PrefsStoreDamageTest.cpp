// Bad save files never stop the game: a file that is not a store is moved aside untouched and a
// fresh store starts; bad rows cost only their own key.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "tests/engine/TempDir.h"

using engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Garbage(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (auto& c : s) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
  return s;
}

}  // namespace

TEST(PrefsStoreDamage, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
  };
  auto bytes = [](std::string b) {
    return [b](const fs::path& f) { std::ofstream(f, std::ios::binary) << b; };
  };
  auto sql = [](std::string q) { return [q](const fs::path& f) { RunSql(f, q); }; };
  const std::vector<Case> cases = {
      {"text", bytes("this is not a database, it is a shopping list\n")},
      {"binary", bytes(Garbage(8192))},
      {"sqlite header then garbage", bytes(std::string("SQLite format 3\0", 16) + Garbage(4080))},
      {"another program's database", sql("CREATE TABLE scores(name TEXT, points INTEGER)")},
      {"prefs table with other columns",
       sql("CREATE TABLE prefs(id INTEGER PRIMARY KEY, data BLOB); PRAGMA user_version=1")},
      {"newer store version",
       sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value); PRAGMA user_version=7")},
      {"store with a damaged page",
       [](const fs::path& f) {
         {
           PrefsStore s(f);
           for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(40, 'x'));
         }
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(4096 + 16);
         io << Garbage(4000);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const auto file = dir / "prefs.db";
    c.make(file);
    const std::string original = ReadBytes(file);

    engine::LogCapture log;
    {
      PrefsStore s(file);
      ASSERT_TRUE(s.movedAsideTo().has_value());
      const fs::path aside = *s.movedAsideTo();
      EXPECT_EQ(aside.parent_path(), file.parent_path());
      EXPECT_EQ(aside.filename().string().rfind("prefs.db.damaged-", 0), 0u) << aside;
      EXPECT_TRUE(ReadBytes(aside) == original) << "the moved file was changed";
      EXPECT_TRUE(log.Contains(aside.string()));
      EXPECT_FALSE(s.HasKey("anything"));
      s.SetInt("coins", 5);
    }
    PrefsStore reopened(file);
    EXPECT_FALSE(reopened.movedAsideTo().has_value());
    EXPECT_EQ(reopened.GetInt("coins"), 5);
  }
}

TEST(PrefsStoreDamage, EmptyFileIsAFreshStoreNotDamage) {
  testing_support::TempDir dir;
  const auto file = dir.Write("prefs.db", "");
  PrefsStore s(file);
  EXPECT_FALSE(s.movedAsideTo().has_value());
  s.SetInt("a", 1);
  s.Save();
  EXPECT_EQ(PrefsStore(file).GetInt("a"), 1);
}

TEST(PrefsStoreDamage, UnopenablePlaceRunsFromMemoryAndMovesNothing) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  fs::create_directory(file);  // a folder where the file should be
  engine::LogCapture log;
  PrefsStore s(file);
  EXPECT_FALSE(s.movedAsideTo().has_value());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(log.Contains("memory"));
  s.SetInt("a", 1);
  EXPECT_TRUE(s.CommitIfDirty());
  EXPECT_EQ(s.GetInt("a"), 1);
}

TEST(PrefsStoreDamage, UnreadableRowLosesOnlyItsKey) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  {
    PrefsStore s(file);
    s.SetInt("good", 1);
    s.SetInt("huge", 2);
  }
  RunSql(file,
         "INSERT INTO prefs VALUES('weird', 9, 'x');"
         "UPDATE prefs SET value = 99999999999 WHERE key = 'huge'");
  engine::LogCapture log;
  {
    PrefsStore s(file);
    EXPECT_FALSE(s.movedAsideTo().has_value());
    EXPECT_EQ(s.GetInt("good"), 1);
    EXPECT_FALSE(s.HasKey("weird"));
    EXPECT_FALSE(s.HasKey("huge"));
    EXPECT_TRUE(log.Contains("weird"));
    s.DeleteAll();  // clears the unreadable rows too
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(PrefsStoreDamage, SecondDamagedFileDoesNotReplaceTheFirst) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  std::vector<fs::path> aside;
  for (const char* content : {"first broken save", "second broken save"}) {
    { PrefsStore(file).SetInt("coins", 1); }  // a good store, then damaged
    dir.Write("prefs.db", content);
    PrefsStore s(file);
    ASSERT_TRUE(s.movedAsideTo().has_value());
    aside.push_back(*s.movedAsideTo());
  }
  ASSERT_NE(aside[0], aside[1]);
  EXPECT_EQ(ReadBytes(aside[0]), "first broken save");
  EXPECT_EQ(ReadBytes(aside[1]), "second broken save");
}
