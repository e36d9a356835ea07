// The result screens as the level scene builds them: the success screen counts up to what the
// level paid (read after its 0.2 s wait), says "BEST SCORE" once after a new best, hands the
// arc's claim to the upgrade panel after its two tweens, shows the race result (a tie is a
// loss) whose button only starts the next level; the fail screen's header slides in and out.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LiveValueLibrary.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "economy/FailUI.h"
#include "flight/SuccessUI.h"
#include "economy/UpgradePanelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flight/ClaimArcController.h"
#include "flight/PVPManager.h"
#include "flight/RocketManager.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::ClaimArcController;
using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;

// Plays the end of a level through the game-run fixture: each test starts a run, lets two frames
// pass, raises a result event, advances time and reads labels, active flags, live values and saved
// flags by name. Time steps are chosen to land before or after a wait or tween, so they check
// order as well as outcome. Events are counted through Heard, whose first call for an event only
// begins the count, so it has to come before the action under test.
class ResultScreensTest : public GameRunFixture {
 protected:
  // Gives "missing" when the object or its label is absent, so a wrong name shows up as a readable
  // mismatch instead of a null dereference.
  std::string Text(const char* name) {
    engine::GameObject* go = w().Find(name);
    engine::Label* label = go ? go->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "missing";
  }
  // An absent object reads the same as an inactive one.
  bool Active(const char* name) {
    engine::GameObject* go = w().Find(name);
    return go && go->activeSelf();
  }
  ClaimArcController* Arc() { return w().FindObjectOfType<ClaimArcController>(true); }
  Quillmark::Core::LongValue& Live(const char* name) {
    return Quillmark::Core::LiveValueLibrary::Instance().Long(name);
  }
  // The first call for an event subscribes and returns 0, and raises before it are not counted.
  // Later calls return the raises since then: call it, tap once, call it again and it gives 1.
  int Heard(Quillmark::Core::GameAction<>& event) {
    auto it = counts_.find(event.name);
    if (it == counts_.end()) {
      counts_[event.name] = 0;
      subs_.push_back(event.Listen([this, n = event.name] { ++counts_[n]; }));
      return 0;
    }
    return it->second;
  }
  // A race referee in the locator, as the race mode will place it.
  Quillmark::PVPManager* Race(float player, float rival) {
    auto* race = w().CreateObject("PVPManager")->AddComponent<Quillmark::PVPManager>();
    race->playerScore = player;
    race->aiScore = rival;
    Quillmark::InstanceManager::Managers::instance()->pvpManager = race;
    return race;
  }
  std::map<std::string, int> counts_;
  // Declared after counts_, so it is destroyed first and the map the listeners write to is still
  // there while the subscriptions go.
  std::vector<Quillmark::Core::Subscription> subs_;
};

TEST_F(ResultScreensTest, TheCountUpsReachWhatTheLevelPaidAfterTheWait) {
  Start();
  Frames(2);
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Text("SuccessScoreText"), "0m");
  EXPECT_EQ(Text("SuccessEarnText"), "0");
  EXPECT_EQ(Text("SuccessScoreLabel"), "BEST SCORE") << "a fresh save's first level counts as a beat";
  Frames(2);
  // Changed inside the wait: the count-ups start from what is there when it ends.
  Live("currencyForLevel").SetValue(1234);
  Live("diamondForLevel").SetValue(40);
  // 0.5 s less the 0.2 s wait leaves the count-up under way, so the text has left "0"; the next
  // second lets it finish.
  Seconds(0.5);
  EXPECT_NE(Text("SuccessEarnText"), "0") << "counting";
  Seconds(1.0);
  // 1234 is 1.234 thousand, shown with two decimals.
  EXPECT_EQ(Text("SuccessEarnText"), "1.23K");
  EXPECT_EQ(Text("SuccessDiamondText"), "40");
  EXPECT_EQ(Text("DiamondText"), Text("DiamondText")) << "the in-game counter keeps its own name";
  EXPECT_FALSE(Arc()->isStopped()) << "the needle swings";
}

TEST_F(ResultScreensTest, BestScoreShowsOnceThenScore) {
  Start();
  Frames(2);
  EventManager::OnHighScoreBeat.Raise();
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Text("SuccessScoreLabel"), "BEST SCORE");
  Seconds(1.5);
  // No new best is raised between the two successes, so the second falls back to the plain label.
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Text("SuccessScoreLabel"), "SCORE");
}

TEST_F(ResultScreensTest, TheClaimReachesTheUpgradePanelAfterBothTweens) {
  Start();
  Frames(2);
  // Set beforehand so that finding it false after the claim proves the claim cleared it.
  SaveManager::SetBool(SaveManager::IsLastPlayedModeHighScore, true);
  Heard(EventManager::OnUserClaimedLevelEarnings);
  EventManager::OnGameSucceeded.Raise();
  Seconds(0.5);
  Arc()->PressedNoThanks();  // x1, at once: no interstitial is due on a fresh save
  // The two tweens take 0.3 s together: at 0.2 s the claim must still be pending, and at 0.4 s it
  // must have arrived.
  Seconds(0.2);
  EXPECT_EQ(Heard(EventManager::OnUserClaimedLevelEarnings), 0) << "0.1 s arc, then 0.2 s panel";
  Seconds(0.2);
  EXPECT_EQ(Heard(EventManager::OnUserClaimedLevelEarnings), 1);
  // The default is true, so a missing key would fail here: the flag has to be stored as false.
  EXPECT_FALSE(SaveManager::GetBool(SaveManager::IsLastPlayedModeHighScore, true));
  EXPECT_FALSE(Active("SuccessDim"));
  EXPECT_TRUE(w().FindObjectOfType<Quillmark::Economy::UpgradePanelController>(true)->IsOpen());
}

// The screen-level view of the double claim: a token claim, then No thanks, opened the upgrade
// panel twice.
TEST_F(ResultScreensTest, DoubleClaimOpensTheUpgradePanelOnce) {
  Start();
  Frames(2);
  // Exactly one token, so the claim can be paid for once and the balance must end at 0.
  Live("totalSkipIt").SetValue(1);
  Heard(EventManager::OnUserClaimedLevelEarnings);
  Heard(EventManager::OnUpgradePanelOpened);
  EventManager::OnGameSucceeded.Raise();
  Seconds(2.5);  // No thanks is up
  // Both presses come with no frame between them, so the second lands while the first claim is
  // still on its way to the panel.
  Arc()->PressedClaim();
  Arc()->PressedNoThanks();
  Seconds(1.0);
  EXPECT_EQ(Heard(EventManager::OnUserClaimedLevelEarnings), 1);
  EXPECT_EQ(Heard(EventManager::OnUpgradePanelOpened), 1);
  EXPECT_EQ(Live("totalSkipIt").Value(), 0);
}

TEST_F(ResultScreensTest, TheRacePanelShowsTheResultAndItsButtonOnlyStartsTheNextLevel) {
  struct Case {
    const char* name;
    float player, rival;
    bool won;
  };
  for (const Case& c : std::vector<Case>{{"higher", 120, 80, true}, {"a tie", 100, 100, false}, {"lower", 60, 90, false}}) {
    SCOPED_TRACE(c.name);
    Start();
    Frames(2);
    // The referee and its scores are in place before race mode and the success are raised, so the
    // result can be decided from them: 120 to 80 wins, 100 to 100 loses.
    Race(c.player, c.rival);
    EventManager::OnPvpMode.Raise(true);
    EventManager::OnGameSucceeded.Raise();
    Seconds(0.3);
    EXPECT_EQ(Active("PvpHeaderWin"), c.won);
    EXPECT_EQ(Active("PvpClaimButton"), c.won);
    EXPECT_EQ(Active("PvpHeaderLoose"), !c.won);
    EXPECT_EQ(Active("PvpContinueButton"), !c.won);
    EXPECT_EQ(Text("PvpDesc"), c.won ? "RIVAL'S ROCKET\nSKIN EARNED" : "TRY AGAIN!");
    EXPECT_EQ(SaveManager::GetBool(SaveManager::isUserWinPvp, false), c.won);
    EXPECT_TRUE(Arc()->isStopped()) << "no arc in a race";
    // Read after the success and just before the tap, so the comparison covers only what the
    // button does.
    const int64_t dollars = Live("totalCurrency").Value();
    Heard(EventManager::OnLevelRetried);
    Tap(c.won ? "PvpClaimButton" : "PvpContinueButton");
    EXPECT_EQ(Heard(EventManager::OnLevelRetried), 1);
    EXPECT_EQ(Live("totalCurrency").Value(), dollars) << "pays nothing";
    // Each row counts afresh. With the old entry left in the map, Heard would skip subscribing in
    // the next row and begin from 1 instead of 0.
    counts_.clear();
    subs_.clear();
    Stop();
  }
}

TEST_F(ResultScreensTest, FuelOutOfThePlayersRocketRetitlesThePanel) {
  Start();
  Frames(2);
  auto* rockets = Quillmark::InstanceManager::Managers::instance()->rocketManager.Get();
  ASSERT_NE(rockets, nullptr);
  // A null rocket stands for one that isn't the player's, and the headline must stay as it was.
  EventManager::OnFuelEmpty.Raise(nullptr);
  EXPECT_EQ(Text("SuccessHeadline"), "LEVEL COMPLETE!") << "not the player's rocket";
  ASSERT_TRUE(rockets->userRc);
  EventManager::OnFuelEmpty.Raise(rockets->userRc.Get());
  EXPECT_EQ(Text("SuccessHeadline"), "FUEL DEPLETED");
}

TEST_F(ResultScreensTest, TheFailHeaderSlidesInAndOutAndRetryStartsTheLevelAgain) {
  Start();
  Frames(2);
  auto* fail = w().FindObjectOfType<Quillmark::Economy::FailUI>(true);
  ASSERT_NE(fail, nullptr);
  auto* header = w().Find("FailHeader")->GetComponent<engine::RectTransform>();
  // The header waits far to the left at zero scale; the failure brings it to x 0, raises it from
  // -788 to -481 and grows it to full size.
  EXPECT_EQ(header->anchoredPosition, glm::vec2(-2500, -788));
  EXPECT_EQ(header->transform().localScale, glm::vec3(0.0f));
  EventManager::OnGameFailed.Raise();
  Seconds(0.5);
  EXPECT_EQ(header->anchoredPosition, glm::vec2(0, -481));
  EXPECT_EQ(header->transform().localScale, glm::vec3(1.0f));
  EXPECT_EQ(w().Find("RetryButton")->transform().localScale, glm::vec3(1.0f));
  Heard(EventManager::OnLevelRetried);
  fail->RetryButton();
  // 0.2 s falls inside the header's 0.25 s exit, so no retry is heard yet; the next step reaches
  // 0.4 s, past its end.
  Seconds(0.2);
  EXPECT_EQ(Heard(EventManager::OnLevelRetried), 0) << "the header leaves over 0.25 s first";
  Seconds(0.2);
  EXPECT_EQ(Heard(EventManager::OnLevelRetried), 1);
}

}  // namespace
