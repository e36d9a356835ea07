// The HUD base hears each flight event once per enabled widget: disabling removes exactly what
// enabling added, so a widget switched off and on again never reacts twice to one event, and a
// disabled widget does not react at all.
#include "flight/IndicatorUIBase.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/core/GameFixture.h"

namespace {

using Quillmark::GameState;
using Quillmark::Core::EventManager;

class CountingWidget : public Quillmark::IndicatorUIBase {
 public:
  int scores = 0;
  void OnScoreChangedHandler(int) override { ++scores; }
};

class IndicatorUIBaseTest : public GameFixture {
 protected:
  CountingWidget* MakeWidget() {
    auto* go = world.CreateObject("Widget");
    go->AddComponent<engine::CanvasGroup>();
    return go->AddComponent<CountingWidget>();
  }
};

TEST_F(IndicatorUIBaseTest, DisableAndEnableAgainKeepsOneSubscriptionPerEvent) {
  CountingWidget* widget = MakeWidget();
  const int before = EventManager::OnLiftOff.HandlerCount();
  for (int round = 0; round < 3; ++round) {
    widget->SetEnabled(false);
    widget->SetEnabled(true);
  }
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before);
  EventManager::OnScoreChanged.Raise(12);
  EXPECT_EQ(widget->scores, 1);
}

TEST_F(IndicatorUIBaseTest, ADisabledWidgetHearsNothing) {
  CountingWidget* widget = MakeWidget();
  widget->SetEnabled(false);
  EXPECT_EQ(EventManager::OnScoreChanged.HandlerCount(), 0);
  EXPECT_EQ(EventManager::OnPvpMode.HandlerCount(), 0);
  EventManager::OnScoreChanged.Raise(3);
  EXPECT_EQ(widget->scores, 0);
}

TEST_F(IndicatorUIBaseTest, DestroyingTheWidgetRemovesItsHandlers) {
  CountingWidget* widget = MakeWidget();
  EXPECT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 1);
  world.Destroy(widget->gameObject());
  world.Tick(0.0);
  EXPECT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 0);
}

TEST_F(IndicatorUIBaseTest, GameStateShowsForIngameOnlyAndLiftOffShows) {
  CountingWidget* widget = MakeWidget();
  struct Case {
    const char* name;
    GameState state;
    float alpha;
  };
  for (const Case& c : {Case{"ingame shows", GameState::Ingame, 1.0f}, Case{"success hides", GameState::Success, 0.0f},
                        Case{"fail hides", GameState::Fail, 0.0f}}) {
    widget->Show();
    if (c.alpha == 1.0f) widget->Hide();
    EventManager::OnGameStateChanged.Raise(c.state);
    EXPECT_EQ(widget->Alpha(), c.alpha) << c.name;
  }
  widget->Hide();
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_TRUE(widget->isLifted);
  EXPECT_EQ(widget->Alpha(), 1.0f);
  // A rocket that is not the player's (here: none at all) does not hide the widget.
  EventManager::OnFuelEmpty.Raise(nullptr);
  EXPECT_EQ(widget->Alpha(), 1.0f);
  EventManager::OnPvpMode.Raise(true);
  EventManager::OnHighScoreMode.Raise(true);
  EXPECT_TRUE(widget->isPvpMode);
  EXPECT_TRUE(widget->isHighscore);
}

}  // namespace
