// The generic element button shows its element's level and price, can be pressed only while the
// money it spends covers the price (its attention animation pausing meanwhile), and buys one level
// per press, never leaving the money below zero.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/FlowFixture.h"
#include "core/IntValue.h"
#include "core/UpgradeElement.h"
#include "core/ui/TweenController.h"
#include "economy/ElementUpgradeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using Quillmark::Economy::ElementUpgradeController;
using Strings = std::vector<std::string>;

// Builds an element button on a scene object and checks it against one element and a coin count.
// The element belongs to the fixture and the button only points at it, so its level and price
// outlast a button; both callbacks write into one list, which keeps their order. Each test sets
// the coins, makes the button and lets one frame pass before it reads a label or presses.
class ElementUpgradeControllerTest : public FlowFixture {
 protected:
  // At ratio 0.5 one upgrade takes the price from 100 to 150, the figure the later tests expect.
  ElementUpgradeControllerTest() {
    element.name = "boosterPower";
    element.upgradeCost = 100;
    element.upgradeCostOriginValue = 100;
    element.costIncreaseRatio = 0.5f;
    element.level = 1;
  }
  ElementUpgradeController* Make() {
    auto* go = world.CreateObject("ElementButton");
    // The object stays inactive until every field is set, so that the controller does not start
    // with half its references.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* tween = go->AddComponent<Quillmark::TweenController>();
    auto* level = world.CreateObject("Level", &go->transform())->AddComponent<engine::Label>();
    auto* cost = world.CreateObject("Cost", &go->transform())->AddComponent<engine::Label>();
    auto* c = go->AddComponent<ElementUpgradeController>();
    c->element = &element;
    c->levelText = level;
    c->costText = cost;
    c->totalCoin = &Int("totalCoin");
    c->button = button;
    c->tweenController = tween;
    c->buttonBecameActive = [this] { told.push_back("active"); };
    c->buttonBecamePassive = [this] { told.push_back("passive"); };
    go->SetActive(true);
    return c;
  }
  Quillmark::Core::UpgradeElement element;
  Strings told;
};

TEST_F(ElementUpgradeControllerTest, TheButtonFollowsWhetherTheMoneyCoversThePrice) {
  struct Case {
    int coins;
    bool interactable;
    const char* told;
  };
  // 99 and 100 lie on either side of the price: money equal to the price is enough.
  const std::vector<Case> cases = {
      {50, false, "passive"}, {99, false, "passive"}, {100, true, "active"}, {250, true, "active"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    told.clear();
    Int("totalCoin").SetValue(c.coins);
    ElementUpgradeController* button = Make();
    Frames(1);
    EXPECT_EQ(button->levelText->text, "LEVEL 1");
    EXPECT_EQ(button->costText->text, "100");
    EXPECT_EQ(button->button->interactable, c.interactable);
    EXPECT_EQ(told, Strings{c.told});
    // The button goes, with a frame for its removal, so that only the next case's button writes to
    // the list.
    world.Destroy(button->gameObject());
    Frames(1);
  }
}

TEST_F(ElementUpgradeControllerTest, APressBuysOneLevelOnlyWhenAffordable) {
  // 160 pays for one level at 100 and leaves 60, too little for the next at 150.
  Int("totalCoin").SetValue(160);
  ElementUpgradeController* button = Make();
  Frames(1);
  button->UpgradeTouched();
  EXPECT_EQ(Int("totalCoin").Value(), 60);
  EXPECT_EQ(element.level, 2);
  EXPECT_EQ(button->levelText->text, "LEVEL 2");
  EXPECT_EQ(button->costText->text, "150");
  EXPECT_FALSE(button->button->interactable);
  // This calls the controller directly, past the disabled button, so the controller has to check
  // the price itself.
  button->UpgradeTouched();  // 60 < 150: nothing
  EXPECT_EQ(Int("totalCoin").Value(), 60);
  EXPECT_EQ(element.level, 2);
  // The refused press adds no second "passive" to the list.
  EXPECT_EQ(told, (Strings{"active", "passive"}));
}

TEST_F(ElementUpgradeControllerTest, AnUpgradeMadeElsewhereIsShownWhenTold) {
  Int("totalCoin").SetValue(0);
  ElementUpgradeController* button = Make();
  Frames(1);
  // The element does not tell the button of its new level, so the label stays old until the button
  // is told.
  element.Upgrade();
  EXPECT_EQ(button->levelText->text, "LEVEL 1");
  button->ReceivedExternalUpgrade();
  EXPECT_EQ(button->levelText->text, "LEVEL 2");
  EXPECT_EQ(button->costText->text, "150");
}

}  // namespace
