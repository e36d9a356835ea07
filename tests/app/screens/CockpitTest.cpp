// The cockpit under the desk as the level scene builds it: the buy button's price grows with every
// module bought (and never drops below a dollar), a purchase pays only when the desk can take the
// module, the free offer is drawn by its table and the module granted is the one the player
// tapped, and the launch button goes live only when no hold is left and launches once.
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/CockpitCanvas.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "desk/CockpitManager.h"
#include "desk/DeskController.h"
#include "desk/DeskSlot.h"
#include "desk/RocketPart.h"
#include "economy/CurrencyManager.h"
#include "economy/ReflectiveButton.h"
#include "engine/animation/Animator.h"
#include "engine/render/IconLibrary.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "platform/ads/AdPresenter.h"
#include "tests/app/GameRunFixture.h"
#include "world/PlanetsData.h"

namespace {

using Quillmark::CockpitManager;
using Quillmark::CurrencyType;
using Quillmark::RocketPartType;
using Quillmark::SpawnPart;
using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;
using Quillmark::Economy::CurrencyManager;

// Keeps a rewarded video on screen until the test ends it, as a player watching would.
class HoldingPresenter : public platform::AdPresenter {
 public:
  // Both present calls only store the callback, so the video counts as running until the test
  // calls it with a result. There is room for one: a second video would replace the first
  // callback.
  void PresentInterstitial(platform::AdDone d) override { done = std::move(d); }
  void PresentRewarded(platform::AdDone d) override { done = std::move(d); }
  void SetBannerVisible(bool) override {}
  // The presenter registers itself while enabled and withdraws when disabled, because the
  // mediation service is reached through a shared instance and must not be left with a pointer to
  // a component that is gone.
  void OnEnable() override { platform::MediationService::Instance().SetPresenter(this); }
  void OnDisable() override { platform::MediationService::Instance().ClearPresenter(this); }
  // Empty until a video is presented, which is how a test can tell that the video is on.
  platform::AdDone done;
};

// cockpit(), wallet() and desk() dereference the running level's instances, so they can be used
// only after StartLevel and before Stop. Tests with a table mostly start and stop a level for each
// row, so no row inherits the dollars, holds or purchases of the one before.
class CockpitTest : public GameRunFixture {
 protected:
  // A started level on a fresh save: the game has started and the rocket stands on the pad.
  void StartLevel(bool mergeFinished = true) {
    // The test is for a prefix, so it also takes longer names such as prefs.db-wal. Deleting them
    // before Start matters when one test starts several levels: otherwise the purchases of the
    // last row would set the prices of the next.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("prefs.db", 0) == 0) std::filesystem::remove(entry.path());
    // Written before Start, so the level finds the flag when it is built. Passing false leaves it
    // out, as on a fresh install.
    if (mergeFinished) Save(Quillmark::DeskController::kMergeFinishedKey, 1);
    Start();
    // The launch button's hold runs on real time: the fixture's hand-driven clock, moved on by
    // RealSeconds.
    w().SetClock(clock);
    Frames(3);
  }
  // Frames of 1/30 s in which the real-time clock moves on too, as in a headless run.
  void RealSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.7 s is 21 frames, and a quotient of 20.999
    // would otherwise be cut to 20.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      // The clock moves before the tick, so the frame already sees the new real time.
      clock->Advance(kFrame);
      w().Tick(kFrame);
    }
  }
  // The extra 0.2 s is several frames, so rounding cannot leave the hold just short of its end.
  void PastSpawnHold() { RealSeconds(CockpitManager::kLiftOffHoldSeconds + 0.2); }

  CockpitManager& cockpit() { return *CockpitManager::Instance(); }
  CurrencyManager& wallet() { return *CurrencyManager::Instance(); }
  // Asked for anew on each call, since every Start builds another desk and a kept reference would
  // outlive its level.
  Quillmark::DeskController& desk() { return *Quillmark::InstanceManager::Managers::instance()->deskController; }
  int64_t Dollars() { return wallet().GetCurreny(CurrencyType::Dollar); }
  bool BuyIsOn() { return cockpit().addModuleButton->IsInteractable(); }

  // How many desk cells show this kind at this level.
  int OnDesk(RocketPartType kind, int level) {
    int n = 0;
    for (const auto& ref : desk().deskSlots) {
      const Quillmark::DeskSlot* cell = ref.Get();
      const Quillmark::RocketPart* part = cell ? cell->slotPart.Get() : nullptr;
      // A cell counts only when its recorded state and the part standing on it agree: right kind,
      // object active, right level. An empty reference or a cell without a part adds nothing.
      n += cell && cell->slotState == kind && part && part->gameObject()->activeSelf() && part->Level() == level;
    }
    return n;
  }
  // Raises the add event directly, past the buy button, so no dollars are spent and the price
  // index stays where it was. The loop ends because each raise takes up a free cell.
  void FillDesk() {
    while (desk().CheckFreeSlot()) EventManager::OnAddPart.Raise();
  }
  // Every message the toast was asked to show.
  std::vector<std::string>& Messages() {
    // Listening begins with the first call, so messages sent earlier are not in the list. Tests
    // therefore call Messages().clear() just before the action they watch, which both subscribes
    // and starts from empty.
    if (subs_.empty())
      subs_.push_back(EventManager::OnMessageSent.Listen(
          [this](std::string text, glm::vec2, float) { messages_.push_back(std::move(text)); }));
    return messages_;
  }
  int LiftOffs() {
    // The first call subscribes and returns 0, so it has to come before the tap that is to be
    // counted. The flag keeps later calls from adding a second listener, which would count each
    // launch twice.
    if (!liftOffCounted_) {
      liftOffCounted_ = true;
      subs_.push_back(EventManager::OnLiftOff.Listen([this](Quillmark::RocketController*) { ++liftOffs_; }));
    }
    return liftOffs_;
  }
  // The planet chain with the current planet's level cap changed.
  void SetPlanetCap(int cap) {
    // The change is made on a copy that is then handed to the cockpit, so the planets object it
    // held before keeps its own cap. Entry 0 is the current planet only on a fresh save, which
    // StartLevel provides.
    auto planets = std::make_shared<Quillmark::PlanetsData>(*cockpit().planetsData);
    planets->data.at(0).componentMaxLevel = cap;
    cockpit().planetsData = planets;
  }
  // The tests count on the default being the value that is read, so the key should be one for
  // which no remote value is set.
  static Quillmark::Core::RemoteIntegerSO Coefficient(int value) {
    Quillmark::Core::RemoteIntegerSO c;
    c.name = "modulePriceIncreaseCoeff";
    c.remoteKey = "module_price_increase_coeff_test";
    c.defaultValue = value;
    return c;
  }

  // Holding the subscriptions keeps the listeners alive, and clearing the vector drops them. The
  // callbacks capture this fixture, so they must not outlast it.
  std::vector<Quillmark::Core::Subscription> subs_;
  std::vector<std::string> messages_;
  bool liftOffCounted_ = false;
  int liftOffs_ = 0;
};

// --- price and buying ---------------------------------------------------------------------------

TEST_F(CockpitTest, ThePriceGrowsWithEveryModuleBoughtAndNeverDropsBelowOneDollar) {
  struct Case {
    const char* what;
    int coefficient;
    std::vector<int> prices;  // before the first purchase, then after each
  };
  // From the second module on, the numbers fit coefficient × index² − 10: with 10, index 2 gives
  // 30, index 3 gives 80 and index 4 gives 150. With 2, index 2 gives −2, which is raised to 1.
  // The 18 at index 1 is the stored first price and does not come from the curve.
  const std::vector<Case> cases = {
      {"the curve of a coefficient of 10", 10, {18, 30, 80, 150}},
      {"the shipped coefficient of 7 joins the stored first price", 7, {18, 18, 53, 102}},
      {"a coefficient of 2 would go negative: a dollar instead", 2, {18, 1, 8, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel();
    // The cockpit keeps a pointer to this local, so it has to live until Stop at the end of the
    // loop body.
    const auto coefficient = Coefficient(c.coefficient);
    cockpit().modulePriceIncreaseCoeff = &coefficient;
    // Enough for every row, the dearest being 18 + 30 + 80 = 128, so the button does not grey out
    // halfway.
    wallet().Increase(CurrencyType::Dollar, 1000);
    Frames(1);
    EXPECT_EQ(CockpitManager::AddPartIndex(), 1);
    for (size_t i = 0; i < c.prices.size(); ++i) {
      EXPECT_EQ(CockpitManager::AddPartCost(), c.prices[i]) << "purchase " << i;
      EXPECT_EQ(w().Find("AddPartCostText")->GetComponent<engine::Label>()->text, std::to_string(c.prices[i]));
      // The last price is only read, not paid. Four prices mean three purchases, which take the
      // index from 1 to 4, the number of prices.
      if (i + 1 == c.prices.size()) break;
      const int64_t before = Dollars();
      Tap(app::screens::kAddModuleButton);
      EXPECT_EQ(Dollars(), before - c.prices[i]) << "a purchase costs the price shown, and never pays";
    }
    EXPECT_EQ(CockpitManager::AddPartIndex(), static_cast<int>(c.prices.size()));
    Stop();
  }
}

TEST_F(CockpitTest, PriceForClampsEveryBadCoefficientToOneDollar) {
  // The first argument is the module index, the second the coefficient. The sums behind these
  // three are 2 × 4 − 10 = −2, 0 − 10 = −10 and −5 × 4 − 10 = −30, and each is raised to 1.
  EXPECT_EQ(CockpitManager::PriceFor(2, 2), 1);
  EXPECT_EQ(CockpitManager::PriceFor(3, 0), 1);
  EXPECT_EQ(CockpitManager::PriceFor(2, -5), 1);
  // The true result is about 10^15, far above the largest int, so it has to stop at that limit. A
  // wrapped value could come out negative and turn into a price of one dollar.
  EXPECT_EQ(CockpitManager::PriceFor(100000, 100000), std::numeric_limits<int>::max()) << "no overflow";
}

TEST_F(CockpitTest, BuyingPutsABoosterOnTheDeskAndGreysOutWithoutTheDollars) {
  StartLevel(false);
  EXPECT_FALSE(BuyIsOn()) << "a fresh install has no dollars";
  EXPECT_FALSE(cockpit().addModuleButton->reflectionObj->activeSelf());
  // Twenty dollars pay the first price of 18 once and leave 2. No frame runs before the checks, so
  // the button has to follow the wallet's change at once.
  wallet().Increase(CurrencyType::Dollar, 20);
  EXPECT_TRUE(BuyIsOn());
  EXPECT_TRUE(cockpit().addModuleButton->reflectionObj->activeSelf());
  Tap(app::screens::kAddModuleButton);
  EXPECT_EQ(OnDesk(RocketPartType::Booster, 1), 1);
  EXPECT_EQ(Dollars(), 2);
  EXPECT_EQ(CockpitManager::AddPartIndex(), 2);
  EXPECT_FALSE(BuyIsOn()) << "2 dollars do not cover the next 18";
}

TEST_F(CockpitTest, AFullDeskPaysNothingAndSaysThereIsNoFreeSlot) {
  StartLevel();
  wallet().Increase(CurrencyType::Dollar, 100);
  ASSERT_TRUE(BuyIsOn());
  // Gift boxes fill the desk after the button was last checked.
  FillDesk();
  Messages().clear();
  // Called directly instead of tapped, so the full desk has to be noticed by the purchase itself
  // and not only by the state of the button.
  cockpit().AddPart();
  // A refused purchase must leave the wallet, the index and the price alone, so the desk has to be
  // checked before anything is taken.
  EXPECT_EQ(Dollars(), 100);
  EXPECT_EQ(CockpitManager::AddPartIndex(), 1);
  EXPECT_EQ(CockpitManager::AddPartCost(), 18);
  EXPECT_EQ(Messages(), std::vector<std::string>{Quillmark::DeskController::NoFreeSlotMessage});
  EXPECT_FALSE(BuyIsOn()) << "the button follows the desk again";
}

TEST_F(CockpitTest, ARocketAtTheCapOrTooFewDollarsSayReachNextPlanet) {
  struct Case {
    const char* what;
    int64_t dollars;
    bool rocketAtCap;
  };
  // Each row leaves one reason to refuse: 10 dollars do not cover the price of 18, while in the
  // second row 100 would and only the rocket stands in the way. Both reasons end in the same
  // message.
  const std::vector<Case> cases = {
      {"too few dollars", 10, false},
      {"every module of the rocket at the cap", 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel();
    wallet().Increase(CurrencyType::Dollar, c.dollars);
    if (c.rocketAtCap) cockpit()._rocketManager->userRc->isRocketAvailable = false;
    Messages().clear();
    // With 10 dollars the button is greyed out and a tap would not arrive, hence the direct call.
    cockpit().AddPart();
    EXPECT_EQ(Dollars(), c.dollars);
    EXPECT_EQ(CockpitManager::AddPartIndex(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{CockpitManager::CapMessage});
    Frames(2);
    EXPECT_EQ(w().Find("PopupMessage")->GetComponent<engine::Label>()->text, CockpitManager::CapMessage);
    // Dropped before Stop, so nothing sent while the level closes is recorded, and the next row's
    // Messages() subscribes afresh.
    subs_.clear();
    Stop();
  }
}

// --- the free offer -----------------------------------------------------------------------------

TEST_F(CockpitTest, TheFreeOfferIsDrawnByItsTable) {
  struct Case {
    const char* what;
    float r;
    int spawn, cap;
    int lowest, highest;  // the offered level
    bool best;
  };
  // Levels are counted from the spawn level: r 0.67 offers three up, so spawn level 1 gives 4 and
  // spawn level 3 gives 6. The cap bounds the result, so a spawn level of 4 under a cap of 4
  // offers 4 and not 5. The rows for 0.66 and 0.67 pin the edge between a plain offer and a best
  // one.
  const std::vector<Case> cases = {
      {"r 0.4: one level up", 0.4f, 1, 10, 2, 2, false},
      {"r 0.66: two levels up, not yet a best offer", 0.66f, 1, 10, 3, 3, false},
      {"r 0.67: three levels up, a best offer", 0.67f, 1, 10, 4, 4, true},
      {"r 0.85: three levels up", 0.85f, 1, 10, 4, 4, true},
      {"r 0.95: four up to two below the cap", 0.95f, 1, 10, 5, 9, true},
      {"r 1: one below the cap", 1.0f, 1, 10, 10, 10, true},
      {"r 0.95 with a low cap: the cap", 0.95f, 1, 5, 5, 5, true},
      {"a cap one above the spawn level: always that level", 1.0f, 1, 2, 2, 2, false},
      {"a cap one above the spawn level, r 0.67", 0.67f, 1, 2, 2, 2, false},
      {"a spawn level at the cap offers the cap", 0.4f, 4, 4, 4, 4, false},
      {"a higher spawn level moves the table up", 0.67f, 3, 10, 6, 6, true},
  };
  StartLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The spawn level goes into the save and the cap into the cockpit, and both are set again for
    // each row, so a single started level serves the whole table.
    SaveManager::SetInt(SaveManager::ModuleSpawnLevel, c.spawn);
    SetPlanetCap(c.cap);
    // One r can stand for several levels: 0.95 with a cap of 10 may give 5 to 9. Repeating the
    // draw tests both bounds, and rows whose bounds are equal pin one exact level.
    for (int draw = 0; draw < 20; ++draw) {
      const CockpitManager::Offer offer = cockpit().DrawOffer(c.r);
      EXPECT_GE(offer.level, c.lowest);
      EXPECT_LE(offer.level, c.highest);
      EXPECT_EQ(offer.best, c.best);
    }
  }
}

TEST_F(CockpitTest, TheOfferShowsItsLevelIconAndBestOfferLookAndIsDrawnAgainEveryTenSeconds) {
  StartLevel();
  // With a cap one above the spawn level no draw is a best offer, so the cap is raised to let both
  // looks appear.
  SetPlanetCap(10);
  CockpitManager& c = cockpit();
  std::vector<std::string> seen;
  bool sawBest = false, sawPlain = false;
  // The draws come from a seeded sequence, so the twelve are the same on each run. A change to
  // what is drawn before them may shift the sequence and leave one of the looks out.
  for (int i = 0; i < 12; ++i) {
    c.ResetRewardedButton();
    // The badge decides which look is expected, and the outline and the button colour then have to
    // agree with it.
    const bool best = c.bestOffer->activeSelf();
    EXPECT_EQ(c.bestOfferOutline->activeSelf(), best);
    EXPECT_EQ(c.rwButtonImage->color, best ? c.bestOfferRwButtonColor : c.rwButtonDefaultColor);
    EXPECT_EQ(c.rwModuleText->text, "LVL " + std::to_string(c._randomPartLevel));
    EXPECT_FALSE(c.rwModuleIcon->icon.empty());
    EXPECT_NE(engine::IconLibrary::Of(w()).Find(c.rwModuleIcon->icon), nullptr) << "registered from the module's mesh";
    (best ? sawBest : sawPlain) = true;
  }
  EXPECT_TRUE(sawBest && sawPlain) << "the seeded draws show both looks";
  // The fill drains over the offer's life, and a new offer comes when it runs out.
  c.ResetRewardedButton();
  Seconds(5);
  // Half of the ten seconds has gone, so half of the fill is left. The tolerance allows for a
  // frame more or less.
  EXPECT_NEAR(c.timerImage->fillAmount, 0.5f, 0.02f);
  const float before = c._timer;
  Seconds(5.1);
  // The timer counts down, so a higher value can only mean a new offer. By now 10.1 s have passed,
  // which makes that offer about 0.1 s old and its fill about 0.99, within the tolerance below.
  EXPECT_GT(c._timer, before) << "drawn again";
  EXPECT_NEAR(c.timerImage->fillAmount, 1.0f, 0.02f);
}

TEST_F(CockpitTest, EachRewardPathGrantsTheOfferOrItsPrice) {
  struct Case {
    const char* what;
    platform::AdsMode ads;
    bool token;
    bool fullDesk;
    bool moduleGranted;
    int64_t dollarsGained;
    bool notReady;
  };
  const std::vector<Case> cases = {
      {"a skip-it token: spent, no video", platform::AdsMode::Finish, true, false, true, 0, false},
      {"a video watched to the end", platform::AdsMode::Finish, false, false, true, 0, false},
      {"a skipped video grants nothing", platform::AdsMode::Skip, false, false, false, 0, false},
      {"no video ready: NotReady, the offer stays", platform::AdsMode::NeverReady, false, false, false, 0, true},
      {"a full desk pays the price instead", platform::AdsMode::Finish, true, true, false, 18, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel();
    platform::MediationService::Instance().Configure(c.ads, 1);
    if (c.token) wallet().Increase(CurrencyType::SkipIt, 1);
    if (c.fullDesk) FillDesk();
    Frames(1);
    // Drawn again after the token and the desk are set up, so the panels checked next belong to
    // this row's state.
    cockpit().ResetRewardedButton();
    EXPECT_EQ(cockpit().rewardedSkipItPanel->activeSelf(), c.token);
    EXPECT_EQ(cockpit().rewardedDefaultPanel->activeSelf(), !c.token);
    // Kind, level and count are taken before the tap, because a used offer is replaced and the
    // cockpit would then describe the next one.
    const auto kind = *Quillmark::KindOf(cockpit()._randomPart);
    const int level = cockpit()._randomPartLevel;
    const int onDesk = OnDesk(kind, level);
    const int64_t dollars = Dollars();
    int coins = 0;
    glm::vec3 coinsFrom(0.0f);
    auto s = EventManager::OnCurrencyIncreasedAnimation.Listen([&](int64_t, glm::vec3 from, bool) {
      ++coins;
      coinsFrom = from;
    });
    // Set low on purpose: an offer left alone can only fall below 3, while a fresh one starts near
    // 10, so comparing with 3 later tells whether it was drawn again.
    const float timer = (cockpit()._timer = 3.0f);
    Tap(app::screens::kRwModuleButton);
    Frames(3);
    EXPECT_EQ(OnDesk(kind, level), onDesk + (c.moduleGranted ? 1 : 0));
    // A module from the offer moves the price index on just as a bought one does. The full desk
    // that pays dollars instead leaves it at 1.
    EXPECT_EQ(CockpitManager::AddPartIndex(), c.moduleGranted ? 2 : 1);
    EXPECT_EQ(Dollars() - dollars, c.dollarsGained);
    EXPECT_EQ(coins, c.dollarsGained > 0 ? 1 : 0);
    if (coins > 0) {
      // From the offer's icon, in screen pixels (y up): on the right of the screen, near its bottom.
      EXPECT_GT(coinsFrom.x, static_cast<float>(w().screenSize.x) * 0.5f);
      EXPECT_GT(coinsFrom.y, 0.0f);
      EXPECT_LT(coinsFrom.y, static_cast<float>(w().screenSize.y) * 0.25f);
    }
    // The price is the same at both indexes: with the shipped coefficient of 7, index 2 gives 7 ×
    // 4 − 10 = 18, equal to the first price.
    EXPECT_EQ(CockpitManager::AddPartCost(), 18);
    if (c.token) {
      EXPECT_EQ(wallet().GetCurreny(CurrencyType::SkipIt), 0);
    }
    // Dollars paid in place of a module count as a use too. A skipped video or one that was not
    // ready must leave the offer and its timer running.
    const bool granted = c.moduleGranted || c.dollarsGained > 0;
    EXPECT_EQ(cockpit()._timer > timer, granted) << "a use draws a new offer";
    EXPECT_EQ(cockpit().notReadyAnimator->IsInState(CockpitManager::NotReady), c.notReady);
    // The listener writes to locals of this loop pass, so it is dropped before Stop and before
    // they go out of scope.
    s = {};
    Stop();
  }
}

TEST_F(CockpitTest, TheModuleGrantedIsTheOfferTappedEvenWhenItWasDrawnAgainDuringTheVideo) {
  StartLevel();
  SetPlanetCap(10);
  platform::MediationService::Instance().Configure(platform::AdsMode::ReadyFinish, 1);
  // Enabling the component makes it the service's presenter, so the tap below starts a video that
  // stays open until the test ends it.
  auto* presenter = w().CreateObject("Presenter")->AddComponent<HoldingPresenter>();
  Frames(1);
  CockpitManager& c = cockpit();
  // The offer as the player saw it when tapping. The reward is compared with this pair, not with
  // what the cockpit shows once the video is over.
  const SpawnPart part = c._randomPart;
  const int level = c._randomPartLevel;
  Tap(app::screens::kRwModuleButton);
  Frames(2);
  ASSERT_TRUE(presenter->done) << "the video is on";
  // The game clock runs on behind the video, and the offer is drawn again.
  int waited = 0;
  while (c._randomPart == part && c._randomPartLevel == level && waited++ < 20) Seconds(10);
  // A new draw can repeat the same part and level, hence the repeated waits above, up to twenty of
  // them. If none brought a different offer, the checks below could not tell the tapped one from
  // the current one.
  ASSERT_TRUE(c._randomPart != part || c._randomPartLevel != level) << "a different offer came up";
  std::vector<std::pair<SpawnPart, int>> granted;
  auto s = EventManager::OnAddPartRewarded.Listen([&granted](SpawnPart p, int l) { granted.emplace_back(p, l); });
  presenter->done(platform::RewardedResult::Finished);
  Frames(3);
  // Exactly one reward is expected, and the assert also guards the indexing that follows.
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, part);
  EXPECT_EQ(granted[0].second, level);
}

// --- launching ----------------------------------------------------------------------------------

TEST_F(CockpitTest, TheLaunchButtonIsLiveOnlyWhenNoHoldIsLeft) {
  struct Step {
    enum Kind { Popup, Tutorial } kind;
    bool on;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool live;
  };
  // Popups are counted, while the tutorial is a plain on or off. Two opened and one closed leave
  // one, so the button stays off. A close at zero has to stay at zero, otherwise the next open
  // would only bring the count from −1 back to 0 and free the button.
  const std::vector<Case> cases = {
      {"nothing holds it", {}, true},
      {"a popup is open", {{Step::Popup, true}}, false},
      {"a popup opened and closed", {{Step::Popup, true}, {Step::Popup, false}}, true},
      {"two popups, one closed", {{Step::Popup, true}, {Step::Popup, true}, {Step::Popup, false}}, false},
      {"a stray close never counts below zero", {{Step::Popup, false}, {Step::Popup, true}}, false},
      {"the tutorial holds it", {{Step::Tutorial, true}}, false},
      {"the tutorial lets go while a popup is open",
       {{Step::Tutorial, true}, {Step::Popup, true}, {Step::Tutorial, false}},
       false},
      {"a popup closes while the tutorial holds",
       {{Step::Popup, true}, {Step::Tutorial, true}, {Step::Popup, false}},
       false},
      {"both let go",
       {{Step::Popup, true}, {Step::Tutorial, true}, {Step::Popup, false}, {Step::Tutorial, false}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel();
    // The spawn hold has to be over first, or it would keep the button off in every row and hide
    // what the steps do.
    PastSpawnHold();
    for (const Step& s : c.steps)
      s.kind == Step::Popup ? EventManager::OnAnyPopupOpened.Raise(s.on)
                            : EventManager::OnTutorialStateCollectable.Raise(s.on);
    EXPECT_EQ(cockpit().liftOffBtn->interactable, c.live);
    // Called for its side effect: it starts the counting before the tap.
    LiftOffs();
    Tap(app::screens::kLiftOffButton);
    EXPECT_EQ(LiftOffs(), c.live ? 1 : 0);
    subs_.clear();
    // Flag, count and subscription are reset together. A flag left true would keep the next row
    // from listening, and its launch would go uncounted.
    liftOffCounted_ = false;
    liftOffs_ = 0;
    Stop();
  }
}

TEST_F(CockpitTest, TheLaunchButtonWaitsForTheSpawnHoldEvenWhenAPopupCloses) {
  StartLevel();
  EXPECT_TRUE(cockpit().IsLiftOffHeldBySpawn());
  EventManager::OnAnyPopupOpened.Raise(true);
  // Opening and closing a popup makes the cockpit work out the button's state again, and that has
  // to take the running spawn hold into account.
  EventManager::OnAnyPopupOpened.Raise(false);
  EXPECT_FALSE(cockpit().liftOffBtn->interactable) << "the spawn hold is not over";
  // This stops half a second before the hold ends, and the further 0.7 s below go 0.2 s past it,
  // so the two checks bracket the moment the button comes alive.
  RealSeconds(CockpitManager::kLiftOffHoldSeconds - 0.5);
  EXPECT_FALSE(cockpit().liftOffBtn->interactable);
  RealSeconds(0.7);
  EXPECT_TRUE(cockpit().liftOffBtn->interactable);
}

TEST_F(CockpitTest, ADoubleTapLaunchesOnceAndTheButtonStaysOffForTheScene) {
  StartLevel();
  PastSpawnHold();
  LiftOffs();
  Tap(app::screens::kLiftOffButton);
  Tap(app::screens::kLiftOffButton);
  // The direct call goes past the disabled button, so the rule of one launch has to hold inside
  // LiftOff as well.
  cockpit().LiftOff();
  EXPECT_EQ(LiftOffs(), 1);
  EXPECT_TRUE(cockpit().HasLaunched());
  EXPECT_FALSE(cockpit().liftOffBtn->interactable);
  // No later change of the holds brings it back.
  EventManager::OnAnyPopupOpened.Raise(true);
  EventManager::OnAnyPopupOpened.Raise(false);
  EventManager::OnTutorialStateCollectable.Raise(false);
  EXPECT_FALSE(cockpit().liftOffBtn->interactable);
  Seconds(0.5);
  EXPECT_EQ(cockpit().transform().localScale.x, 0.0f) << "the panel shrank away";
}

TEST_F(CockpitTest, KillingTheSpawnDelayEndsOnlyThatHold) {
  StartLevel();
  // Raised while the spawn hold still runs, so two holds are on when one of them is ended.
  EventManager::OnTutorialStateCollectable.Raise(true);
  cockpit().KillLiftOffDelay();
  EXPECT_FALSE(cockpit().IsLiftOffHeldBySpawn());
  EXPECT_FALSE(cockpit().liftOffBtn->interactable) << "the tutorial still holds it";
  EventManager::OnTutorialStateCollectable.Raise(false);
  // Hardly any real time has passed, so the button can be live here only because the spawn hold
  // was ended by the call and not by waiting.
  EXPECT_TRUE(cockpit().liftOffBtn->interactable);
}

TEST_F(CockpitTest, ThePanelMakesWayForCoveringPopupsAndComesBackOnRetry) {
  struct Case {
    const char* what;
    bool open;
    float scale;
  };
  // The rows depend on their order: they share one level, and the second starts from the panel the
  // first one shrank.
  const std::vector<Case> cases = {
      {"a covering popup opens", true, 0.0f},
      {"it closes", false, CockpitManager::kPanelScale},
  };
  StartLevel();
  auto* popupObject = w().CreateObject("Popup");
  auto* popup = popupObject->AddComponent<Quillmark::PopupBase>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the raise, because the event carries only the popup, and opening and closing are
    // told apart by its state.
    popup->SetIsOpen(c.open);
    EventManager::OnShopPanelVisualChanged.Raise(popup);
    Seconds(0.3);
    EXPECT_NEAR(cockpit().transform().localScale.x, c.scale, 1e-4f);
  }
  // A retry brings it back at once (the retry's reload follows it).
  popup->SetIsOpen(true);
  EventManager::OnUpgradePanelVisualChanged.Raise(popup);
  // Only part of the shrink has run by now, so the retry meets it halfway.
  Seconds(0.1);
  // The handler is called directly because raising the retry event would also reload the scene and
  // take this panel with it. It has to restore the scale and stop the running shrink: without the
  // stop, the first check would pass and the one 0.3 s later would fail.
  cockpit().OnLevelRetriedHandler();
  EXPECT_NEAR(cockpit().transform().localScale.x, CockpitManager::kPanelScale, 1e-4f);
  Seconds(0.3);
  EXPECT_NEAR(cockpit().transform().localScale.x, CockpitManager::kPanelScale, 1e-4f) << "the shrink was stopped";
}

TEST_F(CockpitTest, TheModesHideTheBuyAndFreeButtons) {
  StartLevel();
  EventManager::OnHighScoreMode.Raise(true);
  EXPECT_FALSE(cockpit().AddModule->activeSelf());
  EXPECT_FALSE(cockpit().AddRWModule->activeSelf());
  // The two modes overlap here: the second begins before the first ends. Each has to be remembered
  // separately, since the end of one must not bring the buttons back while the other is still on.
  EventManager::OnPvpMode.Raise(true);
  EventManager::OnHighScoreMode.Raise(false);
  EXPECT_FALSE(cockpit().AddModule->activeSelf()) << "the race still runs";
  EventManager::OnPvpMode.Raise(false);
  EXPECT_TRUE(cockpit().AddModule->activeSelf());
  EXPECT_TRUE(cockpit().AddRWModule->activeSelf());
}

}  // namespace
