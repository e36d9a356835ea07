#pragma once
// What a flight earns: the payout rules of the wallet as one pure function of the player's
// progress and the tuned numbers of assets/payout.json. The wallet gathers the progress from the
// store and the flight, asks this function, and credits the answer; nothing here reads or writes
// anything else, so the rules can be tested and tuned on their own.
#include <cstdint>

namespace engine {
class DataFile;
}

namespace Quillmark::Economy {

// The tuned numbers of the payout (assets/payout.json). The defaults are the shipped values, so
// a wallet built without the asset (a test) pays as the game does.
struct PayoutRules {
  static constexpr const char* kFileName = "payout.json";

  int32_t beatSquareDollars = 130;       // dollars per beat, squared: 130 x i x i
  int32_t beatScoreDollars = 1400;       // dollars per beat at the best score: ratio x 1400 x i
  double dollarIncomeStep = 0.005;       // each dollar-income level adds half a percent
  int32_t diamondsPerIncomeLevel = 500;  // income level x 500 ...
  int32_t diamondBase = 500;             // ... + 500 diamonds a level
  int32_t firstPayoutMinimum = 51;       // the very first payout is never less
  double collectableBonusShare = 0.1;    // high-score mode: a tenth more per collectable

  // Missing or wrong-typed fields are errors in `file` (file and field) and keep their default.
  static PayoutRules Load(engine::DataFile& file);
};

// The player's progress a payout depends on, as the wallet reads it when the level ends.
struct PayoutProgress {
  int beats = 0;               // "HighScoreBeatIndex": flights that raised the best score
  int score = 0;               // this flight's score
  int best = 0;                // "HighScore"
  int dollarIncome = 1;        // "dollar_income_index"
  int diamondIncome = 1;       // "diamond_income_index"
  int64_t dollarFactor = 1;    // "shop_subscription_dollar_multiplier"
  int64_t diamondFactor = 1;   // "shop_subscription_diamond_multiplier"
  bool firstPayout = false;    // "FirstLoad" <= 1: no level has been paid yet
  bool highScoreMode = false;  // a high-score-mode success: no ratio, no diamonds, a bonus
  int collected = 0;           // high-score mode: collectables picked up in the flight
};

struct LevelPayout {
  int64_t levelDollars = 0;   // the level's dollars (currencyForLevel), as computed
  int64_t levelDiamonds = 0;  // the level's diamonds (diamondForLevel); high-score mode pays none
  int64_t creditDollars = 0;  // what goes into the total: the level's dollars, or the minimum
  int64_t creditDiamonds = 0;
};

// The payout of one level. Normal mode (a success or a planet landing): base = 130 i^2 + ratio x
// 1400 i with ratio = score / best below the best, else 1; dollars = (1 + income x 0.005) x base
// times the subscription factor; diamonds = factor x (income x 500 + 500); the first payout
// credits at least 51 dollars while the level's dollars stay as computed. High-score mode: base =
// (130 i + 1400) i, dollars as above plus a tenth of them per collectable. Products of i are
// 32-bit and the rest 64-bit, wrapping as the rules were tuned; the minimum is taken on the full
// 64-bit credit.
LevelPayout ComputeLevelPayout(const PayoutRules& rules, const PayoutProgress& progress);

}  // namespace Quillmark::Economy
