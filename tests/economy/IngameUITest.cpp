// The in-game screen: it starts the level on its first frame, and its home button follows the
// planet rule, the lift-off and the popups.
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "economy/IngameUI.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::Economy::IngameUI;
using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;

// Makes an in-game screen with a home button and drives it through global events, reading the
// result from the button's active flag. The saved planet decides the flag at the start and after a
// retry, while lift-off, the next level and the popup events set it without regard to the planet.
// The screen needs one frame after its creation before these events are raised.
class IngameUITest : public UiFixture {
 protected:
  IngameUI* Make() {
    engine::GameObject* go = world.CreateObject("IngameScreen");
    go->AddComponent<engine::Canvas>();
    home = world.CreateObject("HomeButton", &go->transform());
    auto* screen = go->AddComponent<IngameUI>();
    screen->homeButton = home;
    return screen;
  }
  engine::GameObject* home = nullptr;
};

TEST_F(IngameUITest, StartsTheLevelOnItsFirstFrameWithHomeShownOnlyBeyondTheFirstPlanet) {
  struct Case {
    int planet;
    bool homeShown;
  };
  for (const Case& c : std::vector<Case>{{0, false}, {1, true}, {4, true}}) {
    SCOPED_TRACE(c.planet);
    // Saved before the screen exists, so its first frame already finds this case's planet.
    SaveManager::SetInt(SaveManager::currentPlanet, c.planet);
    int started = 0;
    auto s = EventManager::OnGameStarted.Listen([&] { ++started; });
    IngameUI* screen = Make();
    // Creation alone starts nothing, which leaves time to wire the home button after the component
    // is added.
    EXPECT_EQ(started, 0);
    Frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(home->activeSelf(), c.homeShown);

    EventManager::OnLiftOff.Raise(nullptr);
    EXPECT_FALSE(home->activeSelf()) << "hidden in flight";
    EventManager::OnLevelRetried.Raise();
    EXPECT_EQ(home->activeSelf(), c.homeShown) << "a retry applies the planet rule again";
    // Going on to the next level shows home even at planet 0, where the rule would hide it.
    EventManager::OnLevelProceeded.Raise();
    EXPECT_TRUE(home->activeSelf());
    world.Destroy(screen->gameObject());
    Frames(1);
  }
}

TEST_F(IngameUITest, HomeShowsExactlyWhileTheWatchedPopupIsClosed) {
  // At planet 0 the rule hides home, so a button seen after closing can only come from the popup.
  SaveManager::SetInt(SaveManager::currentPlanet, 0);
  Make();
  Frames(1);
  auto* popup = world.CreateObject("Shop")->AddComponent<Quillmark::PopupBase>();
  // The event carries the popup and not its state, so the flag must be set before the event is
  // raised.
  popup->SetIsOpen(true);
  EventManager::OnShopPanelVisualChanged.Raise(popup);
  EXPECT_FALSE(home->activeSelf());
  popup->SetIsOpen(false);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(popup);
  EXPECT_TRUE(home->activeSelf()) << "closing a popup shows home whatever the planet";
  popup->SetIsOpen(true);
  EventManager::OnSkillSelectionUIVisualChanged.Raise(popup);
  EXPECT_FALSE(home->activeSelf());
}

TEST_F(IngameUITest, ADisabledScreenHearsNothing) {
  IngameUI* screen = Make();
  Frames(1);
  const int before = EventManager::OnLiftOff.HandlerCount();
  screen->SetEnabled(false);
  EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before - 1);
  // Shown by hand, so that a lift-off still heard would be seen to hide it.
  home->SetActive(true);
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_TRUE(home->activeSelf());
}

}  // namespace
