// The level scene as the game builds it, in a headless run: its sections in order, the root
// screens following the game state, the in-game screen's counters reachable by name and showing
// the wallet's totals, the settings popup opened by its button and the toast above everything.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/LevelScene.h"
#include "app/scenes/level/UiSection.h"
#include "app/screens/IngameScreen.h"
#include "app/screens/SuccessScreen.h"
#include "core/EventManager.h"
#include "core/LiveValueLibrary.h"
#include "core/ui/PopupController.h"
#include "core/ui/PopupMessage.h"
#include "core/ui/PregameUI.h"
#include "core/ui/RootUIBase.h"
#include "economy/CurrencyCanvasController.h"
#include "economy/IngameUI.h"
#include "engine/ui/Label.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::GameState;
using Quillmark::Core::EventManager;

// Lookups in these tests go by object name, so renaming an object in the scene shows up here as a
// failed check on a null pointer or on the text "missing".
class LevelSceneTest : public GameRunFixture {
 protected:
  // The scene's root objects, in creation order, from the first object of the level scene.
  std::vector<std::string> LevelRoots() {
    std::vector<std::string> names;
    bool inLevel = false;
    for (auto& go : w().objects()) {
      // Destroyed objects can still be in the world's list, and children belong to a root already
      // counted, so both are passed over.
      if (go->IsDestroyed() || go->transform().parent()) continue;
      // The flag latches on the first root called "Main Camera" and stays set, so roots made
      // earlier are left out and later ones are kept whatever their name. With roots A, Main
      // Camera, Sky the result is Main Camera, Sky.
      inLevel = inLevel || go->name() == "Main Camera";
      if (inLevel) names.push_back(go->name());
    }
    return names;
  }
  // Null stands for two cases: no object has the name, or the object has no T on it.
  template <class T>
  T* Screen(const char* name) {
    engine::GameObject* go = w().Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The fallback text equals none of the expected labels, so a lost object or label fails the
  // comparison with a readable value instead of dereferencing null.
  std::string Text(const char* name) {
    engine::GameObject* go = w().Find(name);
    engine::Label* label = go ? go->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "missing";
  }
};

TEST_F(LevelSceneTest, TheSectionsBuildTheirObjectsInTheSceneOrder) {
  Start();
  EXPECT_EQ(w().activeSceneName(), "Level");
  // The grouping is for the reader only. The groups are joined before the comparison, so what
  // counts is the order of the names from the first group to the last.
  const std::vector<std::vector<std::string>> sections = {
      {"Main Camera", "Sky", "Sun", "LaunchPad"},                                   // world
      {"CameraController", "Desk", "InputManager", "RocketManager", "SellCanvas"},  // desk
      {"DistanceManager", "ScoreManager", "HighTemperatureCanvas", "BoostSlider", "CollectedCanvas"},  // flight
      {"CurrentPlanetParent", "TargetPlanetParent", "PlanetPool", "CurrentPlanetSky", "TargetPlanetSky",
       "PlanetManager"},                                                                // planets
      {"Canvas", "CurrencyCanvas", "SettingsCanvas", "UpgradeCanvas", "MessageCanvas", "PlanetsCanvas",
       "PlanetVCam", "CoinFlyCanvas", "LiftOffArcCanvas", "LiftOffArcCamera", "CockpitCanvas"},  // UI
      {"AdsManager", "InterEventListener", "Managers"},                             // managers
      {"CollectableSpawner", "Collectable0", "CollectableIndicator0", "Collectable1", "CollectableIndicator1",
       "Collectable2", "CollectableIndicator2", "Collectable3", "CollectableIndicator3", "Collectable4",
       "CollectableIndicator4", "Collectable5", "CollectableIndicator5", "BoxCountersCanvas",
       "PostProcessVolume"},  // collectables
  };
  std::vector<std::string> expected;
  for (const auto& section : sections) expected.insert(expected.end(), section.begin(), section.end());
  // Comparing the whole vectors makes an extra root, a lost one and two swapped ones all fail. A
  // root added to the level must be entered above at the place where it is created.
  EXPECT_EQ(LevelRoots(), expected);
}

TEST_F(LevelSceneTest, RootScreensFollowTheStateTheFlowBroadcasts) {
  Start();
  Frames(1);  // the in-game screen starts the level, the flow broadcasts Ingame
  auto* pregame = Screen<Quillmark::PregameUI>("PregameScreen");
  auto* ingame = Screen<Quillmark::Economy::IngameUI>(app::screens::kIngameScreen);
  auto* success = Screen<Quillmark::RootUIBase>("SuccessScreen");
  auto* fail = Screen<Quillmark::RootUIBase>("FailScreen");
  ASSERT_TRUE(pregame && ingame && success && fail);

  struct Case {
    GameState state;
    bool pregame, ingame, success, fail;
  };
  // The Ingame row has to stay first: it checks the state the level reached by itself, while the
  // other rows raise theirs. Placed later, it would look at the screens of the row before it.
  const std::vector<Case> cases = {
      {GameState::Ingame, false, true, false, false},
      {GameState::Success, false, false, true, false},
      {GameState::Fail, false, false, false, true},
  };
  for (const Case& c : cases) {
    if (c.state != GameState::Ingame) EventManager::OnGameStateChanged.Raise(c.state);
    SCOPED_TRACE(Quillmark::GameStateName(c.state));
    // All four canvases are checked for each state, so a screen that fails to hide is caught as
    // well as one that fails to show.
    EXPECT_EQ(pregame->canvas()->enabled(), c.pregame);
    EXPECT_EQ(ingame->canvas()->enabled(), c.ingame);
    EXPECT_EQ(success->canvas()->enabled(), c.success);
    EXPECT_EQ(fail->canvas()->enabled(), c.fail);
  }
  // Hidden with its screen, the settings button takes no tap.
  engine::GameObject* settings = w().Find("SettingsCanvas");
  ASSERT_TRUE(settings);
  // The loop above ends in Fail, so this tap comes while the in-game canvas is disabled, and the
  // settings canvas has to stay off.
  Tap("SettingsButton");
  EXPECT_FALSE(settings->GetComponent<engine::Canvas>()->enabled());
}

// The counters used to be children of the in-game screen, so they vanished with it in Success
// and a claim's coins flew to nothing. They are on a canvas of their own now, drawn over the
// result screens: hidden in flight, back when the level succeeds.
TEST_F(LevelSceneTest, TheCountersHaveACanvasOfTheirOwnAndShowAgainOnSuccess) {
  Start();
  Frames(1);
  engine::GameObject* canvas = w().Find(app::screens::kCurrencyCanvas);
  ASSERT_NE(canvas, nullptr);
  auto* counters = canvas->GetComponent<Quillmark::Economy::CurrencyCanvasController>();
  ASSERT_NE(counters, nullptr);
  for (const char* name : {app::screens::kDollarText, app::screens::kDiamondText}) {
    SCOPED_TRACE(name);
    engine::GameObject* text = w().Find(name);
    ASSERT_NE(text, nullptr);
    // Both sides are pointers, so the text must sit under this very canvas and not merely under
    // some canvas.
    EXPECT_EQ(text->GetComponentInParent<engine::Canvas>(), canvas->GetComponent<engine::Canvas>());
  }
  // Both counters must be visible before lift-off, or the checks for hidden ones below would pass
  // without anything having changed.
  EXPECT_TRUE(counters->dollarShown());
  EXPECT_TRUE(counters->diamondShown());
  // The rocket passed is null, so the handlers listening in this level have to cope with that. The
  // counters are expected to be hidden as soon as the raise returns, with no frame in between.
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_FALSE(counters->dollarShown());
  EXPECT_FALSE(counters->diamondShown());
  EventManager::OnGameSucceeded.Raise();
  Frames(1);
  EXPECT_EQ(Screen<Quillmark::RootUIBase>(app::screens::kSuccessScreen)->canvas()->enabled(), true);
  EXPECT_TRUE(counters->dollarShown());
  EXPECT_TRUE(counters->diamondShown());
  // The comparison is strict: an equal sort order would not guarantee that the counters are drawn
  // on top.
  EXPECT_GT(canvas->GetComponent<engine::Canvas>()->sortOrder,
            w().Find(app::level::kCanvas)->GetComponent<engine::Canvas>()->sortOrder);
}

TEST_F(LevelSceneTest, TheCountersShowTheWalletsTotalsInTheLetteredFormat) {
  Start();
  Frames(1);
  struct Case {
    const char* total;
    int64_t value;
    const char* label;
    const char* shown;
  };
  // Totals under a thousand are shown as they are, larger ones with two decimals and a letter:
  // 1234 is 1.234 thousand and gives 1.23K. Both large values give the same text whether rounded
  // or cut, so the table does not settle which of the two the format does.
  const std::vector<Case> cases = {
      {"totalCurrency", 0, app::screens::kDollarText, "0"},
      {"totalCurrency", 1234, app::screens::kDollarText, "1.23K"},
      {"totalDiamond", 25, app::screens::kDiamondText, "25"},
      {"totalDiamond", 1234567, app::screens::kDiamondText, "1.23M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " " + std::to_string(c.value));
    // The label is read straight after the value is set, with no frame between, so it has to
    // follow the change itself and not wait for an update.
    Quillmark::Core::LiveValueLibrary::Instance().Long(c.total).SetValue(c.value);
    EXPECT_EQ(Text(c.label), c.shown);
  }
}

TEST_F(LevelSceneTest, TheSettingsButtonOpensThePopupAndItsCloseButtonClosesIt) {
  Start();
  Frames(1);
  engine::GameObject* popupObject = w().Find("SettingsPopup");
  ASSERT_TRUE(popupObject);
  auto* popup = popupObject->GetComponent<Quillmark::PopupController>();
  engine::Canvas* popupCanvas = popup->enclosingCanvas.Get();
  // The popup must start closed, otherwise the tap below would prove nothing.
  ASSERT_FALSE(popupCanvas->enabled());
  Tap("SettingsButton");
  // The canvas has to be on as soon as the tap is handled, while the scale is given half a second
  // to reach its open size.
  EXPECT_TRUE(popupCanvas->enabled());
  Seconds(0.5);
  EXPECT_FLOAT_EQ(popup->transform().localScale.x, Quillmark::PopupController::kOpenScale);
  Tap("SettingsClose");
  Seconds(0.5);
  // The canvas is checked only after half a second, which leaves the popup time to play its
  // closing before it is switched off.
  EXPECT_FALSE(popupCanvas->enabled());
}

TEST_F(LevelSceneTest, TheToastShowsAMessageAboveThePopups) {
  Start();
  Frames(1);
  EventManager::OnMessageSent.Raise("THERE IS NO FREE SLOT ON DESK", glm::vec2(0.0f), 1.0f);
  engine::GameObject* toastObject = w().Find("PopupMessage");
  ASSERT_TRUE(toastObject);
  // No frame runs after the raise, so the toast must be started by the event's handler itself.
  EXPECT_TRUE(toastObject->GetComponent<Quillmark::PopupMessage>()->running);
  auto* toastCanvas = toastObject->GetComponentInParent<engine::Canvas>();
  auto* popupCanvas = w().Find("SettingsCanvas")->GetComponent<engine::Canvas>();
  // The toast has to sort strictly above the popup canvas, so a message sent while a popup is open
  // can still be read.
  EXPECT_GT(toastCanvas->sortOrder, popupCanvas->sortOrder);
}

}  // namespace
