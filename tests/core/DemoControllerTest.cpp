// The developer panel's game side: each button raises its flow event, F1 shows and hides the
// panel, and the buttons can be run by name (as scripts do).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "core/DemoController.h"
#include "core/EventManager.h"

using namespace Quillmark::Core;

namespace {

using DemoControllerTest = FlowFixture;

TEST_F(DemoControllerTest, EachButtonRaisesItsEvent) {
  std::vector<std::string> heard;
  // Holds the subscriptions for the whole test, because a Subscription that is destroyed takes its
  // listener off the event.
  std::vector<Subscription> subs;
  subs.push_back(EventManager::OnGameLoaded.Listen([&] { heard.push_back("OnGameLoaded"); }));
  subs.push_back(EventManager::OnGameStarted.Listen([&] { heard.push_back("OnGameStarted"); }));
  subs.push_back(EventManager::OnGameSucceeded.Listen([&] { heard.push_back("OnGameSucceeded"); }));
  subs.push_back(EventManager::OnGameFailed.Listen([&] { heard.push_back("OnGameFailed"); }));
  subs.push_back(EventManager::OnLevelProceeded.Listen([&] { heard.push_back("OnLevelProceeded"); }));
  // The payload goes into the recorded text, so a wrong amount or a flipped animated flag fails
  // the comparison as surely as a wrong event would.
  subs.push_back(EventManager::OnCurrencyIncreased.Listen([&](int amount, bool animated) {
    heard.push_back("OnCurrencyIncreased " + std::to_string(amount) + (animated ? " animated" : ""));
  }));
  subs.push_back(EventManager::OnAddPart.Listen([&] { heard.push_back("OnAddPart"); }));
  subs.push_back(EventManager::OnMessageSent.Listen([&](const std::string& text, glm::vec2, float seconds) {
    heard.push_back("OnMessageSent " + text + " " + std::to_string(static_cast<int>(seconds)));
  }));

  struct Case {
    const char* button;
    const char* raises;  // "" for nothing
  };
  const std::vector<Case> cases = {
      {"LoadGame", "OnGameLoaded"},
      {"StartGame", "OnGameStarted"},
      {"SucceedGame", "OnGameSucceeded"},
      {"FailGame", "OnGameFailed"},
      {"ProceedToNextLevel", "OnLevelProceeded"},
      {"IncreaseCurrencyBy50", "OnCurrencyIncreased 50"},
      {"IncreaseCurrencyBy50Animated", ""},
      {"SendTestMessage", "OnMessageSent HELLO FROM THE DEVELOPER PANEL 1"},
      {"AddPart", "OnAddPart"},
  };
  // The loop below indexes Actions() by row, so the sizes must match first. A button added to the
  // panel needs a row here at the same position.
  ASSERT_EQ(DemoController::Actions().size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    heard.clear();
    EXPECT_STREQ(DemoController::Actions()[i].name, cases[i].button);
    EXPECT_TRUE(DemoController::Run(cases[i].button));
    // An empty raises string becomes an empty list, not a list holding one empty string. Comparing
    // whole lists also catches a button that raises a second listened event or the same one twice.
    const std::vector<std::string> expected =
        *cases[i].raises ? std::vector<std::string>{cases[i].raises} : std::vector<std::string>{};
    EXPECT_EQ(heard, expected) << cases[i].button;
  }
  EXPECT_FALSE(DemoController::Run("NoSuchButton"));
}

// The open state is read through a static call, so it can be checked as closed before any
// DemoController component exists.
TEST_F(DemoControllerTest, F1TogglesThePanel) {
  EXPECT_FALSE(DemoController::IsPanelOpen());
  world.CreateObject("Boot")->AddComponent<DemoController>();
  // One full key stroke: down for a frame, then up for a frame. The release lets the next call
  // count as a new press, so two calls open and then close the panel.
  auto press = [&] {
    world.input.FeedKey(engine::Key::F1, true);
    Frames(1);
    world.input.FeedKey(engine::Key::F1, false);
    Frames(1);
  };
  Frames(1);
  EXPECT_FALSE(DemoController::IsPanelOpen());
  press();
  EXPECT_TRUE(DemoController::IsPanelOpen());
  Frames(3);  // holding nothing: it stays open
  EXPECT_TRUE(DemoController::IsPanelOpen());
  press();
  EXPECT_FALSE(DemoController::IsPanelOpen());
}

}  // namespace
