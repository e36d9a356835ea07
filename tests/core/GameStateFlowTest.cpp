// GameManager's state flow: the flow events become state broadcasts, Pregame is never stored or
// broadcast, proceeding and retrying clear the level's earnings, and the developer bonus reaches
// the wallet.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameStateVariable.h"

using namespace Quillmark;
using Core::EventManager;
using Core::GameManager;
using Core::GameStateVariable;

namespace {

// Runs one real GameManager in the test world. Each broadcast is noted in heard by name, so a test
// can check order and repeats as well as the final state.
class GameStateFlowTest : public FlowFixture {
 protected:
  GameStateFlowTest() {
    auto* go = world.CreateObject("Boot");
    // GameManager is added while the object is inactive, so stateVariable is already set when
    // activation enables the component.
    go->SetActive(false);
    game = go->AddComponent<GameManager>();
    game->stateVariable = &GameStateVariable::Shared();
    go->SetActive(true);
    // These listeners join after GameManager is active, so its own handlers run first. The order
    // expected in heard depends on that.
    states = EventManager::OnGameStateChanged.Listen([this](GameState s) { heard.push_back(GameStateName(s)); });
    starts = EventManager::OnGameStarted.Listen([this] { heard.push_back("started"); });
  }
  GameState state() const { return GameStateVariable::Shared().state; }

  GameManager* game = nullptr;
  std::vector<std::string> heard;
  // Declared after heard, so they are destroyed before it; their handlers write to heard through
  // this.
  Core::Subscription states, starts;
};

TEST_F(GameStateFlowTest, AskingForPregameStartsTheGameAndLandsInIngame) {
  EXPECT_EQ(state(), GameState::Pregame);
  game->BroadcastChange(GameState::Pregame);
  EXPECT_EQ(state(), GameState::Ingame);
  // GameManager subscribed first, so its Ingame broadcast comes before the later listener hears
  // the start; either way the start is raised once and Ingame broadcast once.
  EXPECT_EQ(heard, (std::vector<std::string>{"Ingame", "started"}));
  EXPECT_TRUE(game->isGameStartedPerSession());
}

TEST_F(GameStateFlowTest, FlowEventsMoveTheState) {
  struct Case {
    void (*raise)();
    GameState state;
  };
  // The rows share one GameManager and run in order, each starting from the state the row before
  // left. OnGameFailed comes up twice so that both proceeding and retrying have a Fail or Success
  // state to leave.
  const std::vector<Case> cases = {
      {[] { EventManager::OnGameStarted.Raise(); }, GameState::Ingame},
      {[] { EventManager::OnGameSucceeded.Raise(); }, GameState::Success},
      {[] { EventManager::OnGameFailed.Raise(); }, GameState::Fail},
      {[] { EventManager::OnLevelProceeded.Raise(); }, GameState::Ingame},
      {[] { EventManager::OnGameFailed.Raise(); }, GameState::Fail},
      {[] { EventManager::OnLevelRetried.Raise(); }, GameState::Ingame},
  };
  for (const auto& c : cases) {
    // Cleared for each row so the counts cover one event. They count names instead of comparing
    // the whole list, because the first row also records "started".
    heard.clear();
    c.raise();
    EXPECT_EQ(state(), c.state);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(GameStateName(c.state))), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string("Pregame")), 0);
  }
}

TEST_F(GameStateFlowTest, ProceedAndRetryClearTheLevelsEarningsButKeepTheTotals) {
  MakeWallet();
  for (int retry = 0; retry < 2; ++retry) {
    // Set again on each pass, since the pass before has cleared the level's values. Pass 0
    // proceeds and pass 1 retries.
    Long("currencyForLevel").SetValue(1537);
    Long("diamondForLevel").SetValue(1000);
    Long("totalCurrency").SetValue(4000);
    if (retry)
      EventManager::OnLevelRetried.Raise();
    else
      EventManager::OnLevelProceeded.Raise();
    EXPECT_EQ(Long("currencyForLevel").Value(), 0);
    EXPECT_EQ(Long("diamondForLevel").Value(), 0);
    EXPECT_EQ(Long("totalCurrency").Value(), 4000);
    EXPECT_EQ(state(), GameState::Ingame);
  }
}

TEST_F(GameStateFlowTest, TheDeveloperBonusGoesToTheWalletsDollars) {
  EventManager::OnCurrencyIncreased.Raise(50, true);  // no wallet yet: logged, nothing paid
  EXPECT_EQ(Long("totalCurrency").Value(), 0);
  MakeWallet();
  // The flag does not change the payment here: 0 + 50 + 50 gives the 100 below.
  EventManager::OnCurrencyIncreased.Raise(50, false);
  EventManager::OnCurrencyIncreased.Raise(50, true);
  EXPECT_EQ(Long("totalCurrency").Value(), 100);
}

TEST_F(GameStateFlowTest, HighScoreModeIsMirrored) {
  EventManager::OnHighScoreMode.Raise(true);
  EXPECT_TRUE(game->isHighScore);
  EventManager::OnHighScoreMode.Raise(false);
  EXPECT_FALSE(game->isHighScore);
}

// Raises nothing: the values checked were in place once the fixture was built. The reset leaves
// neverSleep false, so true was set after it.
TEST_F(GameStateFlowTest, TakesTheFrameRateAndKeepsTheScreenAwake) {
  EXPECT_EQ(world.time.targetFrameRate, 30);
  EXPECT_TRUE(platform::ScreenSettings::neverSleep());
  EXPECT_EQ(GameManager::instance(), game);
}

}  // namespace
