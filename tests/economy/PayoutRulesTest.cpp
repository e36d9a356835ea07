// The payout is one pure function of the progress and the tuned numbers: each number of
// assets/payout.json changes exactly its part of the payout, and the shipped file holds the
// numbers the worked payouts were computed with.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/LevelPayout.h"
#include "engine/DataAsset.h"

using namespace Quillmark::Economy;

namespace {

// Feeds rules and progress straight into the payout function, with no wallet, events or saved
// values, and then checks how the rules are loaded from JSON. Default-made rules are the common
// reference: the cases change one number of them at a time, the shipped file must equal them, and
// a field that cannot be read falls back to them.
TEST(PayoutRules, EachTunedNumberChangesItsPartOfThePayout) {
  struct Case {
    const char* what;
    PayoutRules rules;
    PayoutProgress progress;
    // In order: dollars and diamonds for the level, then dollars and diamonds credited. They
    // differ only where the first payout's minimum applies: 1537 earned, 2000 credited.
    LevelPayout paid;
  };
  // One beat at the best score, income levels 1: base 1530, dollars 1537, diamonds 1000.
  const PayoutProgress oneBeat{.beats = 1, .score = 500, .best = 500};
  // Base dollars times 1.005, cut: 230 per beat squared gives 1630 and so 1638.15, paid as 1638;
  // 400 at the best score gives 530 and so 532.65, paid as 532. Diamonds with 100 per level are
  // 500 + 100 = 600.
  const std::vector<Case> cases = {
      {"the shipped rules", {}, oneBeat, {1537, 1000, 1537, 1000}},
      {"beat squared", {.beatSquareDollars = 230}, oneBeat, {1638, 1000, 1638, 1000}},
      {"beat at the best score", {.beatScoreDollars = 400}, oneBeat, {532, 1000, 532, 1000}},
      {"no income share", {.dollarIncomeStep = 0.0}, oneBeat, {1530, 1000, 1530, 1000}},
      {"diamonds per income level", {.diamondsPerIncomeLevel = 100}, oneBeat, {1537, 600, 1537, 600}},
      {"diamond base", {.diamondBase = 0}, oneBeat, {1537, 500, 1537, 500}},
      {"first payout minimum",
       {.firstPayoutMinimum = 2000},
       {.beats = 1, .score = 500, .best = 500, .firstPayout = true},
       {1537, 1000, 2000, 1000}},
      {"collectable bonus",
       {.collectableBonusShare = 0.5},
       {.beats = 2, .highScoreMode = true, .collected = 2},
       {6672, 0, 6672, 0}},  // e 3336, bonus 3336
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LevelPayout paid = ComputeLevelPayout(c.rules, c.progress);
    EXPECT_EQ(paid.levelDollars, c.paid.levelDollars);
    EXPECT_EQ(paid.levelDiamonds, c.paid.levelDiamonds);
    EXPECT_EQ(paid.creditDollars, c.paid.creditDollars);
    EXPECT_EQ(paid.creditDiamonds, c.paid.creditDiamonds);
  }
}

TEST(PayoutRules, TheShippedAssetHoldsTheRulesTheWorkedPayoutsUse) {
  engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / PayoutRules::kFileName);
  const PayoutRules shipped = PayoutRules::Load(file);
  // This has to stop the test: a field that fails to load keeps its default, and the comparisons
  // below would then pass for a broken file.
  ASSERT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
  const PayoutRules designed;
  EXPECT_EQ(shipped.beatSquareDollars, designed.beatSquareDollars);
  EXPECT_EQ(shipped.beatScoreDollars, designed.beatScoreDollars);
  EXPECT_EQ(shipped.dollarIncomeStep, designed.dollarIncomeStep);
  EXPECT_EQ(shipped.diamondsPerIncomeLevel, designed.diamondsPerIncomeLevel);
  EXPECT_EQ(shipped.diamondBase, designed.diamondBase);
  EXPECT_EQ(shipped.firstPayoutMinimum, designed.firstPayoutMinimum);
  EXPECT_EQ(shipped.collectableBonusShare, designed.collectableBonusShare);
}

TEST(PayoutRules, ABadFieldNamesFileAndFieldAndKeepsItsDefault) {
  // Two faults in one text: a word where a whole number belongs, and no "firstPayoutMinimum" at
  // all.
  auto file = engine::DataFile::FromText(
      "payout.json",
      R"({"levelPayout": {"beatSquareDollars": "lots", "beatScoreDollars": 1400, "dollarIncomeStep": 0.005,
                        "diamondsPerIncomeLevel": 500, "diamondBase": 500},
                        "highScorePayout": {"collectableBonusShare": 0.1}})");
  const PayoutRules rules = PayoutRules::Load(file);
  // 130 and 51 are the defaults; neither fault stops the loading.
  EXPECT_EQ(rules.beatSquareDollars, 130);
  EXPECT_EQ(rules.firstPayoutMinimum, 51);
  // Both faults are reported, each with the file and the path of the field, so one run shows them
  // all.
  EXPECT_EQ(file.errors(),
            (std::vector<std::string>{"payout.json: /levelPayout/beatSquareDollars: expected integer, got string",
                                      "payout.json: /levelPayout/firstPayoutMinimum: missing"}));
}

}  // namespace
