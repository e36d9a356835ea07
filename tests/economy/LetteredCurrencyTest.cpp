// GetLetteredCurrency: the text of every large number in the game, in the currency form (K, M,
// B, T, Q) and the distance form ("m", then "Km" for every group).
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LetteredCurrency.h"
#include "economy/CurrencyManager.h"

using Quillmark::Economy::CurrencyManager;

TEST(LetteredCurrency, FormatsEveryGroupCutNotRounded) {
  struct Case {
    int64_t value;
    int digits;
    bool currency;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, 2, true, "0"},
      {999, 2, true, "999"},
      {999, 2, false, "999m"},
      {1000, 2, true, "1.00K"},
      {1234, 2, true, "1.23K"},
      {12999, 2, true, "12.99K"},
      {999999, 2, true, "999.99K"},
      {1234567, 2, true, "1.23M"},
      {1234567, 2, false, "1.23Km"},
      {1500, 1, false, "1.5Km"},
      {1999, 3, true, "1.999K"},
      {987654321, 2, true, "987.65M"},
      {1234567890, 2, true, "1.23B"},
      {1234567890123, 2, true, "1.23T"},
      {1000000000000000, 2, true, "1.00Q"},
      {999999999999999999, 2, true, "999.99Q"},
      {999999999999999999, 2, false, "999.99Km"},
      // The minus sign counts as a character of the head.
      {-1234, 2, true, "-1.23K"},
      {-99, 2, true, "-99"},
      {-999, 2, true, "-.99K"},
      {-999, 2, false, "-.99Km"},
      {-12345, 1, true, "-12.3K"},
      // 19 characters and more have no letter: the empty text.
      {1000000000000000000, 2, true, ""},
      {-100000000000000000, 2, true, ""},
      {std::numeric_limits<int64_t>::max(), 2, false, ""},
      {std::numeric_limits<int64_t>::min(), 2, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << ", " << c.digits << ", " << (c.currency ? "currency" : "distance"));
    EXPECT_EQ(Quillmark::Core::GetLetteredCurrency(c.value, c.digits, c.currency), c.text);
    // The wallet's name for it is the same function.
    EXPECT_EQ(CurrencyManager::GetLetteredCurrency(c.value, c.digits, c.currency), c.text);
  }
}
