// The wallet pays a level when it succeeds (and, the same, when the rocket lands on a planet):
// dollars from the best-score beats, the score ratio and the income upgrade, diamonds from the
// diamond income, both times the subscription factors, and at least 51 dollars the first time.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/FlowFixture.h"
#include "core/SaveManager.h"
#include "core/SaveToLogs.h"

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;
using Economy::CurrencyManager;

namespace {

// Turns a set of progress numbers into saved values, factors and a wallet, then raises the events
// that end a level and reads what was paid. The amount for the level and the money added to the
// totals are kept apart, since the first payout's minimum lifts only the second. Saved values,
// totals and factors are shared between wallets, so cases that follow each other in one test reset
// what they depend on and destroy the old wallet.
struct Progress {
  int beats = 0;          // "HighScoreBeatIndex"
  int score = 0;          // the flight's score
  int best = 0;           // "HighScore"
  int dollarIncome = 1;   // "dollar_income_index"
  int diamondIncome = 1;  // "diamond_income_index"
  int64_t dollarFactor = 1;
  int64_t diamondFactor = 1;
  int firstLoad = 2;  // "FirstLoad": 2 once a level has been paid
};

class LevelPayoutTest : public FlowFixture {
 protected:
  // Stores the progress before the wallet is made, so the wallet finds it whenever it reads. The
  // factors are set through the class and not on a wallet, so they are written on each call, and a
  // case that names none gets 1 instead of the factor of the case before.
  CurrencyManager* Wallet(const Progress& p) {
    SaveManager::SetInt(SaveManager::HighScoreBeatIndex, p.beats);
    SaveManager::SetInt(SaveManager::HighScore, p.best);
    SaveManager::SetInt(SaveManager::dollar_income_index, p.dollarIncome);
    SaveManager::SetInt(SaveManager::diamond_income_index, p.diamondIncome);
    SaveManager::SetInt(SaveManager::FirstLoad, p.firstLoad);
    CurrencyManager::SetShopSubscriptionDollarEarningMultiplier(p.dollarFactor);
    CurrencyManager::SetShopSubscriptionDiamondEarningMultiplier(p.diamondFactor);
    // A copy, because the progress is often a temporary that is gone by the time the wallet asks
    // for the score.
    const int score = p.score;
    return MakeWallet([score](CurrencyManager& w) { w.flightScore = [score] { return score; }; });
  }
};

TEST_F(LevelPayoutTest, PaysTheWorkedValues) {
  struct Case {
    const char* what;
    Progress progress;
    int64_t levelDollars;
    int64_t levelDiamonds;
    int64_t paidDollars;
  };
  // Dollars are 130 per beat squared plus 1400 per beat times score / best, then 0.5 % more per
  // income level, cut to a whole number and only then multiplied by the factor. Three beats at
  // half the best with income 11: 1170 + 2100 = 3270, times 1.055 = 3449.85, paid as 3449. The
  // ratio stops at 1 and is also 1 while the best is 0. Diamonds are 500 plus 500 per income
  // level, times their factor.
  const std::vector<Case> cases = {
      {"one beat, score at the best", {.beats = 1, .score = 500, .best = 500}, 1537, 1000, 1537},
      {"one beat, score above the best", {.beats = 1, .score = 900, .best = 500}, 1537, 1000, 1537},
      {"three beats, half the best, income 11",
       {.beats = 3, .score = 250, .best = 500, .dollarIncome = 11},
       3449,
       1000,
       3449},
      {"no best score raised yet", {.beats = 0, .score = 40}, 0, 1000, 0},
      {"first payout with nothing earned", {.beats = 0, .score = 40, .firstLoad = 0}, 0, 1000, 51},
      {"first payout above the minimum", {.beats = 1, .score = 500, .best = 500, .firstLoad = 1}, 1537, 1000, 1537},
      {"diamond income 3", {.beats = 1, .score = 500, .best = 500, .diamondIncome = 3}, 1537, 2000, 1537},
      {"subscription factors",
       {.beats = 1, .score = 500, .best = 500, .dollarFactor = 2, .diamondFactor = 3},
       3074,
       3000,
       3074},
      {"no best yet but a score", {.beats = 2, .score = 10, .best = 0}, 3336, 1000, 3336},
      // Regression: the minimum once compared the credit cut to 32 bits, so these billions,
      // negative as a 32-bit number, were paid as 51 dollars.
      {"the first payout's minimum keeps a 64-bit credit",
       {.beats = 1, .score = 500, .best = 500, .dollarFactor = 10'000'000, .firstLoad = 0},
       15'370'000'000,
       1000,
       15'370'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Totals that are not zero show that a payout is added to them and does not replace them.
    Long("totalCurrency").SetValue(100);
    Long("totalDiamond").SetValue(7);
    auto* wallet = Wallet(c.progress);
    EventManager::OnGameSucceeded.Raise();
    EXPECT_EQ(Long("currencyForLevel").Value(), c.levelDollars);
    EXPECT_EQ(Long("diamondForLevel").Value(), c.levelDiamonds);
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::Dollar), 100 + c.paidDollars);
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::Diamond), 7 + c.levelDiamonds);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::FirstLoad, 0), 2);
    // Without this the old wallet would hear the next case's event as well and pay a second time.
    world.Destroy(wallet->gameObject());
    Frames(1);
  }
}

TEST_F(LevelPayoutTest, TheFirstPayoutMinimumAppliesOnce) {
  Wallet({.beats = 0, .firstLoad = 0});
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Long("totalCurrency").Value(), 51);
  // Nothing is earned again, but the first payout has set "FirstLoad" to 2, so no minimum applies
  // and the total stays at 51.
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Long("totalCurrency").Value(), 51);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::FirstLoad, 0), 2);
}

TEST_F(LevelPayoutTest, ALandingPaysExactlyWhatASuccessPays) {
  const Progress p{.beats = 3, .score = 250, .best = 500, .dollarIncome = 11, .diamondIncome = 2, .firstLoad = 0};
  auto* wallet = Wallet(p);
  EventManager::OnGameSucceeded.Raise();
  const int64_t successDollars = wallet->GetCurreny(CurrencyType::Dollar);
  const int64_t successDiamonds = wallet->GetCurreny(CurrencyType::Diamond);

  Long("totalCurrency").SetValue(0);
  Long("totalDiamond").SetValue(0);
  // The success has just set this to 2; back at 0, the landing starts from the same progress.
  SaveManager::SetInt(SaveManager::FirstLoad, 0);
  EventManager::OnRocketLandedPlanet.Raise(nullptr, 4);
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::Dollar), successDollars);
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::Diamond), successDiamonds);
  EXPECT_EQ(successDollars, 3449);
  // Diamond income 2: 500 + 2 x 500.
  EXPECT_EQ(successDiamonds, 1500);
}

TEST_F(LevelPayoutTest, CreditsDollarsThenDiamondsThenAnnouncesTheMixedChange) {
  Wallet({.beats = 1, .score = 500, .best = 500});
  std::vector<std::string> heard;
  auto a = EventManager::OnCurrencyChanged.Listen(
      [&](CurrencyType t) { heard.push_back("changed " + std::to_string(static_cast<int>(t))); });
  auto b = EventManager::OnCurrencyIncrease.Listen([&] { heard.push_back("increase"); });
  EventManager::OnGameSucceeded.Raise();
  // The numbers are the currency types: 0 for dollars, 1 for diamonds, 3 for the mixed change. The
  // plain increase event comes after both credits, so its listeners find both totals already
  // raised.
  EXPECT_EQ(heard, (std::vector<std::string>{"changed 0", "changed 1", "increase", "changed 3"}));
}

TEST_F(LevelPayoutTest, HighScoreModePaysDollarsWithACollectableBonusAndNoDiamonds) {
  struct Case {
    int beats;
    int dollarIncome;
    int collected;
    int64_t dollarFactor;
    int64_t paid;
  };
  // Each collected item adds a tenth of the dollars after the factor, and the bonus is cut as
  // well: 3 items on 3228 give 968.4, so 968, and 4196 in all.
  const std::vector<Case> cases = {
      {2, 1, 5, 1, 5004},  // base 3320, e 3336, bonus 1668
      {2, 1, 0, 1, 3336},
      {0, 1, 9, 1, 0},
      {1, 11, 3, 2, 4196},  // base 1530, e = 1614 x 2 = 3228, bonus 968
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collected);
    Long("totalCurrency").SetValue(0);
    Long("totalDiamond").SetValue(0);
    // A marker: this mode must leave the last level's diamond amount as it was.
    Long("diamondForLevel").SetValue(77);
    // "FirstLoad" is 0 here, yet the case without beats pays 0 and not 51, so the minimum has no
    // part in this mode.
    auto* wallet =
        Wallet({.beats = c.beats, .dollarIncome = c.dollarIncome, .dollarFactor = c.dollarFactor, .firstLoad = 0});
    EventManager::OnHighScoreModeSucceeded.Raise(c.collected);
    EXPECT_EQ(Long("currencyForLevel").Value(), c.paid);
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::Dollar), c.paid);
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::Diamond), 0);
    EXPECT_EQ(Long("diamondForLevel").Value(), 77);
    // The default of -1 keeps a missing key from passing as the stored 0.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::FirstLoad, -1), 0);  // neither read nor written
    world.Destroy(wallet->gameObject());
    Frames(1);
  }
}

TEST_F(LevelPayoutTest, ThePlayLogGetsEachPayoutAndItsScore) {
  Core::LogList logs;
  auto* go = world.CreateObject("PlayLog");
  go->SetActive(false);
  go->AddComponent<Core::SaveToLogs>()->logs = &logs;
  go->SetActive(true);
  Wallet({.beats = 1, .score = 700, .best = 500});
  EventManager::OnGameSucceeded.Raise();
  EventManager::OnHighScoreModeSucceeded.Raise(0);
  EXPECT_EQ(logs.currency, (std::vector<float>{1537.0f, 1537.0f}));
  // One score for two payouts: the high-score mode logs its dollars but no score.
  EXPECT_EQ(logs.score, (std::vector<float>{700.0f}));
  world.Destroy(go);
  Frames(1);
  EventManager::OnGameSucceeded.Raise();  // no play log in the scene: the payout goes on
  // Three payouts of 1537 each, the last one without a log.
  EXPECT_EQ(Long("totalCurrency").Value(), 3 * 1537);
}

TEST_F(LevelPayoutTest, ADisabledWalletDoesNotPay) {
  auto* wallet = Wallet({.beats = 1, .score = 500, .best = 500});
  wallet->SetEnabled(false);
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Long("totalCurrency").Value(), 0);
  // The event raised while the wallet was off is lost, not kept for later: one payout follows, not
  // two.
  wallet->SetEnabled(true);
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Long("totalCurrency").Value(), 1537);
}

}  // namespace
