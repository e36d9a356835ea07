// The level scene's UI as built: the root screens follow the game state, the settings button
// opens the popup, and the toast shows messages above everything.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/Screens.h"
#include "core/EventManager.h"
#include "core/ui/PopupController.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PregameUI.h"
#include "core/ui/SubUIText.h"
#include "economy/IngameUI.h"
#include "engine/ui/Button.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::GameState;
using Quillmark::Core::EventManager;

// Builds the level UI in the fixture's world, drives it with broadcast events and named taps, and
// reads the result back from canvases, labels and transforms. BuildLevelUi returns handles to the
// screens, popup and toast, and one frame runs after it before a test taps or raises an event of
// its own. Visibility is judged by whether a canvas is enabled.
class LevelUiTest : public UiFixture {};

TEST_F(LevelUiTest, RootScreensFollowTheStateTheFlowBroadcasts) {
  app::screens::LevelUi ui = app::screens::BuildLevelUi(world);
  // The flow's answer to OnGameStarted, as GameManager gives it.
  auto flow = EventManager::OnGameStarted.Listen([] { EventManager::OnGameStateChanged.Raise(GameState::Ingame); });
  // The listener above must already be in place: the start is raised during this frame, and a
  // later listener would miss it, leaving no Ingame broadcast for the first row.
  Frames(1);  // the in-game screen starts the level

  struct Case {
    GameState state;
    bool pregame, ingame, success, fail;
  };
  const std::vector<Case> cases = {
      {GameState::Ingame, false, true, false, false},
      {GameState::Success, false, false, true, false},
      {GameState::Fail, false, false, false, true},
  };
  for (const Case& c : cases) {
    // The flow's answer has already broadcast Ingame, so the first row checks that route and the
    // later rows raise their state directly.
    if (c.state != GameState::Ingame) EventManager::OnGameStateChanged.Raise(c.state);
    SCOPED_TRACE(Quillmark::GameStateName(c.state));
    EXPECT_EQ(ui.pregame->canvas()->enabled(), c.pregame);
    EXPECT_EQ(ui.ingame->canvas()->enabled(), c.ingame);
    EXPECT_EQ(ui.success->canvas()->enabled(), c.success);
    EXPECT_EQ(ui.fail->canvas()->enabled(), c.fail);
  }
  // Hidden with its screen, the settings button takes no tap.
  Tap("SettingsButton");
  // The loop ends on Fail, so the in-game canvas is off when the tap comes.
  EXPECT_FALSE(ui.settingsPopup->enclosingCanvas->enabled());

  ASSERT_NE(ui.ingame->Element("DollarText"), nullptr) << "the counters can be reached by name";
  ASSERT_NE(ui.ingame->Element("DiamondText"), nullptr);
  ui.ingame->SetSubValue<std::string, engine::Label>("DollarText", "1.5K");
  EXPECT_EQ(world.Find("DollarText")->GetComponent<engine::Label>()->text, "1.5K");
}

TEST_F(LevelUiTest, TheSettingsButtonOpensThePopupAndItsCloseButtonClosesIt) {
  app::screens::LevelUi ui = app::screens::BuildLevelUi(world);
  Frames(1);
  engine::Canvas* popupCanvas = ui.settingsPopup->enclosingCanvas.Get();
  ASSERT_FALSE(popupCanvas->enabled());
  Tap("SettingsButton");
  EXPECT_TRUE(popupCanvas->enabled());
  // The canvas is on right after the tap, but the scale gets half a second to reach its final
  // value.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(ui.settingsPopup->transform().localScale.x, Quillmark::PopupController::kOpenScale);
  Tap("SettingsClose");
  Seconds(0.5);
  EXPECT_FALSE(popupCanvas->enabled());
}

TEST_F(LevelUiTest, TheToastShowsAMessageOnTheTopCanvas) {
  app::screens::LevelUi ui = app::screens::BuildLevelUi(world);
  Frames(1);
  EventManager::OnMessageSent.Raise("THERE IS NO FREE SLOT ON DESK", glm::vec2(0.0f), 1.0f);
  EXPECT_TRUE(ui.toast->running);
  auto* canvas = ui.toast->gameObject()->GetComponentInParent<engine::Canvas>();
  // Strictly greater, as an equal order would not put the toast above the popup.
  EXPECT_GT(canvas->sortOrder, ui.settingsPopup->enclosingCanvas->sortOrder);
}

}  // namespace
