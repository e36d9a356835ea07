// When the store's writes reach the file: once per frame that changed something, and a killed
// process keeps exactly what its last end-of-frame commit wrote.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "tests/engine/TempDir.h"

using engine::PrefsStore;

TEST(PrefsStoreCommit, OnlyFramesThatChangedSomethingCommit) {
  testing_support::TempDir dir;
  PrefsStore s(dir / "prefs.db");
  EXPECT_FALSE(s.dirty());
  EXPECT_FALSE(s.CommitIfDirty());

  s.SetInt("coins", 10);
  s.SetFloat("volume", 0.5f);
  EXPECT_TRUE(s.dirty());
  EXPECT_TRUE(s.CommitIfDirty());
  EXPECT_FALSE(s.CommitIfDirty());

  // Writing the values the store already holds is not a change.
  s.SetInt("coins", 10);
  s.SetFloat("volume", 0.5f);
  s.DeleteKey("absent");
  EXPECT_FALSE(s.dirty());

  s.SetInt("coins", 11);
  s.DeleteKey("volume");
  EXPECT_TRUE(s.CommitIfDirty());

  s.DeleteAll();
  EXPECT_TRUE(s.CommitIfDirty());
  s.DeleteAll();  // already empty
  EXPECT_FALSE(s.dirty());
}

TEST(PrefsStoreCommit, ReopeningSeesCommittedFramesButNotTheFrameInProgress) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  auto game = std::make_unique<PrefsStore>(file);
  game->SetInt("level", 3);
  game->SetString("rocket", "red");
  game->CommitIfDirty();
  game->SetInt("level", 4);
  game->SetInt("unsaved", 1);
  {
    // A second reader of the file sees it as a crash right now would leave it.
    PrefsStore other(file);
    EXPECT_EQ(other.GetInt("level"), 3);
    EXPECT_EQ(other.GetString("rocket"), "red");
    EXPECT_FALSE(other.HasKey("unsaved"));
  }
  game.reset();  // closing commits what is pending
  PrefsStore after(file);
  EXPECT_EQ(after.GetInt("level"), 4);
  EXPECT_EQ(after.GetInt("unsaved"), 1);
}

TEST(PrefsStoreCommit, CommitBlockedByAnotherWriterStaysPendingAndRetries) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  PrefsStore s(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  engine::LogCapture log;
  s.SetInt("coins", 7);
  EXPECT_FALSE(s.CommitIfDirty());
  EXPECT_FALSE(s.CommitIfDirty());
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(log.Lines().size(), 1u) << "a failure streak logs once";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(s.CommitIfDirty());
  EXPECT_FALSE(s.dirty());
  EXPECT_EQ(PrefsStore(file).GetInt("coins"), 7);
}

TEST(PrefsStoreCommit, KilledProcessKeepsExactlyTheCommittedFrames) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";

  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child plays three frames and is killed in the middle of the third. No gtest here.
    PrefsStore s(file);
    s.SetInt("coins", 100);
    s.SetString("name", "Ada");
    s.SetFloat("doomed", 1.0f);
    if (!s.CommitIfDirty()) _exit(2);
    s.SetInt("coins", 250);
    s.DeleteKey("doomed");
    for (int i = 0; i < 20; ++i) s.SetInt("module" + std::to_string(i), i);
    if (!s.CommitIfDirty()) _exit(3);
    s.SetInt("coins", 999);
    s.SetString("name", "lost");
    s.SetInt("uncommitted", 1);
    raise(SIGKILL);
    _exit(4);
  }

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PrefsStore s(file);
  EXPECT_FALSE(s.movedAsideTo().has_value());
  EXPECT_EQ(s.GetInt("coins"), 250);
  EXPECT_EQ(s.GetString("name"), "Ada");
  EXPECT_FALSE(s.HasKey("doomed"));
  EXPECT_FALSE(s.HasKey("uncommitted"));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(s.GetInt("module" + std::to_string(i), -1), i);
}
