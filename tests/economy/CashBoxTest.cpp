// A cash box finds its first slot of a currency; a box without one writes a log line and changes
// nothing, and only dollars and diamonds have slots. Amounts are decimal text per planet and
// currency ("0Dollar"); text that is not a whole number, or below 0, reads 0.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "economy/CashBox.h"
#include "engine/Log.h"

using namespace Quillmark;
using namespace Quillmark::Economy;

namespace {

class CashBoxTest : public GameFixture {};

TEST_F(CashBoxTest, SlotsAreFoundByCurrencyAndMissingOnesAreLoggedAndSkipped) {
  CashBox box;
  box.cashBoxSlotList = {{CurrencyType::Dollar, 1000}};
  engine::LogCapture log;
  box.UpdateCurrency(CurrencyType::Dollar, 300, 2);
  box.UpdateCurrency(CurrencyType::Diamond, 7, 2);
  box.UpdateCurrency(CurrencyType::SkipIt, 9, 2);
  EXPECT_EQ(store().GetString("2Dollar"), "300");
  EXPECT_FALSE(store().HasKey("2Diamond"));
  EXPECT_TRUE(log.Contains("There is no diamondslot in cashbox"));
  EXPECT_EQ(box.GetCashBoxSlot(CurrencyType::SkipIt, 2), nullptr);
  EXPECT_EQ(box.GetCashBoxSlot(CurrencyType::Dollar, 2), &box.cashBoxSlotList.front());
}

TEST_F(CashBoxTest, StoredAmountsReadAsWholeNumbersNeverBelowZero) {
  const CashBoxSlot slot{CurrencyType::Dollar, 1000};
  struct Case {
    const char* text;
    int64_t reads;
  };
  const std::vector<Case> cases = {
      {"250", 250}, {"0", 0}, {"9223372036854775807", 9223372036854775807}, {"-40", 0}, {"12abc", 0}, {"", 0},
  };
  for (const Case& c : cases) {
    store().SetString("4Dollar", c.text);
    EXPECT_EQ(slot.GetCurrent(4), c.reads) << c.text;
  }
  slot.SetCurrent(-5, 4);
  EXPECT_EQ(store().GetString("4Dollar"), "0") << "no box is written below 0";
}

}  // namespace
