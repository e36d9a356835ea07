// The upgrade panel as the level scene builds it: it hears the claim from the level's first
// frame, refreshes its buttons on opening, and closing it hides the free buttons and starts the
// next level, raising its events in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LiveValueLibrary.h"
#include "economy/UpgradePanelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::Core::EventManager;
using Quillmark::Economy::UpgradePanelController;
using Strings = std::vector<std::string>;

const char* const kRows[] = {"DollarIncome", "DiamondIncome", "ModuleBaseLevel"};

class UpgradePanelTest : public GameRunFixture {
 protected:
  UpgradePanelController* Panel() { return w().FindObjectOfType<UpgradePanelController>(true); }
  bool Interactable(const std::string& button) {
    return w().Find(button)->GetComponent<engine::Button>()->interactable;
  }
  // Notes the panel's events in the order they are raised.
  void Hear(Strings& heard) {
    subs_.push_back(EventManager::OnAnyPopupOpened.Listen(
        [&heard](bool open) { heard.push_back(open ? "popup opened" : "popup closed"); }));
    subs_.push_back(EventManager::OnUpgradePanelOpened.Listen([&heard] { heard.push_back("OnUpgradePanelOpened"); }));
    subs_.push_back(EventManager::OnUpgradePanelClosed.Listen([&heard] { heard.push_back("OnUpgradePanelClosed"); }));
    subs_.push_back(EventManager::OnLevelRetried.Listen([&heard] { heard.push_back("OnLevelRetried"); }));
  }
  std::vector<Quillmark::Core::Subscription> subs_;
};

TEST_F(UpgradePanelTest, TheClaimOpensThePanelFromTheLevelsFirstFrame) {
  Start();
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsOpen());
  EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
  Strings heard;
  Hear(heard);
  EventManager::OnUserClaimedLevelEarnings.Raise();
  EXPECT_TRUE(Panel()->IsOpen());
  EXPECT_EQ(heard, (Strings{"popup opened", "OnUpgradePanelOpened"}));
}

TEST_F(UpgradePanelTest, OpeningRefreshesEveryButtonEvenWithNoCurrencyChange) {
  Start();
  Frames(2);
  for (const char* row : kRows) EXPECT_FALSE(Interactable(std::string(row) + "Button")) << row;
  // Set behind the wallet's back: no OnCurrencyChanged tells the buttons.
  Quillmark::Core::LiveValueLibrary::Instance().Long("totalDiamond").SetValue(100000);
  for (const char* row : kRows) EXPECT_FALSE(Interactable(std::string(row) + "Button")) << row;
  Panel()->Open();
  for (const char* row : kRows) EXPECT_TRUE(Interactable(std::string(row) + "Button")) << row;
}

TEST_F(UpgradePanelTest, CloseHidesEveryFreeButtonRaisesItsEventsInOrderAndStartsTheNextLevel) {
  Start();
  Frames(2);
  Panel()->Open();
  Frames(1);
  for (const char* row : kRows) w().Find(std::string(row) + "Free")->transform().localScale = glm::vec3(1.0f);
  const engine::Ref<UpgradePanelController> before(Panel());
  Strings heard;
  Hear(heard);
  // What the free buttons look like by the time the panel says it has closed.
  std::vector<float> scalesAtClose;
  subs_.push_back(EventManager::OnUpgradePanelClosed.Listen([&] {
    for (const char* row : kRows)
      scalesAtClose.push_back(w().Find(std::string(row) + "Free")->transform().localScale.x);
  }));
  Tap("UpgradeClose");
  EXPECT_EQ(heard, (Strings{"popup closed", "OnUpgradePanelClosed", "OnLevelRetried"}));
  EXPECT_EQ(scalesAtClose, (std::vector<float>{0.0f, 0.0f, 0.0f}));
  Frames(2);
  // The level scene was built again, with a new panel, closed.
  EXPECT_FALSE(before);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsOpen());
}

}  // namespace
