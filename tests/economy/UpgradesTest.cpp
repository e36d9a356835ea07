// The upgrade panel's three buttons as the level scene builds them: prices and levels of a
// purchase, the one-time move of an older save's income level, the free upgrade through a token
// or a rewarded video, and the module base level's merge cap and top level.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LiveValueLibrary.h"
#include "core/SaveManager.h"
#include "economy/DiamondIncomeUpgrade.h"
#include "economy/DollarIncomeUpgrade.h"
#include "economy/ModuleBaseLevelUpgrade.h"
#include "economy/UpgradePanelController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/EventLog.h"
#include "tests/app/GameRunFixture.h"

namespace {

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;
using Economy::DiamondIncomeUpgrade;
using Economy::DollarIncomeUpgrade;
using Economy::ModuleBaseLevelUpgrade;
using Economy::UpgradeBase;
using Economy::UpgradePanelController;
using Strings = std::vector<std::string>;

class UpgradesTest : public GameRunFixture {
 protected:
  // Empties the save folder between the cases of a table (the run was stopped).
  void FreshSave() {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
  }
  // The game headless, past its first frame (the buttons have woken and written their texts).
  void Play() {
    Start();
    Frames(2);
  }
  template <class T>
  T& Find() {
    T* found = w().FindObjectOfType<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  UpgradePanelController& Panel() { return Find<UpgradePanelController>(); }
  void OpenPanel() {
    Panel().Open();
    Frames(1);
  }
  Core::LongValue& Total(const char* name) { return Core::LiveValueLibrary::Instance().Long(name); }
  std::string Text(const std::string& name) {
    engine::GameObject* go = w().Find(name);
    engine::Label* label = go ? go->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "missing";
  }
  float Scale(const std::string& name) {
    engine::GameObject* go = w().Find(name);
    return go ? go->transform().localScale.x : -1.0f;
  }
  // The analytics events of the free buttons ("rw_tapped", "rw_successful" ...) logged so far.
  Strings RewardedEvents() {
    Strings names;
    for (const auto& e : platform::EventLog::Recent()) {
      const std::string name = e.value("event", "");
      if (name.rfind("rw_", 0) == 0) names.push_back(name);
    }
    return names;
  }
};

TEST_F(UpgradesTest, EachLevelIsPricedByItsButtonsOwnFormula) {
  struct Case {
    int index;
    int dollar, diamond, moduleBase;
  };
  const std::vector<Case> cases = {{1, 800, 1200, 7000}, {2, 1200, 1800, 11000}, {10, 4400, 6600, 43000}};
  Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Find<DollarIncomeUpgrade>().CostAt(c.index), c.dollar);
    EXPECT_EQ(Find<DiamondIncomeUpgrade>().CostAt(c.index), c.diamond);
    EXPECT_EQ(ModuleBaseLevelUpgrade::CostAt(c.index), c.moduleBase);
  }
}

TEST_F(UpgradesTest, TheOlderSavesIncomeLevelIsTakenOverOnceHalfForDiamonds) {
  struct Case {
    int incomeIndex;  // 0: the key is absent (a new install)
    int dollar, diamond;
  };
  const std::vector<Case> cases = {{0, 1, 0}, {3, 3, 2}, {5, 5, 2}, {7, 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.incomeIndex);
    FreshSave();
    if (c.incomeIndex) Save("income_index", c.incomeIndex);
    Play();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::dollar_income_index, -1), c.dollar);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::diamond_income_index, -1), c.diamond);
    EXPECT_TRUE(SaveManager::GetBool(SaveManager::IsDollarIncomeAdjusted, false));
    EXPECT_TRUE(SaveManager::GetBool(SaveManager::IsDiamondIncomeAdjusted, false));
    // Taken over once: a level bought since survives the next start.
    SaveManager::SetInt(SaveManager::diamond_income_index, 9);
    SaveManager::Save();
    Stop();
    Play();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::diamond_income_index, -1), 9);
    Stop();
  }
}

TEST_F(UpgradesTest, AFreshInstallShowsLevelOneTextsAndPaysFiveHundredDiamonds) {
  Play();
  EXPECT_EQ(Text("DollarIncomeLevel"), "Lv 1");
  EXPECT_EQ(Text("DollarIncomeInfo"), "x4.5 <color=black>></color> x9.0");
  EXPECT_EQ(Text("DollarIncomeCostText"), "800");
  // The diamond texts were written just before the move to level 0 and wait for a refresh.
  EXPECT_EQ(Text("DiamondIncomeLevel"), "Lv 1");
  EXPECT_EQ(Text("DiamondIncomeInfo"), "x4.5 <color=black>></color> x9.0");
  EXPECT_EQ(Text("DiamondIncomeCostText"), "1.20K");
  EXPECT_EQ(Text("ModuleBaseLevelLevel"), "Lv 1");
  EXPECT_EQ(Text("ModuleBaseLevelInfo"), "LVL 1 <color=black>></color> 2");
  EXPECT_EQ(Text("ModuleBaseLevelCostText"), "7.00K");
  EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(Total("diamondForLevel").Value(), 500);
}

TEST_F(UpgradesTest, ABuyPaysThePriceRaisesTheLevelAndPricesTheNext) {
  struct Case {
    const char* button;
    const Core::SaveKey& index;
    int priceNow;
    int indexAfter;
    int priceAfter;
    std::string costText;
    std::string infoText;
    const char* multiplier;
    float multiplierAfter;
    const char* raised;
  };
  const std::vector<Case> cases = {
      {"DollarIncomeButton", SaveManager::dollar_income_index, 800, 2, 1200, "1.20K",
       "x9.0 <color=black>></color> x13.5", "dollarIncomeMultiplier", 9.0f, "OnIncomeUpgraded"},
      {"DiamondIncomeButton", SaveManager::diamond_income_index, 1200, 1, 1200, "1.20K",
       "x4.5 <color=black>></color> x9.0", "diamondIncomeMultiplier", 4.5f, "OnIncomeUpgraded"},
      {"ModuleBaseLevelButton", SaveManager::module_base_level_index, 7000, 2, 11000, "11.00K",
       "LVL 2 <color=black>></color> 3", "moduleBaseLevelMultiplier", 5.4f, "OnModuleBaseLevelUpgraded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    FreshSave();
    Play();
    Total("totalDiamond").SetValue(c.priceNow + 5);
    OpenPanel();
    Strings heard;
    auto a = EventManager::OnIncomeUpgraded.Listen([&] { heard.push_back("OnIncomeUpgraded"); });
    auto b = EventManager::OnModuleBaseLevelUpgraded.Listen([&] { heard.push_back("OnModuleBaseLevelUpgraded"); });
    auto d = EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Listen([&] { heard.push_back("any"); });
    Tap(c.button);
    EXPECT_EQ(heard, (Strings{c.raised, "any"}));
    EXPECT_EQ(Total("totalDiamond").Value(), 5);
    EXPECT_EQ(SaveManager::GetInt(c.index, -1), c.indexAfter);
    const std::string row = std::string(c.button).substr(0, std::string(c.button).size() - 6);
    EXPECT_EQ(Text(row + "CostText"), c.costText);
    EXPECT_EQ(Text(row + "Info"), c.infoText);
    EXPECT_FLOAT_EQ(Core::LiveValueLibrary::Instance().Float(c.multiplier).Value(), c.multiplierAfter);
    // 5 diamonds left: the buy button is off and the level is offered free.
    EXPECT_FALSE(w().Find(c.button)->GetComponent<engine::Button>()->interactable);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale(row + "Free"), 1.0f);
    Stop();
  }
}

TEST_F(UpgradesTest, AnUnaffordableBuyChangesNothingButOffersTheLevelFree) {
  Play();
  Total("totalDiamond").SetValue(799);
  OpenPanel();
  int any = 0;
  auto sub = EventManager::OnAnyUpgradeHappenedBasedDiamondCurrency.Listen([&] { ++any; });
  EXPECT_FLOAT_EQ(Scale("DollarIncomeFree"), 0.0f);
  Find<DollarIncomeUpgrade>().OnClick();
  EXPECT_EQ(any, 1);
  EXPECT_EQ(Total("totalDiamond").Value(), 799);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::dollar_income_index, -1), 1);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Scale("DollarIncomeFree"), 1.0f);
}

TEST_F(UpgradesTest, TheFreeButtonPaysThroughATokenOrAWatchedVideoOnly) {
  struct Case {
    const char* name;
    int tokens;
    platform::AdsMode mode;
    int levelAfter;
    int tokensAfter;
    bool shakes;
    Strings sent;
  };
  const std::vector<Case> cases = {
      {"token", 1, platform::AdsMode::NeverReady, 3, 0, false, {"rw_tapped"}},
      {"video finished", 0, platform::AdsMode::Finish, 3, 0, false, {"rw_tapped", "rw_impression", "rw_successful"}},
      {"video skipped", 0, platform::AdsMode::Skip, 2, 0, false, {"rw_tapped", "rw_impression", "rw_skipped"}},
      {"video failed", 0, platform::AdsMode::Fail, 2, 0, false, {"rw_tapped", "rw_impression", "rw_failed"}},
      {"no video ready", 0, platform::AdsMode::NeverReady, 2, 0, true, {"rw_tapped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshSave();
    Play();
    platform::MediationService::Instance().Configure(c.mode, 1);
    Total("totalSkipIt").SetValue(c.tokens);
    Total("totalDiamond").SetValue(800);
    OpenPanel();
    Tap("DollarIncomeButton");  // level 2 bought, the next one cannot be paid: the free button comes up
    Seconds(0.3);
    platform::EventLog::Reset();
    Tap("DollarIncomeFree");
    Seconds(3.0);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::dollar_income_index, -1), c.levelAfter);
    EXPECT_EQ(Total("totalSkipIt").Value(), c.tokensAfter);
    EXPECT_EQ(RewardedEvents(), c.sent);
    // A level given hides the button; otherwise it stays up to try again.
    EXPECT_FLOAT_EQ(Scale("DollarIncomeFree"), c.levelAfter == 3 ? 0.0f : 1.0f);
    auto* animator = w().Find("DollarIncomeFree")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    if (c.shakes) {
      Find<DollarIncomeUpgrade>().FreeUpgrade();
      Frames(2);
      EXPECT_EQ(animator->currentStateName(), "NotReady");
    }
    Stop();
  }
}

TEST_F(UpgradesTest, TheModuleBaseLevelStopsAtTheMergeCapAndSaysWhy) {
  Save("module_base_level_index", 2);  // "MergeLevel" is 2 on a new install
  Play();
  Total("totalDiamond").SetValue(20000);
  OpenPanel();
  Strings messages;
  auto sub =
      EventManager::OnMessageSent.Listen([&](const std::string& text, glm::vec2, float) { messages.push_back(text); });
  Find<ModuleBaseLevelUpgrade>().OnClick();
  EXPECT_EQ(messages, Strings{"REACH NEXT PLANET TO UPGRADE MORE"});
  EXPECT_EQ(Total("totalDiamond").Value(), 20000);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::module_base_level_index, -1), 2);
}

// The free button can be up at the merge cap (the planet rule that hides it ignores the cap); a
// tap there used to spend the token or the video and then give nothing.
TEST_F(UpgradesTest, FreeModuleBaseLevelAtTheMergeCapSpendsNothing) {
  struct Case {
    const char* name;
    int tokens;
  };
  for (const Case& c : {Case{"token", 1}, Case{"video", 0}}) {
    SCOPED_TRACE(c.name);
    FreshSave();
    Save("module_base_level_index", 2);
    Play();
    Total("totalSkipIt").SetValue(c.tokens);
    Strings messages;
    auto sub = EventManager::OnMessageSent.Listen(
        [&](const std::string& text, glm::vec2, float) { messages.push_back(text); });
    platform::EventLog::Reset();
    Find<ModuleBaseLevelUpgrade>().FreeUpgrade();
    Seconds(3.0);
    EXPECT_EQ(messages, Strings{"REACH NEXT PLANET TO UPGRADE MORE"});
    EXPECT_EQ(Total("totalSkipIt").Value(), c.tokens);
    EXPECT_EQ(RewardedEvents(), Strings{});
    EXPECT_FALSE(platform::MediationService::Instance().fullScreenAdShowing());
    EXPECT_EQ(SaveManager::GetInt(SaveManager::module_base_level_index, -1), 2);
    Stop();
  }
}

TEST_F(UpgradesTest, TheModuleFreeButtonStaysAwayNearThePlanetsTopModuleUntilABuyPress) {
  struct Case {
    int planetTop;  // the current planet's highest module level
    float scaleAfterCheck;
  };
  // Index 1: hidden at once when 1 > top - 4.
  const std::vector<Case> cases = {{3, 0.0f}, {4, 0.0f}, {5, 1.0f}, {6, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planetTop);
    FreshSave();
    Play();
    ModuleBaseLevelUpgrade& upgrade = Find<ModuleBaseLevelUpgrade>();
    upgrade.componentMaxLevel = [top = c.planetTop] { return top; };
    OpenPanel();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale("ModuleBaseLevelFree"), c.scaleAfterCheck);
    // A press of the buy button offers it again: below the merge cap and the top level.
    upgrade.OnClick();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale("ModuleBaseLevelFree"), 1.0f);
    Stop();
  }
}

TEST_F(UpgradesTest, TheModuleFreeButtonShowsTheTokenLookWhenATokenWillBeSpent) {
  Play();
  Total("totalSkipIt").SetValue(1);
  OpenPanel();
  EXPECT_NE(w().Find("ModuleBaseLevelFreeToken"), nullptr);
  EXPECT_EQ(w().Find("ModuleBaseLevelFreeVideo"), nullptr);
}

TEST_F(UpgradesTest, TheModuleBaseLevelEndsAtTheDesksTopLevel) {
  Save("module_base_level_index", 400);
  Play();
  Total("totalDiamond").SetValue(1000000);
  OpenPanel();
  EXPECT_EQ(Text("ModuleBaseLevelInfo"), "- LVL 400 -");
  EXPECT_NE(w().Find("ModuleBaseLevelMax"), nullptr);
  EXPECT_EQ(w().Find("ModuleBaseLevelCost"), nullptr) << "the price is hidden";
  EXPECT_FALSE(w().Find("ModuleBaseLevelButton")->GetComponent<engine::Button>()->interactable);
}

}  // namespace
