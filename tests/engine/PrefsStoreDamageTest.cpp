// Bad save files never stop the game: a file that is not a store is moved aside untouched and a
// fresh store starts; bad rows cost only their own key.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "tests/engine/FaultyDisk.h"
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

namespace {

// A store of `keys` string values, closed, and its bytes.
std::string MakeStoreFile(const fs::path& file, int keys) {
  {
    PrefsStore s(file);
    for (int i = 0; i < keys; ++i) s.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
  }
  return ReadBytes(file);
}

}  // namespace

// Regression: a file cut short (a copy or a disk that stopped part way) kept a sound first page,
// so it opened without a word, read as empty, and was then written over.
TEST(PrefsStoreDamage, AStoreCutShortIsMovedAsideInsteadOfReadAsEmpty) {
  struct Case {
    std::string name;
    int keys;   // 4 fit one page after the schema's: an 8,192-byte file
    long keep;  // bytes left of the file; 0 or less: that many short of the whole
    // The header's page count marked stale, as older writers leave it: only walking the pages
    // then shows what is missing.
    bool staleCount = false;
  };
  const std::vector<Case> cases = {
      {"the whole file (sound)", 4, 0},
      {"inside the header", 4, 100},
      {"the first page only", 4, 4096},
      {"the first page only, with no page count", 4, 4096, true},
      {"the middle of the last page, with no page count", 4, 6144, true},
      {"the middle of the last page", 4, 6144},
      {"one byte short", 4, 8191},
      {"a larger store, cut at a page", 400, 8192},
      {"a larger store, cut mid-page", 400, 12000},
      {"a larger store, one page short", 400, -4096},
      {"a larger store, cut at a page, with no page count", 400, 8192, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const auto file = dir / "prefs.db";
    const std::string whole = MakeStoreFile(file, c.keys);
    if (c.keys == 4) {
      ASSERT_EQ(whole.size(), 8192u);
    }
    const size_t keep = static_cast<size_t>(c.keep > 0 ? c.keep : static_cast<long>(whole.size()) + c.keep);
    std::string cut = whole.substr(0, keep);
    if (c.staleCount) cut[95] = static_cast<char>(cut[95] ^ 1);  // the counter the page count goes with
    dir.Write("prefs.db", cut);

    engine::LogCapture log;
    PrefsStore s(file);
    if (keep == whole.size()) {
      EXPECT_FALSE(s.movedAsideTo().has_value());
      EXPECT_EQ(s.GetString("key1"), std::string(40, 'b'));
      continue;
    }
    ASSERT_TRUE(s.movedAsideTo().has_value());
    EXPECT_TRUE(ReadBytes(*s.movedAsideTo()) == cut) << "the kept file was changed";
    EXPECT_TRUE(log.Contains(file.string()) && log.Contains(s.movedAsideTo()->string())) << "both paths logged";
    EXPECT_FALSE(s.HasKey("key1")) << "a fresh store";
    s.SetInt("coins", 5);
    s.Save();
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 5);
  }
}

// Damage that shows while the game runs: the commit fails with an I/O error, or finds pages it
// must read back malformed. The file goes aside as it was, and the fresh store gets every value
// the game holds, the change that met the damage included.
TEST(PrefsStoreDamage, DamageFoundAtACommitMovesTheFileAsideAndKeepsEveryValue) {
  using Fault = testing_support::FaultyDisk::Fault;
  struct Case {
    std::string name;
    Fault fault;
    // The store keeps the pages it has read; another program writing the file makes it read them
    // again, and that is when garbage shows.
    bool writtenFromOutside;
  };
  const std::vector<Case> cases = {
      {"a write fails", Fault::WritesFail, false},
      {"pages read back as garbage", Fault::ReadsGarbage, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const auto file = dir / "prefs.db";
    MakeStoreFile(file, 10);
    {
      testing_support::FaultyDisk disk;
      PrefsStore s(file);
      ASSERT_FALSE(s.movedAsideTo().has_value());
      s.SetInt("coins", 1);
      ASSERT_TRUE(s.CommitIfDirty());

      disk.Break(c.fault);
      if (c.writtenFromOutside) RunSql(file, "INSERT INTO prefs VALUES('elsewhere', 0, 1)");
      engine::LogCapture log;
      s.SetInt("coins", 2);
      s.SetString("key0", "changed");
      EXPECT_TRUE(s.CommitIfDirty()) << "committed to the fresh store";
      ASSERT_TRUE(s.movedAsideTo().has_value());
      EXPECT_TRUE(fs::exists(*s.movedAsideTo()));
      EXPECT_TRUE(log.Contains(file.string()) && log.Contains(s.movedAsideTo()->string())) << "both paths logged";
      s.SetInt("coins", 3);
    }
    PrefsStore reopened(file);
    EXPECT_FALSE(reopened.movedAsideTo().has_value());
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_EQ(reopened.GetString("key0"), "changed");
    EXPECT_EQ(reopened.GetString("key9"), std::string(40, 'j'));
  }
}
