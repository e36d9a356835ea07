// The cash-box list has a row per reached planet (fillers skipped, later planets still listed);
// a row claims its box into the wallet and buys the next idle rocket level at level x the
// planet's upgrade base up to level 35; the claim-all pays twice every box for a rewarded offer;
// the list scrolls four rows at a time. Rows stop listening to the cash-box events when they are
// switched off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/FlowFixture.h"
#include "core/ScopedTimeZone.h"
#include "world/AllCashBoxesMember.h"
#include "economy/CurrencyManager.h"
#include "world/IdleAllCashBoxesController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/EventLog.h"
#include "world/PlanetsData.h"

using namespace Quillmark;
using namespace Quillmark::Economy;
using Core::EventManager;

namespace {

// A one-planet record whose cash box lists ten times the revenue in dollars and no diamonds:
// Planet(100, 500) gives a dollar slot of 1,000 and a first upgrade base of 500. The tests put the
// waiting amounts into the store themselves, so this slot is not what a claim pays.
PlanetData Planet(int64_t revenue, int64_t upgradeCost, bool dummy = false) {
  PlanetData d;
  d.isDummy = dummy;
  d.planetParameters.planetName = dummy ? "filler" : "P";
  d.idleParameters.liftOffSecond = 30;
  d.idleParameters.arriveSecond = 60;
  d.idleParameters.initialRevenue = revenue;
  d.idleParameters.initialUpgradeCost = upgradeCost;
  d.idleParameters.cashBox.cashBoxSlotList = {{CurrencyType::Dollar, revenue * 10}, {CurrencyType::Diamond, 0}};
  return d;
}

// A row with its claim and upgrade buttons and its two labels.
engine::Template Row() {
  // The template is a function that builds a fresh row under the parent it is given, so one
  // template serves a list of any length. It captures nothing and can outlive this call.
  return [](engine::World& w, engine::Transform* parent) {
    engine::GameObject* go = w.CreateObject("CashBoxRow", parent);
    go->AddComponent<engine::RectTransform>();
    auto* row = go->AddComponent<AllCashBoxesMember>();
    row->claimBtn = w.CreateObject("Claim", &go->transform())->AddComponent<engine::Button>();
    row->upgradeButton = w.CreateObject("Upgrade", &go->transform())->AddComponent<engine::Button>();
    row->dollarInfo = w.CreateObject("DollarInfo", &go->transform())->AddComponent<engine::Label>();
    row->upgradeDollarInfo = w.CreateObject("UpgradeInfo", &go->transform())->AddComponent<engine::Label>();
    return go;
  };
}

// Each test fills the store first and opens the list afterwards, because the rows are expected to
// show the saved boxes and levels as soon as Open returns.
class IdleAllCashBoxesTest : public FlowFixture {
 protected:
  // `planets` reached up to `current`.
  IdleAllCashBoxesController* Open(std::vector<PlanetData> planets, int current) {
    auto chain = std::make_shared<PlanetsData>();
    chain->data = std::move(planets);
    // A test that needs money or tokens before the list exists makes the wallet itself, and it is
    // kept here; otherwise the list gets a new one.
    if (!wallet) wallet = MakeWallet();
    auto* go = world.CreateObject("CashBoxList");
    auto* content = world.CreateObject("Content", &go->transform())->AddComponent<engine::RectTransform>();
    auto* list = go->AddComponent<IdleAllCashBoxesController>();
    list->planetsData = chain;
    list->allCashBoxesMember = Row();
    list->allCashBoxesMemberParent = content;
    list->claimAllTotalAmountText = world.CreateObject("Total", &go->transform())->AddComponent<engine::Label>();
    // The index is captured by value, since the parameter is gone by the time the list asks for it
    // again.
    list->currentPlanetIndex = [current] { return current; };
    // This has to come last: the rows are built from the planets, template, parent and index set
    // above, and the tests read rows and total straight after.
    list->Initialize();
    return list;
  }
  // A box is kept as decimal text under the planet's index followed by the currency, so
  // StoreBox(2, 250) writes "250" under "2Dollar". Text carries the full 64 bits of the amount.
  void StoreBox(int p, int64_t amount) { store().SetString(std::to_string(p) + "Dollar", std::to_string(amount)); }
  int64_t Box(int p) { return std::stoll(store().GetString(std::to_string(p) + "Dollar", "0")); }
  // Counts the logged claims of any planet by searching each entry's dumped text for the event's
  // name up to the index. The log is not cleared here, so a caller that wants one action's count
  // has to reset it beforehand.
  int ClaimEvents() {
    int n = 0;
    for (const auto& e : platform::EventLog::Recent())
      n += e.dump().find("idle_cash_box_claimed_planet_") != std::string::npos;
    return n;
  }

  testing_support::ScopedTimeZone zone;
  // Null until a test or Open makes one. The case loop sets it back to null after a reset, so that
  // Open cannot pick up the wallet of the previous pass.
  CurrencyManager* wallet = nullptr;
};

TEST_F(IdleAllCashBoxesTest, ClaimAllPaysTwiceEveryBoxAndEmptiesThem) {
  StoreBox(0, 100);
  StoreBox(1, 0);
  StoreBox(2, 250);
  wallet = MakeWallet();
  wallet->Increase(CurrencyType::SkipIt, 1);  // the offer spends the token and grants at once
  const int64_t before = wallet->GetCurreny(CurrencyType::Dollar);
  IdleAllCashBoxesController* list = Open({Planet(100, 500), Planet(200, 1000), Planet(300, 1500)}, 2);
  ASSERT_EQ(list->rows().size(), 3u);
  // Twice the sum of the boxes: 2 x (100 + 0 + 250) = 700. The empty middle box adds nothing and
  // does not end the sum.
  EXPECT_EQ(list->claimAllTotalAmount(), 700);
  EXPECT_EQ(list->claimAllTotalAmountText->text, Core::GetLetteredCurrency(700, 2, true));
  list->ClaimAllCashBoxes2XRw();
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::Dollar), before + 700);
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), 0);
  EXPECT_EQ((std::vector<int64_t>{Box(0), Box(1), Box(2)}), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_EQ(list->claimAllTotalAmount(), 0);
  EXPECT_EQ(list->claimAllTotalAmountText->text, Core::GetLetteredCurrency(0, 2, true));
  EXPECT_FALSE(store().dirty()) << "the wallet and the boxes are committed together";

  std::vector<std::string> messages;
  auto sub = EventManager::OnMessageSent.Listen([&](const std::string& text, glm::vec2, float) { messages.push_back(text); });
  // A token is handed over again so that the refusal below can come from the empty boxes alone,
  // not from an offer that could not be paid for.
  wallet->Increase(CurrencyType::SkipIt, 1);
  list->ClaimAllCashBoxes2XRw();
  EXPECT_EQ(messages, std::vector<std::string>{"NOT ENOUGH MONEY IN CASH BOXES"});
  EXPECT_EQ(wallet->GetCurreny(CurrencyType::SkipIt), 1) << "nothing waiting: no token spent";
}

// Each case is a game of its own with one planet of upgrade base 50, and either claims or upgrades
// once.
TEST_F(IdleAllCashBoxesTest, RowsClaimAndUpgradeByTheirRules) {
  struct Case {
    const char* what;
    int level;
    int64_t box;
    int multiplier;   // 0: upgrade instead of claiming
    int64_t paid;     // dollars into (or, negative, out of) the wallet
    int levelAfter;
    // 0 leaves the price unchecked, as at the last level, where there is no next one to buy.
    int64_t priceAfter;
    int claimEvents;
  };
  // The price is level x 50: level 1 pays 50 and is then asked 100, level 34 pays 1,700 and
  // reaches 35.
  const std::vector<Case> cases = {
      {"a claim pays the waiting dollars and reports it", 1, 120, 1, 120, 1, 50, 1},
      {"a claim with multiplier 2 pays double and reports nothing", 1, 120, 2, 240, 1, 50, 0},
      {"level 1 at base 50 costs 50, then 100", 1, 0, 0, -50, 2, 100, 0},
      {"level 34 still upgrades", 34, 0, 0, -34 * 50, 35, 0, 0},
      {"level 35 is the last", 35, 0, 0, 0, 35, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: the reset comes first, then the assets, the level and the box are put in
    // place, and the wallet and list are made on top of them.
    ResetGame();
    shipped = InstallShippedAssets();
    wallet = nullptr;
    platform::EventLog::Reset();
    store().SetInt("0Booster", c.level);
    StoreBox(0, c.box);
    wallet = MakeWallet();
    // Far more than the dearest upgrade here, 1,700, so the refusal at level 35 is due to the
    // level and not to a lack of dollars.
    wallet->Increase(CurrencyType::Dollar, 100000);
    const int64_t before = wallet->GetCurreny(CurrencyType::Dollar);
    IdleAllCashBoxesController* list = Open({Planet(10, 50)}, 0);
    AllCashBoxesMember* row = list->rows().front().Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->isBoosterMax(), c.level > 34);
    EXPECT_EQ(row->upgradeButton->interactable, c.level <= 34);
    if (c.multiplier > 0)
      row->ClaimOnClicked(c.multiplier);
    else
      row->Upgrade();
    EXPECT_EQ(wallet->GetCurreny(CurrencyType::Dollar) - before, c.paid);
    EXPECT_EQ(store().GetInt("0Booster", 1), c.levelAfter);
    if (c.priceAfter > 0) {
      EXPECT_EQ(row->upgradeDollarAmount, c.priceAfter);
    }
    if (c.multiplier > 0) {
      EXPECT_EQ(Box(0), 0);
    }
    EXPECT_EQ(ClaimEvents(), c.claimEvents);
    // The case at level 35 moves no money, so there is no commit to look for.
    if (c.paid != 0) {
      EXPECT_FALSE(store().dirty()) << "one commit per action";
    }
    DestroyScene();
  }
}

TEST_F(IdleAllCashBoxesTest, FillersHaveNoRowAndLongListsScrollFourRowsAtATime) {
  IdleAllCashBoxesController* list = Open({Planet(100, 500), Planet(100, 500), Planet(100, 500, true),
                                           Planet(100, 500), Planet(100, 500), Planet(100, 500), Planet(100, 500)},
                                          6);
  std::vector<int> indices;
  for (const auto& row : list->rows()) indices.push_back(row->planetIndex);
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 3, 4, 5, 6})) << "a filler is skipped, not a stop";
  // Six rows with four in view leave two below the edge, and 640 for two rows makes a row 320
  // high.
  EXPECT_FLOAT_EQ(list->allCashBoxesMemberParent->offsetMin().y, -640.0f);
  EXPECT_FLOAT_EQ(list->allCashBoxesMemberParent->offsetMax().y, 0.0f);
  std::vector<bool> running;
  for (const auto& row : list->rows()) running.push_back(row->timerRunning());
  EXPECT_EQ(running, (std::vector<bool>{true, true, true, true, true, false})) << "the rows in view and the next";
  // Scrolled two rows down: the row above the view joins, the first drops out.
  engine::RectTransform& content = *list->allCashBoxesMemberParent;
  // Both edges move up by the same 640, which scrolls the content without changing its height: the
  // bottom goes from -640 to 0 and the top from 0 to 640.
  content.SetOffsets({content.offsetMin().x, -640.0f + 640.0f}, {content.offsetMax().x, 640.0f});
  // Called by hand, because the test moves the content directly instead of dragging the list.
  list->ChooseRowTimers();
  running.clear();
  for (const auto& row : list->rows()) running.push_back(row->timerRunning());
  // Rows 2 to 5 are now in view and row 1 is the neighbour above them; row 0 lies two rows away
  // and stops.
  EXPECT_EQ(running, (std::vector<bool>{false, true, true, true, true, true}));
}

// Regression: the cash-box events are name-only and outlive the bus's teardown, so a row that
// kept its handlers while switched off would be called after its scene went.
TEST_F(IdleAllCashBoxesTest, RowsStopListeningWhenSwitchedOff) {
  // The counts below are taken relative to this one, so handlers that were there before the list
  // do not disturb them.
  const int before = EventManager::OnAnyCashBoxChanged.HandlerCount();
  IdleAllCashBoxesController* list = Open({Planet(100, 500), Planet(100, 500)}, 1);
  EXPECT_EQ(EventManager::OnAnyCashBoxChanged.HandlerCount(), before + 3) << "two rows and the list";
  list->rows().front()->gameObject()->SetActive(false);
  EXPECT_EQ(EventManager::OnAnyCashBoxChanged.HandlerCount(), before + 2);
  // The second row sits under the list's object, so switching the list off takes both of the
  // remaining handlers with it.
  list->gameObject()->SetActive(false);
  EXPECT_EQ(EventManager::OnAnyCashBoxChanged.HandlerCount(), before);
  EXPECT_EQ(EventManager::OnIdleUpgradeFromAllCashBoxes.HandlerCount(), 0);
}

}  // namespace
