/*
 * Plays flight events to the play log component and checks the counts and times it adds to its
 * LogList, that it listens only while enabled, and that its static instance is cleared on
 * destruction.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/SaveToLogs.h"

using namespace Quillmark::Core;

namespace {

class PlayLog : public GameFixture {
 protected:
  PlayLog() {
    auto* go = world.CreateObject("play log");
    go->SetActive(false);
    playLog = go->AddComponent<SaveToLogs>();
    // Assigned before activation. The list is a member of the fixture, so it outlives the
    // component, which TearDown destroys.
    playLog->logs = &logs;
    go->SetActive(true);
  }
  // Moves the clock and the world by the same amount, so a duration comes out the same by either.
  void Frame(double seconds) {
    clock->Advance(seconds);
    world.Tick(seconds);
  }
  LogList logs;
  SaveToLogs* playLog = nullptr;
};

}  // namespace

TEST_F(PlayLog, TimesEachFlightFromTheLatestLiftOff) {
  EXPECT_EQ(SaveToLogs::instance, playLog);
  EventManager::OnLiftOff.Raise(nullptr);
  Frame(0.5);
  // Timing starts over at 0.5 s and the fuel runs out at 1.0 s, so the flight lasts 0.5 s and not
  // 1.0.
  EventManager::OnLiftOff.Raise(nullptr);  // a second lift-off restarts the timing
  Frame(0.25);
  Frame(0.25);
  EventManager::OnFuelEmpty.Raise(nullptr);
  EXPECT_EQ(logs.liftOff, 2);
  ASSERT_EQ(logs.flyTime.size(), 1u);
  EXPECT_NEAR(logs.flyTime[0], 0.5f, 1e-4f);
  ASSERT_EQ(logs.playTime.size(), 1u);
  // Ends a flight without a new lift-off and still adds a second time.
  EventManager::OnHeatMax.Raise(nullptr);
  EXPECT_EQ(logs.flyTime.size(), 2u);

  playLog->SaveScore(120.0f);
  playLog->SaveHighScore(150.0f);
  playLog->SaveCurrency(300.0f);
  EXPECT_EQ(logs.score.back(), 120.0f);
  EXPECT_EQ(logs.bestScore.back(), 150.0f);
  EXPECT_EQ(logs.currency.back(), 300.0f);

  logs.ClearLogs();
  EXPECT_EQ(logs.liftOff, 0);
  EXPECT_TRUE(logs.flyTime.empty());
}

TEST_F(PlayLog, ListensOnlyWhileEnabledAndForgetsItselfWhenDestroyed) {
  playLog->SetEnabled(false);
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_EQ(logs.liftOff, 0);
  playLog->SetEnabled(true);
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_EQ(logs.liftOff, 1);

  world.Destroy(playLog->gameObject());
  Frame(0.1);
  EXPECT_EQ(SaveToLogs::instance, nullptr);
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), 0);
}
