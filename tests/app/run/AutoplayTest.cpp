// The soak driver plays whole levels of the game the run really builds, through its buttons and
// gestures, prints one line per level in a fixed form, and fails the run on a stall or on any
// logged error.
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameRunFixture.h"
#include "app/run/Autoplay.h"

namespace {

class AutoplayTest : public GameRunFixture {
 protected:
  // Runs the driver to its end (or `maxFrames`) and returns its exit code.
  int Play(app::AutoplaySettings settings, int maxFrames = 60'000) {
    Start();
    app::Autoplay driver(settings, game().PlayerHooks(), &game().probes(), out);
    for (int i = 0; i < maxFrames && driver.BeforeFrame(w()); ++i) game().StepHeadless();
    played = driver.levelsPlayed();
    return driver.Finish(0.0);
  }

  std::ostringstream out;
  int played = 0;
};

TEST(AutoplayLine, NamesTheLevelItsPlanetOutcomeScoreEarningsAndFrames) {
  struct Case {
    const char* name;
    app::AutoplayLevel level;
    const char* line;
  };
  const Case cases[] = {
      {"a success", {3, 1, "success", 1234, 560, 2480},
       "autoplay: level 3 planet 1 success score 1234 earnings 560 frames 2480"},
      {"a landing", {7, 2, "landed", 90, 0, 1500}, "autoplay: level 7 planet 2 landed score 90 earnings 0 frames 1500"},
      {"a fail", {1, 1, "fail", 0, 0, 12}, "autoplay: level 1 planet 1 fail score 0 earnings 0 frames 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::FormatAutoplayLevel(c.level), c.line) << c.name;
}

TEST_F(AutoplayTest, PlaysLevelsToTheNextOneAndSumsThemUp) {
  EXPECT_EQ(Play({.levels = 2}), 0) << out.str();
  EXPECT_EQ(played, 2);
  const std::string text = out.str();
  const std::regex line(R"(autoplay: level \d+ planet \d+ (success|landed|fail) score \d+ earnings -?\d+ frames \d+)");
  std::istringstream lines(text);
  std::string l;
  int levelLines = 0;
  while (std::getline(lines, l))
    if (l.rfind("autoplay: level ", 0) == 0) {
      EXPECT_TRUE(std::regex_match(l, line)) << l;
      ++levelLines;
    }
  EXPECT_EQ(levelLines, 2) << text;
  EXPECT_NE(text.find("autoplay: 2 levels ("), std::string::npos) << text;
  // The first level was played through to the second: the level scene was built again.
  std::string builds;
  ASSERT_TRUE(game().probes().Read(w(), "levelBuilds", builds));
  EXPECT_EQ(builds, "2");
  // It boosted, and let go at every heat alert before the engine overheated.
  std::string boosts, overheats;
  ASSERT_TRUE(game().probes().Read(w(), "raised.OnBoost", boosts));
  ASSERT_TRUE(game().probes().Read(w(), "raised.OnHeatMax", overheats));
  EXPECT_GT(std::stoi(boosts), 2);
  EXPECT_EQ(overheats, "0");
}

TEST_F(AutoplayTest, AFailedLevelIsRetried) {
  Start();
  app::Autoplay driver({.levels = 2}, game().PlayerHooks(), &game().probes(), out);
  for (int i = 0; i < 10 && driver.BeforeFrame(w()); ++i) game().StepHeadless();
  ASSERT_TRUE(game().probes().RunAction(w(), "DemoController.FailGame"));
  for (int i = 0; i < 20'000 && driver.BeforeFrame(w()); ++i) game().StepHeadless();
  EXPECT_EQ(driver.Finish(0.0), 0) << out.str();
  EXPECT_NE(out.str().find("autoplay: level 1 planet 1 fail score 0 earnings 0 frames 10"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("autoplay: 2 levels (1 success, 0 landed, 1 fail)"), std::string::npos) << out.str();
}

TEST_F(AutoplayTest, ALevelThatDoesNotEndInTimeIsAStall) {
  // No flight ends within a second.
  EXPECT_EQ(Play({.levels = 1, .stallFrames = 30}), 1);
  EXPECT_EQ(played, 0);
  EXPECT_NE(out.str().find("autoplay: stalled: no level end within 30 frames (level 1, gameState Ingame"),
            std::string::npos)
      << out.str();
}

TEST_F(AutoplayTest, ALoggedErrorFailsTheRun) {
  Start();
  app::Autoplay driver({.levels = 1}, game().PlayerHooks(), &game().probes(), out);
  for (int i = 0; i < 10 && driver.BeforeFrame(w()); ++i) game().StepHeadless();
  engine::Log().error("a module went missing");
  EXPECT_FALSE(driver.BeforeFrame(w())) << "the run stops at the error";
  EXPECT_EQ(driver.Finish(0.0), 1);
  EXPECT_NE(out.str().find("autoplay: 1 error(s) logged, the first: a module went missing"), std::string::npos)
      << out.str();
}

}  // namespace
