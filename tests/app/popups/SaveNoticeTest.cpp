// When the store had to move a damaged save aside, the player is told on the first screen of the
// game as built (boot scene, then the level): the progress could not be read and where the old
// file was kept. The notice stays until tapped away, does not come back for the same file, and
// comes again for a file moved aside later in the run.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "app/popups/SaveNotice.h"
#include "core/FlowFixture.h"
#include "engine/PrefsStore.h"
#include "engine/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace {

class SaveNoticeTest : public FlowFixture {
 protected:
  SaveNoticeTest() {
    world.screenSize = {1080, 1920};
    world.SetBuildList(
        {[](engine::World& w) { app::BuildBootScene(w, {.publisherService = true}); },
         [](engine::World& w) { app::BuildPublisherScene(w); }, [](engine::World& w) { app::BuildLevelScene(w, {}); }},
        {"Boot", "Publisher", "Level"});
  }
  // The store lets go of its file before the folder goes.
  ~SaveNoticeTest() override { engine::PrefsStore::SetInstance(nullptr); }

  // Installs a store opened on a file of garbage, which the store moves aside; returns where.
  std::filesystem::path OpenDamagedSave(const std::string& content) {
    engine::PrefsStore::SetInstance(nullptr);  // lets go of the file it may have open there
    saves.Write("prefs.db", content);
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(saves / "prefs.db"));
    EXPECT_TRUE(store().movedAsideTo().has_value());
    return store().movedAsideTo().value_or("");
  }

  app::popups::SaveNotice* Notice() {
    engine::GameObject* go = world.Find("SaveNoticeCanvas");
    return go ? go->GetComponent<app::popups::SaveNotice>() : nullptr;
  }
  std::string NoticeText() {
    engine::GameObject* go = world.Find("SaveNoticeText");
    return go ? go->GetComponent<engine::Label>()->text : "missing";
  }
  // The path the notice names, its lines joined.
  std::string PathShown() {
    const std::string text = NoticeText();
    const size_t at = text.find("at:\n");
    std::string path = at == std::string::npos ? "" : text.substr(at + 4);
    std::erase(path, '\n');
    return path;
  }
  void Tap(const std::string& button) {
    engine::Button* b = engine::UiSystem::FindButton(world, button);
    ASSERT_NE(b, nullptr) << button;
    auto at = engine::UiSystem::ScreenCenterOf(*b->gameObject());
    ASSERT_TRUE(at.has_value()) << button;
    world.input.FeedPointer(*at, true);
    Frames(1);
    world.input.FeedPointer(*at, false);
    Frames(1);
  }

  testing_support::TempDir saves;
};

}  // namespace

// Regression: nothing read movedAsideTo(), so a player whose save was damaged simply found the
// game starting over, with no word of why or of the kept file.
TEST_F(SaveNoticeTest, ADamagedSaveIsToldOnTheFirstScreenWithWhereTheOldFileWasKept) {
  const std::filesystem::path kept = OpenDamagedSave("half a save, cut short");
  world.LoadScene(0);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "Level");
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->showing());
  EXPECT_NE(NoticeText().find("could not be read"), std::string::npos) << NoticeText();
  EXPECT_EQ(PathShown(), kept.string()) << NoticeText();

  Tap("SaveNoticeOk");
  EXPECT_FALSE(Notice()->showing());
  world.LoadScene(2);  // a retry reloads the level; the notice was for this file and was read
  Frames(2);
  ASSERT_NE(Notice(), nullptr) << "the notice survives level loads";
  EXPECT_FALSE(Notice()->showing());

  // Damage found later in the run moves another file aside: that one is told too.
  const std::filesystem::path later = OpenDamagedSave("damaged again");
  Frames(1);
  EXPECT_TRUE(Notice()->showing());
  EXPECT_EQ(PathShown(), later.string()) << NoticeText();
}

TEST_F(SaveNoticeTest, ASoundSaveShowsNoNotice) {
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(saves / "prefs.db"));
  world.LoadScene(0);
  Frames(2);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(Notice()->showing());
}

TEST(SaveNoticeText, APathIsBrokenIntoLinesThatFitAndReadBackAsThePath) {
  const std::vector<std::string> paths = {
      "/home/player/.local/share/rocket-merge/prefs.db.damaged-20260101-120000",
      "/tmp/prefs.db.damaged-20260101-120000",
      "/data/a-folder-name-far-too-long-for-one-line-of-the-panel/prefs.db.damaged-20260101-120000-2",
      "relative/prefs.db.damaged-1",
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const std::string text = app::popups::SaveNotice::Text(path);
    EXPECT_NE(text.find("could not be read"), std::string::npos);
    const std::string tail = text.substr(text.find("at:\n") + 4);
    std::string joined, line;
    std::istringstream lines(tail);
    while (std::getline(lines, line)) {
      EXPECT_LE(line.size(), app::popups::SaveNotice::kNoticeLineChars) << line;
      joined += line;
    }
    EXPECT_EQ(joined, path);
  }
}
