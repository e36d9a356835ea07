// The wallet's add, subtract, query and affordability operations, the level earnings it keeps,
// and the totals that persist themselves.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/FlowFixture.h"
#include "core/SaveManager.h"

using namespace Quillmark;
using Core::EventManager;
using Economy::CurrencyManager;

namespace {

using WalletOperationsTest = FlowFixture;

// Puts amounts through a wallet and reads the results from the live totals, the wallet's own
// queries and the stored strings. The table tests set the totals again for each case, so no case
// leans on the one before. The registration tests follow the current wallet through both its own
// type and the core interface as wallets are created and destroyed. The subscription factors are
// static and are tested without a wallet.
TEST_F(WalletOperationsTest, IncreaseAndDecreaseTouchOnlyTheHeldTotalsAndAlwaysAnnounce) {
  struct Case {
    CurrencyType type;
    const char* total;  // nullptr: the wallet does not hold it
  };
  const std::vector<Case> cases = {
      {CurrencyType::Dollar, "totalCurrency"}, {CurrencyType::Diamond, "totalDiamond"},
      {CurrencyType::SkipIt, "totalSkipIt"},   {CurrencyType::ModuleX, "totalModuleX"},
      {CurrencyType::Star, nullptr},           {CurrencyType::Mixed, nullptr},
      {CurrencyType::NoAds, nullptr},          {CurrencyType::Skill, nullptr},
  };
  auto* wallet = MakeWallet();
  const char* totals[] = {"totalCurrency", "totalDiamond", "totalSkipIt", "totalModuleX"};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    for (const char* t : totals) Long(t).SetValue(5);
    std::vector<CurrencyType> heard;
    auto sub = EventManager::OnCurrencyChanged.Listen([&](CurrencyType t) { heard.push_back(t); });
    wallet->Increase(c.type, 10);
    wallet->Decrease(c.type, 3);
    EXPECT_EQ(heard, (std::vector<CurrencyType>{c.type, c.type}));
    // The case's own total must be 5 + 10 - 3 = 12 and the others still 5; for Star all four stay
    // 5. The null test comes first because a std::string must not be built from nullptr.
    for (const char* t : totals) EXPECT_EQ(Long(t).Value(), c.total && std::string(c.total) == t ? 12 : 5) << t;
    // A type the wallet does not hold reads as 0 and is no error.
    EXPECT_EQ(wallet->GetCurreny(c.type), c.total ? 12 : 0);
  }
}

TEST_F(WalletOperationsTest, NothingStopsATotalFromGoingBelowZero) {
  auto* wallet = MakeWallet();
  Long("totalDiamond").SetValue(40);
  // 40 - 100 gives -60: Decrease does not clamp or refuse, so a caller that must not overdraw has
  // to check affordability first.
  wallet->Decrease(CurrencyType::Diamond, 100);
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::Diamond), -60);
  // Even a price of 0 is refused here, since -60 is less than 0.
  EXPECT_FALSE(wallet->CheckDiamondIsAvailable(0));
}

TEST_F(WalletOperationsTest, AffordabilityChecks) {
  auto* wallet = MakeWallet();
  Long("totalCurrency").SetValue(300);
  Long("totalDiamond").SetValue(20);
  // The limit is inclusive: 300 pays for 300 but not for 301.
  EXPECT_TRUE(wallet->CheckCurrencyIsAvailable(300));
  EXPECT_FALSE(wallet->CheckCurrencyIsAvailable(301));
  EXPECT_TRUE(wallet->CheckDiamondIsAvailable(20));
  EXPECT_FALSE(wallet->CheckDiamondIsAvailable(21));
  // These two checks take no price; they fail at the untouched balance and pass once a single unit
  // is added.
  EXPECT_FALSE(wallet->CheckSkipItIsAvailable());
  EXPECT_FALSE(wallet->CheckModuleXIsAvailable());
  wallet->Increase(CurrencyType::SkipIt, 1);
  wallet->Increase(CurrencyType::ModuleX, 1);
  EXPECT_TRUE(wallet->CheckSkipItIsAvailable());
  EXPECT_TRUE(wallet->CheckModuleXIsAvailable());
}

TEST_F(WalletOperationsTest, MultiplyLastEarningsPaysTheLevelsDollarsAgain) {
  struct Case {
    int multiplier;
    int64_t added;
  };
  // The total already contains the level's 1537 once, so a multiplier m adds m - 1 times that
  // amount: for 3, 2 x 1537 = 3074, and for 1 nothing.
  const std::vector<Case> cases = {{1, 0}, {2, 1537}, {3, 3074}, {4, 4611}};
  auto* wallet = MakeWallet();
  for (const auto& c : cases) {
    Long("totalCurrency").SetValue(1537);
    Long("currencyForLevel").SetValue(1537);
    Long("diamondForLevel").SetValue(1000);
    Long("totalDiamond").SetValue(1000);
    wallet->MultiplyLastEarnings(c.multiplier);
    EXPECT_EQ(Long("totalCurrency").Value(), 1537 + c.added) << c.multiplier;
    EXPECT_EQ(Long("totalDiamond").Value(), 1000) << "diamonds are not multiplied";
  }
}

TEST_F(WalletOperationsTest, ClaimAndResetClearTheLevelsEarningsOnly) {
  auto* wallet = MakeWallet();
  // The first pass resets and the second claims. Claiming pays nothing into the total, which stays
  // at 1537.
  for (int claim = 0; claim < 2; ++claim) {
    Long("currencyForLevel").SetValue(1537);
    Long("diamondForLevel").SetValue(1000);
    Long("totalCurrency").SetValue(1537);
    if (claim)
      wallet->ClaimCurrencyForLevel(true);
    else
      wallet->ResetCurrencyForLevel();
    EXPECT_EQ(Long("currencyForLevel").Value(), 0);
    EXPECT_EQ(Long("diamondForLevel").Value(), 0);
    EXPECT_EQ(Long("totalCurrency").Value(), 1537);
  }
}

TEST_F(WalletOperationsTest, TotalsStoreThemselvesUnderTheirAssetNames) {
  auto* wallet = MakeWallet();
  // No save is asked for here; the increase alone must reach the store, as decimal text.
  wallet->Increase(CurrencyType::Dollar, 1500);
  wallet->Increase(CurrencyType::SkipIt, 2);
  EXPECT_EQ(store().GetString("totalCurrency"), "1500");
  EXPECT_EQ(store().GetString("totalSkipIt"), "2");
}

TEST_F(WalletOperationsTest, RegistersItselfAndLetsGoWhenDestroyed) {
  EXPECT_EQ(CurrencyManager::Instance(), nullptr);
  EXPECT_EQ(Core::ILevelEarnings::Current(), nullptr);
  auto* wallet = MakeWallet();
  EXPECT_EQ(CurrencyManager::Instance(), wallet);
  EXPECT_EQ(Core::ILevelEarnings::Current(), wallet) << "the game flow reaches the level's earnings through core";
  world.Destroy(wallet->gameObject());
  Frames(1);
  EXPECT_EQ(CurrencyManager::Instance(), nullptr);
  EXPECT_EQ(Core::ILevelEarnings::Current(), nullptr);
  // The counts are compared with zero, so this also relies on nothing else in the fixture
  // listening to these two events.
  EXPECT_EQ(EventManager::OnGameSucceeded.HandlerCount(), 0);
  EXPECT_EQ(EventManager::OnCurrencyIncreasedAnimation.HandlerCount(), 0);
}

TEST_F(WalletOperationsTest, AnOlderWalletGoingAwayLeavesTheNewerOneRegistered) {
  auto* first = MakeWallet();
  auto* second = MakeWallet();
  ASSERT_EQ(Core::ILevelEarnings::Current(), second);
  // The first wallet is torn down while the second is registered; clearing the registration
  // without checking who holds it would leave both lookups null.
  world.Destroy(first->gameObject());
  Frames(1);
  EXPECT_EQ(CurrencyManager::Instance(), second);
  EXPECT_EQ(Core::ILevelEarnings::Current(), second);
}

TEST_F(WalletOperationsTest, SubscriptionFactorsDefaultToOneAndPersist) {
  // With nothing stored the factor reads 1, which leaves a product unchanged; 0 would wipe it out.
  EXPECT_EQ(CurrencyManager::ShopSubscriptionDollarEarningMultiplier(), 1);
  EXPECT_EQ(CurrencyManager::ShopSubscriptionDiamondEarningMultiplier(), 1);
  CurrencyManager::SetShopSubscriptionDollarEarningMultiplier(2);
  CurrencyManager::SetShopSubscriptionDiamondEarningMultiplier(3);
  EXPECT_EQ(store().GetString("shop_subscription_dollar_multiplier"), "2");
  EXPECT_EQ(CurrencyManager::ShopSubscriptionDiamondEarningMultiplier(), 3);
}

}  // namespace
