// A side button follows its panel's reports: open shows the pressed sprite, the holder moved by
// the offset and the arrow; closed the default sprite, the rest place and the icon. A report that
// matches the button's state changes nothing, so two "open" reports toggle once. The shop button
// and the planets button leave in the race and high-score modes and come back at 0.9.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "core/ui/PopupBase.h"
#include "economy/PlanetFacilitiesPopupButton.h"
#include "economy/RocketUpgradePopupButton.h"
#include "economy/ShopPopupButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Quillmark::PopupBase;
using Quillmark::Core::EventManager;
using Quillmark::Economy::PlanetFacilitiesPopupButton;
using Quillmark::Economy::RocketUpgradePopupButton;
using Quillmark::Economy::ShopPopupButton;
using Quillmark::Economy::TwoStateButton;

// Plays panel reports and game-mode events into the side buttons and checks what the player would
// see. Make builds a holder, button, icon, arrow and panel and keeps the newest set in the
// fixture; Report raises the shop panel's event, Seconds runs frames so that moves and scalings
// can finish, and ExpectLook compares the whole look. Positions and scales are read after Seconds,
// while IsClicked can be read straight after a report.
constexpr glm::vec2 kRest{-60.0f, 400.0f};
// The open place is the rest place plus this offset: (-60, 400) + (-80, 0) = (-140, 400).
constexpr glm::vec2 kOffset{-80.0f, 0.0f};

class TwoStateButtonTest : public GameFixture {
 protected:
  // The holder, the button on it with its icon and arrow, as the side buttons are built.
  template <class T>
  T* Make() {
    // A second call overwrites the fixture's pointers, panel included, while the earlier button
    // stays in the world.
    engine::GameObject* holderObject = world.CreateObject("Holder");
    holder = holderObject->AddComponent<engine::RectTransform>();
    holder->anchoredPosition = kRest;
    engine::GameObject* go = world.CreateObject("SideButton", &holderObject->transform());
    go->AddComponent<engine::RectTransform>();
    image = go->AddComponent<engine::Image>();
    image->sprite = "side-closed";
    button = go->AddComponent<engine::Button>();
    button->pressedSprite = "side-open";
    icon = world.CreateObject("Icon", &go->transform())->AddComponent<engine::RectTransform>();
    arrow = world.CreateObject("Arrow", &go->transform())->AddComponent<engine::RectTransform>();
    arrow->transform().localScale = glm::vec3(0.0f);
    // The object is off while the component is added, so the arrow, icon and offset are filled in
    // before the button is switched on.
    go->SetActive(false);
    T* b = go->AddComponent<T>();
    b->arrowRect = arrow;
    b->buttonImageRect = icon;
    b->pressedStateOffset = kOffset;
    go->SetActive(true);
    panel = world.CreateObject("Panel")->AddComponent<PopupBase>();
    return b;
  }

  void Seconds(double s) {
    // Whole frames only, rounded up: for s = 0.05 the loop runs at t = 0 and t = 0.033, so two
    // ticks pass. The clock moves before each tick so that the tick sees the new time.
    for (double t = 0.0; t < s; t += 1.0 / 30.0) {
      clock->Advance(1.0 / 30.0);
      world.Tick(1.0 / 30.0);
    }
  }

  void Report(bool open) {
    // The event hands over just the panel, so the open flag must be set before the raise.
    panel->SetIsOpen(open);
    EventManager::OnShopPanelVisualChanged.Raise(panel);
  }

  void ExpectLook(const TwoStateButton& b, bool open) {
    EXPECT_EQ(b.IsClicked(), open);
    EXPECT_EQ(image->sprite, open ? "side-open" : "side-closed");
    // The two sprites trade places: the press sprite is the one of the state the button is not in.
    EXPECT_EQ(button->pressedSprite, open ? "side-closed" : "side-open");
    const glm::vec2 at = open ? kRest + kOffset : kRest;
    EXPECT_FLOAT_EQ(holder->anchoredPosition.x, at.x);
    EXPECT_FLOAT_EQ(holder->anchoredPosition.y, at.y);
    EXPECT_FLOAT_EQ(icon->transform().localScale.x, open ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(arrow->transform().localScale.x, open ? 1.0f : 0.0f);
  }

  engine::RectTransform* holder = nullptr;
  engine::RectTransform* icon = nullptr;
  engine::RectTransform* arrow = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  PopupBase* panel = nullptr;
};

TEST_F(TwoStateButtonTest, TheLookFollowsThePanelsReportsAndARepeatedReportChangesNothing) {
  ShopPopupButton* b = Make<ShopPopupButton>();
  struct Step {
    const char* what;
    bool report;
    bool open;  // the look afterwards
  };
  const std::vector<Step> steps = {
      {"closed while closed", false, false}, {"opened", true, true},
      {"open reported again", true, true},   {"closed", false, false},
      {"opened again", true, true},          {"and closed again", false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Report(s.report);
    Seconds(0.2);
    ExpectLook(*b, s.open);
  }
}

TEST_F(TwoStateButtonTest, AMissingPanelCountsAsClosed) {
  ShopPopupButton* b = Make<ShopPopupButton>();
  Report(true);
  // No frame has run since the open report, so the closing starts before the opening could finish
  // and must still end exactly at the rest place.
  EventManager::OnShopPanelVisualChanged.Raise(nullptr);
  Seconds(0.2);
  ExpectLook(*b, false);
}

TEST_F(TwoStateButtonTest, EachButtonHearsOnlyItsOwnPanel) {
  ShopPopupButton* shop = Make<ShopPopupButton>();
  // The panel is open when the other event is raised, so a shop button that listened to it would
  // become clicked.
  panel->SetIsOpen(true);
  EventManager::OnUpgradePanelVisualChanged.Raise(panel);
  EXPECT_FALSE(shop->IsClicked());

  RocketUpgradePopupButton* upgrade = Make<RocketUpgradePopupButton>();
  // Make has just built a new panel, so the flag set on the earlier one does not carry over.
  panel->SetIsOpen(true);
  EventManager::OnUpgradePanelVisualChanged.Raise(panel);
  EXPECT_TRUE(upgrade->IsClicked());
  EventManager::OnShopPanelVisualChanged.Raise(panel);
  EXPECT_TRUE(upgrade->IsClicked());
}

TEST_F(TwoStateButtonTest, TheShopButtonLeavesInTheRaceAndHighScoreModesAndComesBackAt09) {
  ShopPopupButton* b = Make<ShopPopupButton>();
  struct Step {
    const char* what;
    void (*raise)();
    float scale;
  };
  // The third row matters most: the high-score mode ends while the race mode is still on. Each
  // mode has to count separately, because a single shared flag cleared by either event would bring
  // the button back too early.
  const std::vector<Step> steps = {
      {"the high-score mode", [] { EventManager::OnHighScoreMode.Raise(true); }, 0.0f},
      {"the race mode too", [] { EventManager::OnPvpMode.Raise(true); }, 0.0f},
      {"out of the high-score mode, still racing", [] { EventManager::OnHighScoreMode.Raise(false); }, 0.0f},
      {"out of both", [] { EventManager::OnPvpMode.Raise(false); }, ShopPopupButton::kShownScale},
      {"the race mode alone", [] { EventManager::OnPvpMode.Raise(true); }, 0.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.raise();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(b->transform().localScale.x, s.scale);
  }
}

TEST_F(TwoStateButtonTest, ThePlanetsButtonFollowsThePlanetsPanelAndLeavesInTheRaceAndHighScoreModes) {
  PlanetFacilitiesPopupButton* b = Make<PlanetFacilitiesPopupButton>();
  // Another panel's report is not the planets panel's.
  panel->SetIsOpen(true);
  EventManager::OnShopPanelVisualChanged.Raise(panel);
  EXPECT_FALSE(b->IsClicked());
  EventManager::OnPlanetsCanvasVisualChanged.Raise(panel);
  Seconds(0.2);
  ExpectLook(*b, true);
  panel->SetIsOpen(false);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(panel);
  Seconds(0.2);
  ExpectLook(*b, false);

  struct Step {
    const char* what;
    void (*raise)();
    float scale;
  };
  // The race mode starts and ends first here, the mirror of the shop button's steps, so the other
  // mode is the one that keeps the button away in the third row.
  const std::vector<Step> steps = {
      {"the race mode", [] { EventManager::OnPvpMode.Raise(true); }, 0.0f},
      {"the high-score mode too", [] { EventManager::OnHighScoreMode.Raise(true); }, 0.0f},
      {"out of the race, still high-score", [] { EventManager::OnPvpMode.Raise(false); }, 0.0f},
      {"out of both", [] { EventManager::OnHighScoreMode.Raise(false); }, PlanetFacilitiesPopupButton::kShownScale},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.raise();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(b->transform().localScale.x, s.scale);
  }
}

TEST_F(TwoStateButtonTest, SetActiveHidesAndShowsTheHolderAtItsRestPlace) {
  ShopPopupButton* b = Make<ShopPopupButton>();
  Report(true);
  Seconds(0.05);  // the move is half way
  // This is the button's own SetActive, which scales the holder to 0, not the game object's.
  // Called in the middle of the move, it must not leave the holder stranded: x still ends at -60 -
  // 80 = -140.
  b->SetActive(false);
  Seconds(0.2);
  EXPECT_FALSE(b->IsActive());
  EXPECT_FLOAT_EQ(holder->transform().localScale.x, 0.0f);
  // The open place is where the holder rests while its panel is open.
  EXPECT_FLOAT_EQ(holder->anchoredPosition.x, (kRest + kOffset).x);
  b->SetActive(true);
  Seconds(0.2);
  EXPECT_TRUE(b->IsActive());
  EXPECT_FLOAT_EQ(holder->transform().localScale.x, 1.0f);
}

TEST_F(TwoStateButtonTest, ADestroyedButtonLeavesNoHandlerBehind) {
  // The shop event's count is compared with its value before Make, so the check holds whatever
  // else already listens.
  const int before = EventManager::OnShopPanelVisualChanged.HandlerCount();
  ShopPopupButton* b = Make<ShopPopupButton>();
  EXPECT_EQ(EventManager::OnShopPanelVisualChanged.HandlerCount(), before + 1);
  // Hidden, it still hears its panel.
  b->gameObject()->SetActive(false);
  Report(true);
  EXPECT_TRUE(b->IsClicked());
  // The button is a child of the holder and goes with it; a tick runs before the counts are read.
  world.Destroy(holder->gameObject());
  world.Tick(0.0);
  EXPECT_EQ(EventManager::OnShopPanelVisualChanged.HandlerCount(), before);
  EXPECT_EQ(EventManager::OnPvpMode.HandlerCount(), 0);
  // The panel is not under the holder and outlives the button, so this raise would reach a
  // destroyed button if a handler had stayed behind.
  Report(false);
}

}  // namespace
