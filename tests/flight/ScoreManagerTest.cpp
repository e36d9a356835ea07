// The score keeper turns a flight into records: a best beaten many times in one flight is
// reported and counted once, the high-score mode never touches the normal best, the best is
// loaded on the keeper's first frame (so a flight that stays below it never overwrites it, with
// or without score labels), the mode's record lowers the rank once by a seeded draw but never
// above 3rd, and the one-time update of old saves counts beats from lift-offs.
#include "flight/ScoreManager.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "core/SubscriptionSet.h"
#include "tests/flight/FlightFixture.h"

namespace {

using Quillmark::ScoreManager;
using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;

struct Tally {
  int beats = 0;
  int scores = 0;
  int lastScore = -1;
  void OnBeat() { ++beats; }
  void OnScore(int s) {
    ++scores;
    lastScore = s;
  }
};

class ScoreManagerTest : public FlightFixture {
 protected:
  // A save that has had its update already, with a stored best.
  static void SaveBest(int best) {
    SaveManager::SetInt(SaveManager::IsHighScoreAdjusted, 1);
    SaveManager::SetInt(SaveManager::HighScore, best);
  }
  void Listen() {
    listening.Add(EventManager::OnHighScoreBeat, {&tally, &Tally::OnBeat});
    listening.Add(EventManager::OnScoreChanged, {&tally, &Tally::OnScore});
  }
  ScoreManager& keeper() { return *managers->scoreManager; }

  Tally tally;
  Quillmark::Core::SubscriptionSet listening;
};

TEST_F(ScoreManagerTest, ABestBeatenSeveralTimesInOneFlightIsReportedOnce) {
  SaveBest(100);
  BuildFlight();
  Listen();
  for (int score : {50, 100, 101, 150, 300}) keeper().SetScore(score);
  EXPECT_EQ(tally.beats, 1);
  EXPECT_EQ(tally.scores, 5);
  // The first beat is saved at once; the rest within half a second.
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), 101);
  Seconds(0.6f);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), 300);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0), 1);
  // The next spawn starts a new flight, which may report once more.
  EventManager::OnRocketSpawned.Raise(&player());
  EXPECT_EQ(keeper().Score(), 0);
  keeper().SetScore(301);
  EXPECT_EQ(tally.beats, 2);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0), 2);
}

// Fault: the best's cache was only loaded by the score labels' first read, so a scene without
// them compared every score with 0 and overwrote a stored best of 500 with 200.
TEST_F(ScoreManagerTest, NoScoreLabelsStillKeepsAHigherStoredBest) {
  SaveBest(500);
  BuildFlight();
  Listen();
  keeper().SetScore(200);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), 500);
  EXPECT_EQ(tally.beats, 0);
}

// A best rising every frame is not a store commit every frame; the flight's end saves at once.
TEST_F(ScoreManagerTest, AClimbingBestIsSavedTwiceASecondAndAtOnceWhenTheFlightEnds) {
  SaveBest(0);
  BuildFlight();
  struct Case {
    const char* name;
    std::function<void(ScoreManager&)> end;
  };
  int score = 10;
  for (const Case& c : {Case{"fuel-out", [&](ScoreManager&) { EventManager::OnFuelEmpty.Raise(&player()); }},
                        Case{"a landing", [&](ScoreManager&) { EventManager::OnRocketStartLanding.Raise(nullptr, &player()); }},
                        Case{"a read of the best", [](ScoreManager& k) { k.HighScore(); }},
                        Case{"the keeper going", [](ScoreManager& k) { k.SetEnabled(false); }}}) {
    keeper().SetEnabled(true);
    keeper().SetScore(++score);  // may be the flight's first beat: saved at once
    Frame();
    const int saved = SaveManager::GetInt(SaveManager::HighScore, 0);
    keeper().SetScore(++score);
    keeper().SetScore(++score);
    EXPECT_LT(SaveManager::GetInt(SaveManager::HighScore, 0), score) << c.name;
    c.end(keeper());
    EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), score) << c.name;
    EXPECT_GE(score, saved);
    Seconds(0.6f);
  }
}

TEST_F(ScoreManagerTest, TheHighScoreModeNeverChangesTheBest) {
  SaveBest(10);
  BuildFlight();
  Listen();
  EventManager::OnHighScoreMode.Raise(true);
  keeper().SetScore(1000);
  EXPECT_EQ(tally.lastScore, 1000);
  EXPECT_EQ(tally.beats, 0);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), 10);
}

TEST_F(ScoreManagerTest, TheModesRecordLowersTheRankOnceBySeededDrawNeverAboveThird) {
  struct Case {
    const char* name;
    int rank;
  };
  for (const Case& c : {Case{"a rank of 100 becomes 3", 100}, Case{"a far rank drops by 100 to 349", 5000}}) {
    SCOPED_TRACE(c.name);
    ResetGame();
    SaveBest(0);
    BuildFlight();
    world.random.Seed(7);
    engine::Random draw(7);
    const int expectedDrop = draw.Range(ScoreManager::kRankDropMin, ScoreManager::kRankDropMax + 1);
    Quillmark::Core::LevelManager::SetRank(c.rank);
    keeper().scoreMultiplier = 1.0f;
    // A new player's record reads 250 on the leaderboard, but the first run beats it at once.
    EXPECT_EQ(keeper().hsHighScore, 0.0f);
    keeper().SetHSScore(5.0f);
    const int after = Quillmark::Core::LevelManager::GetRank();
    EXPECT_EQ(after, std::max(3, c.rank - expectedDrop));
    EXPECT_FLOAT_EQ(SaveManager::GetFloat(SaveManager::HsHighScore, 0.0f), 5.0f);
    keeper().SetHSScore(50.0f);  // a later beat in the same scene keeps the rank
    EXPECT_EQ(Quillmark::Core::LevelManager::GetRank(), after);
    EXPECT_FLOAT_EQ(keeper().hsHighScore, 50.0f);
    DestroyScene();
  }
}

TEST_F(ScoreManagerTest, TheModesRecordReads250UntilOneIsSaved) {
  BuildFlight();
  // The run's final score is saved when the player's rocket runs dry.
  keeper().scoreMultiplier = 2.0f;
  keeper().SetHSScore(10.0f);
  keeper().SetHSScore(40.0f);
  EXPECT_FLOAT_EQ(SaveManager::GetFloat(SaveManager::HsHighScore, 0.0f), 20.0f);
  EventManager::OnFuelEmpty.Raise(&player());
  EXPECT_FLOAT_EQ(SaveManager::GetFloat(SaveManager::HsHighScore, 0.0f), 80.0f);
  store().DeleteKey("HsHighScore");
  EXPECT_FLOAT_EQ(keeper().HsHighScore(), ScoreManager::kHsHighScoreShown);
}

TEST_F(ScoreManagerTest, OldSavesCountBeatsFromTheirLiftOffs) {
  struct Case {
    const char* name;
    int adjusted, liftOffs, beatsBefore, beatsAfter;
  };
  for (const Case& c : {Case{"ten lift-offs give 6, and the reset of the best one more", 0, 10, 0, 7},
                        Case{"a fresh save counts the reset only", 0, 0, 0, 1},
                        Case{"four give 2.4, rounded to 2, and one more", 0, 4, 0, 3},
                        Case{"an updated save is left alone", 1, 10, 4, 4}}) {
    SCOPED_TRACE(c.name);
    ResetGame();
    SaveManager::SetInt(SaveManager::IsHighScoreAdjusted, c.adjusted);
    SaveManager::SetInt(SaveManager::LiftOff, c.liftOffs);
    SaveManager::SetInt(SaveManager::HighScoreBeatIndex, c.beatsBefore);
    SaveManager::SetInt(SaveManager::HighScore, 80);
    BuildFlight();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScoreBeatIndex, -1), c.beatsAfter);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::IsHighScoreAdjusted, 0), 1);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, -1), c.adjusted ? 80 : 0);
    DestroyScene();
  }
}

TEST_F(ScoreManagerTest, TheMultiplierIsASixteenthOfTheRocketsTotalLevel) {
  SaveTwoBoosters();
  BuildFlight();
  player().IsThereAnyRocketSlotAvailable();
  keeper().CalculateScoreMultiplier();
  int total = 0;
  for (const auto& p : player().rocketParts)
    if (p) total += p->Level();
  EXPECT_GT(total, 2);
  EXPECT_EQ(keeper().totalPartLevel, total);
  EXPECT_FLOAT_EQ(keeper().scoreMultiplier, static_cast<float>(total) / 16.0f);
}

}  // namespace
