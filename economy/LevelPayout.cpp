#include "economy/LevelPayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/DataAsset.h"

namespace Quillmark::Economy {

namespace {

// The payout rules were tuned on 32-bit and 64-bit integers that wrap on overflow; these keep
// that arithmetic (and keep it defined in C++).
int32_t Mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int64_t Mul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int64_t Add64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// Truncation toward zero; NaN reads 0 and values beyond the range stop at its ends.
int64_t TruncToLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// The dollars of a base: the income upgrade's share on top, then the subscription factor.
int64_t Dollars(const PayoutRules& rules, const PayoutProgress& p, double base) {
  return Mul64(TruncToLong((1.0 + p.dollarIncome * rules.dollarIncomeStep) * base), p.dollarFactor);
}

}  // namespace

PayoutRules PayoutRules::Load(engine::DataFile& file) {
  PayoutRules r;
  r.beatSquareDollars = file.Int("/levelPayout/beatSquareDollars", r.beatSquareDollars);
  r.beatScoreDollars = file.Int("/levelPayout/beatScoreDollars", r.beatScoreDollars);
  r.dollarIncomeStep = file.Number("/levelPayout/dollarIncomeStep", r.dollarIncomeStep);
  r.diamondsPerIncomeLevel = file.Int("/levelPayout/diamondsPerIncomeLevel", r.diamondsPerIncomeLevel);
  r.diamondBase = file.Int("/levelPayout/diamondBase", r.diamondBase);
  r.firstPayoutMinimum = file.Int("/levelPayout/firstPayoutMinimum", r.firstPayoutMinimum);
  r.collectableBonusShare = file.Number("/highScorePayout/collectableBonusShare", r.collectableBonusShare);
  return r;
}

LevelPayout ComputeLevelPayout(const PayoutRules& rules, const PayoutProgress& p) {
  const int32_t i = p.beats;
  LevelPayout out;
  if (p.highScoreMode) {
    // The ratio counts as 1 in this mode, and the base stays a 32-bit integer.
    const int32_t base = Mul32(Add32(Mul32(rules.beatSquareDollars, i), rules.beatScoreDollars), i);
    const int64_t e = Dollars(rules, p, static_cast<double>(base));
    const int64_t bonus = TruncToLong(static_cast<double>(Mul64(e, p.collected)) * rules.collectableBonusShare);
    out.levelDollars = Add64(e, bonus);
    out.creditDollars = out.levelDollars;
    return out;  // no diamonds, and the first-payout minimum is not this mode's
  }

  const double ratio =
      p.score < p.best && p.best > 0 ? static_cast<double>(p.score) / static_cast<double>(p.best) : 1.0;
  const double base = static_cast<double>(Mul32(Mul32(rules.beatSquareDollars, i), i)) +
                      ratio * static_cast<double>(Mul32(rules.beatScoreDollars, i));
  out.levelDollars = Dollars(rules, p, static_cast<double>(TruncToLong(base)));
  out.levelDiamonds =
      Mul64(p.diamondFactor, Add32(Mul32(p.diamondIncome, rules.diamondsPerIncomeLevel), rules.diamondBase));
  // The minimum compares the whole 64-bit credit: cut to 32 bits, a large subscription factor
  // could turn billions into a negative number and so into the minimum.
  out.creditDollars = p.firstPayout ? std::max<int64_t>(out.levelDollars, rules.firstPayoutMinimum) : out.levelDollars;
  out.creditDiamonds = out.levelDiamonds;
  return out;
}

}  // namespace Quillmark::Economy
