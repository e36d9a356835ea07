#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EnumerableExtension.h"
#include "core/Utilities.h"

using namespace Quillmark::Core;
using Strings = std::vector<std::string>;

TEST(Utilities, ToStringListSplitsAtLineBreaksAndBlanksAndCleansEachPiece) {
  struct Case {
    std::string input;
    Strings expected;
  };
  const std::vector<Case> cases = {
      {"Astra Vega\nLuna_7 Or!on", {"Astra", "Vega", "Luna_7", "Oron"}},
      {"  \n \n  ", {}},
      {"Astra\r\nVega\r\nOrion", {"Astra", "Vega", "Orion"}},
      {"Astra\nVega\nOrion", {"Astra", "Vega", "Orion"}},
      {"Astra\r\n\r\nVega", {"Astra", "", "Vega"}},  // the lone "\r" piece cleans to empty
      {"tab\tjoined", {"tabjoined"}},
      {"Zo\xC3\xAB -5 x-y", {"Zo", "5", "xy"}},  // accents and minus signs go
  };
  for (const auto& c : cases) EXPECT_EQ(Utilities::ToStringList(c.input), c.expected) << c.input;
}

TEST(Utilities, NumberListsParseOrFailWhole) {
  EXPECT_EQ(Utilities::ToIntList("1 2\n-3"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Utilities::ToIntList("4.5"), (std::vector<int32_t>{45}));
  EXPECT_EQ(Utilities::ToLongList("123456789012 7"), (std::vector<int64_t>{123456789012, 7}));
  EXPECT_THROW(Utilities::ToIntList("1 two"), std::invalid_argument);
  EXPECT_THROW(Utilities::ToIntList("4_5"), std::invalid_argument);
  EXPECT_THROW(Utilities::ToIntList("1 !"), std::invalid_argument);  // cleans to empty
  EXPECT_THROW(Utilities::ToIntList("2147483648"), std::out_of_range);
  EXPECT_EQ(Utilities::ToIntList("2147483647"), (std::vector<int32_t>{2147483647}));

  EXPECT_EQ(Utilities::ToFloatList("1,5 2"), (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(Utilities::ToDoubleList("0.25\r\n-1e3 +4"), (std::vector<double>{0.25, -1000.0, 4.0}));
  EXPECT_EQ(Utilities::ToDoubleList("3\n"), (std::vector<double>{3.0}));  // trailing line feed is a blank
  EXPECT_THROW(Utilities::ToDoubleList("1\n2"), std::invalid_argument);   // a bare "\\n" does not split
  EXPECT_THROW(Utilities::ToFloatList("1.000.5"), std::invalid_argument);
  EXPECT_THROW(Utilities::ToFloatList("abc"), std::invalid_argument);
  EXPECT_EQ(Utilities::ToFloatList("1e40")[0], std::numeric_limits<float>::infinity());
  EXPECT_EQ(Utilities::ToDoubleList("1e-400")[0], 0.0);
}

TEST(Utilities, PostfixGivesTheSuffixOfPlaceIndexPlusOne) {
  const std::vector<std::pair<int, std::string>> cases = {{0, "st"},  {1, "nd"},  {2, "rd"}, {3, "th"},
                                                          {10, "th"}, {20, "th"}, {-1, "th"}};
  for (const auto& [index, suffix] : cases) EXPECT_EQ(Utilities::Postfix(index), suffix) << index;
}

TEST(EnumerableExtension, ShufflesAndPicksFromTheSeededGenerator) {
  const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
  engine::Random a(7), b(7);
  auto first = EnumerableExtension::Shuffle(source, a);
  EXPECT_EQ(first, EnumerableExtension::Shuffle(source, b));  // same seed, same order
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, source);
  EXPECT_NE(EnumerableExtension::Shuffle(source, a), first);  // each call draws afresh

  const std::vector<std::string> three = {"a", "b", "c"};
  auto five = EnumerableExtension::PickRandom(three, 5, a);
  std::sort(five.begin(), five.end());
  EXPECT_EQ(five, three);
  EXPECT_TRUE(EnumerableExtension::PickRandom(three, 0, a).empty());
  EXPECT_TRUE(EnumerableExtension::PickRandom(three, -2, a).empty());
  const std::string one = EnumerableExtension::PickRandom(three, a);
  EXPECT_NE(std::find(three.begin(), three.end(), one), three.end());
}
