// The game's random ranges: ints exclude the upper bound, floats include both ends, and a seed
// fixes the whole sequence.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

TEST(Random, IntRangeCoversLowerBoundUpToButNotIncludingUpper) {
  engine::Random r(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.Range(0, 1), 0);
}

TEST(Random, EmptyRangesReturnTheirStart) {
  engine::Random r(7);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatRangeAndValueReachBothEnds) {
  // Each end has odds of 1 in 2^24 + 1 per draw; with this seed both come up within a million
  // draws, so the loop stays short and always ends the same way.
  constexpr uint64_t kSeed = 396;
  constexpr int kMaxDraws = 2'000'000;
  struct Case {
    const char* what;
    float lo, hi;
    bool useValue;
  };
  for (const Case& c : {Case{"Value", 0.0f, 1.0f, true}, Case{"Range", -2.5f, 7.25f, false}}) {
    SCOPED_TRACE(c.what);
    engine::Random r(kSeed);
    bool sawLo = false, sawHi = false;
    int draws = 0;
    for (; draws < kMaxDraws && !(sawLo && sawHi); ++draws) {
      const float v = c.useValue ? r.Value() : r.Range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      sawLo |= v == c.lo;
      sawHi |= v == c.hi;
    }
    EXPECT_TRUE(sawLo);
    EXPECT_TRUE(sawHi);
  }
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    ASSERT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.Seed(5);
  b.Seed(5);
  EXPECT_EQ(a.Value(), b.Value());
}
