// What LevelManager tells the outside services: level start, completion and failure to the
// publisher's service (only when it is in the build), the count of successful levels, and the
// attribution milestones with their tokens (whatever the flag).
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/TempDir.h"
#include "platform/EventLog.h"

using namespace Quillmark::Core;

namespace {

// Flattens the entries of one service into short strings, in the order the log holds them. The
// level and the token are added only when present, as in "level_started 1" or "milestone hx8rvo",
// so a test can compare whole sequences at once.
std::vector<std::string> Logged(const std::string& service) {
  std::vector<std::string> out;
  for (const auto& e : platform::EventLog::Recent())
    if (e.value("service", "") == service) {
      std::string item = e.value("event", "");
      if (e.contains("level")) item += " " + e["level"].dump();
      if (e.contains("token")) item += " " + e.value("token", "");
      out.push_back(item);
    }
  return out;
}

class LevelReportsTest : public FlowFixture {
 protected:
  // The boot scene's LevelManager in a build of boot, publisher and one level scene.
  LevelManager* Boot(bool publisher) {
    // The first scene builder wires LevelManager on an inactive object, so the index and the
    // publisher flag are set before it is enabled. DontDestroyOnLoad keeps the object through
    // later scene loads; the other two scenes are empty.
    world.SetBuildList({[this, publisher](engine::World& w) {
                          auto* go = w.CreateObject("Boot");
                          go->SetActive(false);
                          w.DontDestroyOnLoad(go);
                          levels = go->AddComponent<LevelManager>();
                          levels->levelIndex = &Int("levelIndex");
                          levels->isMarmotSDKActivated = publisher;
                          go->SetActive(true);
                        },
                        [](engine::World&) {}, [](engine::World&) {}});
    // Runs the builder above, which assigns levels, so the pointer is ready to return.
    world.LoadScene(0);
    return levels;
  }
  LevelManager* levels = nullptr;
};

TEST(Attribution, MilestoneTokensByLevel) {
  struct Case {
    int level;
    const char* token;
  };
  // Just the exact levels 10 to 50 in steps of ten carry a token. 60 and 100 show that being a
  // multiple of ten is not enough, and -10 that the sign counts.
  const std::vector<Case> cases = {{10, "hx8rvo"}, {20, "tb2kyu"}, {30, "wd3npa"}, {40, "fo6jzl"},
                                   {50, "qz7mek"}, {0, nullptr},   {1, nullptr},   {9, nullptr},
                                   {11, nullptr},  {60, nullptr},  {100, nullptr}, {-10, nullptr}};
  for (const auto& c : cases) {
    // This test has no fixture to reset the log, and each row must see only its own entry.
    platform::EventLog::Reset();
    LevelManager::TrySendAttributionEvent(c.level);
    const auto sent = Logged("attribution");
    if (c.token)
      EXPECT_EQ(sent, (std::vector<std::string>{std::string("milestone ") + c.token})) << c.level;
    else
      EXPECT_TRUE(sent.empty()) << c.level;
  }
}

// The success count goes 1, 2, 3: one step for the success and one for the landing. Each
// completion reports the count before its step, so levels 1 and 2 are completed, and the load that
// follows starts level 3.
TEST_F(LevelReportsTest, AFreshGameReportsLevelOneAndCountsEachSuccessAndLanding) {
  Boot(true);
  EXPECT_EQ(Logged("publisher"), (std::vector<std::string>{"level_started 1"}));
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(SaveManager::GetInt(SaveManager::lift_off_success, 0), 2);
  EventManager::OnRocketLandedPlanet.Raise(nullptr, 3);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::lift_off_success, 0), 3);
  EventManager::OnGameLoaded.Raise();
  EXPECT_EQ(Logged("publisher"),
            (std::vector<std::string>{"level_started 1", "level_completed 1", "level_completed 2", "level_started 3"}));
}

TEST_F(LevelReportsTest, AFailureReportsTheLevelIndexNotTheSuccessCount) {
  // The two numbers differ so the report shows its source: the start uses the stored count 12, the
  // failure the index 4. Both are set before Boot, which already sends level_started.
  Int("levelIndex").SetValue(4);
  SaveManager::SetInt(SaveManager::lift_off_success, 12);
  Boot(true);
  EventManager::OnGameFailed.Raise();
  EXPECT_EQ(Logged("publisher"), (std::vector<std::string>{"level_started 12", "level_failed 4"}));
  EXPECT_EQ(SaveManager::GetInt(SaveManager::lift_off_success, 0), 12);
}

TEST_F(LevelReportsTest, WithoutThePublishersServiceNothingIsReportedButMilestonesStillGo) {
  // A count of 10 makes Boot itself send the milestone, although the publisher flag is off. The
  // later success still moves the count to 11.
  SaveManager::SetInt(SaveManager::lift_off_success, 10);
  Boot(false);
  EventManager::OnGameFailed.Raise();
  levels->PrivacyPolicy();
  EXPECT_TRUE(Logged("publisher").empty());
  EXPECT_EQ(Logged("attribution"), (std::vector<std::string>{"milestone hx8rvo"}));
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(SaveManager::GetInt(SaveManager::lift_off_success, 0), 11);
}

TEST_F(LevelReportsTest, TheLevelTenMilestoneGoesOutAtEveryLoadWhileTheCountIsTen) {
  SaveManager::SetInt(SaveManager::lift_off_success, 10);
  Boot(true);
  // Boot sent the first milestone. The retry raised within the frame leads to another load, which
  // sends the second because the count is still 10.
  DuringNextFrame([] { EventManager::OnLevelRetried.Raise(); });
  Frames(1);
  EXPECT_EQ(Logged("attribution"), (std::vector<std::string>{"milestone hx8rvo", "milestone hx8rvo"}));
  // The success makes the count 11, which has no token, so the next load adds nothing to the two
  // entries.
  EventManager::OnGameSucceeded.Raise();
  EventManager::OnGameLoaded.Raise();
  EXPECT_EQ(Logged("attribution").size(), 2u);
}

TEST_F(LevelReportsTest, ThePrivacyViewOpensOnlyWithThePublishersService) {
  Boot(true)->PrivacyPolicy();
  EXPECT_EQ(Logged("publisher").back(), "privacy_settings");
}

TEST_F(LevelReportsTest, TheEventLogWritesOneJsonLinePerEntry) {
  testing_support::TempDir dir;
  // Set before anything is sent, so both entries reach the file. The direct call writes the first
  // line and Boot the second; a fresh count of 1 earns no milestone at boot.
  platform::EventLog::SetFolder(dir.path());
  LevelManager::TrySendAttributionEvent(20);
  Boot(true);
  std::ifstream in(dir / platform::EventLog::kFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"service", "attribution"}, {"event", "milestone"}, {"token", "tb2kyu"}}));
  EXPECT_EQ(lines[1], (nlohmann::json{{"service", "publisher"}, {"event", "level_started"}, {"level", 1}}));
}

TEST_F(LevelReportsTest, DestroyingLevelManagerClearsTheLastPlayedModeAndItsHandlers) {
  SaveManager::SetBool(SaveManager::IsLastPlayedModeHighScore, true);
  Boot(true);
  // Compared as a difference because OnGameLoaded may have other listeners in this scene.
  // OnRocketLandedPlanet must end with none at all.
  const int before = EventManager::OnGameLoaded.HandlerCount();
  world.Destroy(levels->gameObject());
  // The frame lets the requested destruction be carried out before the checks.
  Frames(1);
  // Read with a default of true, so a key that was merely missing would not pass as false.
  EXPECT_FALSE(SaveManager::GetBool(SaveManager::IsLastPlayedModeHighScore, true));
  EXPECT_EQ(EventManager::OnGameLoaded.HandlerCount(), before - 1);
  EXPECT_EQ(EventManager::OnRocketLandedPlanet.HandlerCount(), 0);
}

}  // namespace
