// Root screens: each canvas follows the game state after UIManager initialized it, named
// elements take values by name and kind, and a destroyed screen leaves no handler behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/ui/RootUIBase.h"
#include "core/ui/SubUISlider.h"
#include "core/ui/SubUIText.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::GameState;
using Quillmark::RootUIBase;
using Quillmark::SubUISlider;
using Quillmark::SubUIText;
using Quillmark::UIManager;
using Quillmark::Core::EventManager;

// Builds small screen trees and lets UIManager initialize them, then raises game states or sets
// element values and looks at the canvases and widgets. Order matters: screens, their states and
// their elements must be in place before UIManager is added to the root, because it walks the
// children at that point. From then on each screen listens to the shared state event and switches
// its own canvas. The handler count of that event shows whether screens subscribe once and leave
// nothing behind.
class RootUITest : public UiFixture {
 protected:
  RootUIBase* Screen(engine::GameObject* root, const std::string& name, GameState state, bool active = true) {
    engine::GameObject* go = world.CreateObject(name, &root->transform());
    // Activity is set before the components are added, so a screen made inactive is never woken.
    go->SetActive(active);
    go->AddComponent<engine::Canvas>();
    auto* screen = go->AddComponent<RootUIBase>();
    screen->gameState = state;
    return screen;
  }
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = world.CreateObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
  }
};

TEST_F(RootUITest, EachStateShowsExactlyTheScreenOfThatState) {
  engine::GameObject* root = world.CreateObject("UIRoot");
  std::vector<RootUIBase*> screens = {
      Screen(root, "Pregame", GameState::Pregame), Screen(root, "Ingame", GameState::Ingame),
      Screen(root, "Success", GameState::Success), Screen(root, "Fail", GameState::Fail)};
  root->AddComponent<UIManager>(root);
  // No frame has run yet, so initialization must happen while UIManager is being added.
  for (RootUIBase* s : screens) ASSERT_TRUE(s->initialized());

  struct Case {
    GameState state;
    std::vector<bool> shown;  // Pregame, Ingame, Success, Fail
  };
  // The rows run on the same screens without a reset. The last one returns to Ingame, which shows
  // that a canvas once hidden can come back.
  const std::vector<Case> cases = {
      {GameState::Ingame, {false, true, false, false}},
      {GameState::Success, {false, false, true, false}},
      {GameState::Fail, {false, false, false, true}},
      {GameState::Ingame, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    EventManager::OnGameStateChanged.Raise(c.state);
    for (size_t i = 0; i < screens.size(); ++i)
      EXPECT_EQ(screens[i]->canvas()->enabled(), c.shown[i])
          << Quillmark::GameStateName(c.state) << " for " << screens[i]->gameObject()->name();
  }
}

TEST_F(RootUITest, UIManagerInitializesScreensInChildOrderAndSkipsOtherChildren) {
  engine::GameObject* root = world.CreateObject("UIRoot");
  RootUIBase* first = Screen(root, "First", GameState::Ingame);
  world.CreateObject("NotAScreen", &root->transform());
  RootUIBase* second = Screen(root, "Second", GameState::Success);
  // The capture has to exist before UIManager is added, since the message about the skipped child
  // is logged during that step.
  engine::LogCapture log;
  root->AddComponent<UIManager>(root);

  EXPECT_TRUE(first->initialized());
  EXPECT_TRUE(second->initialized());
  EXPECT_TRUE(log.Contains("NotAScreen"));
  // Handlers run in subscription order, which is the screens' child order.
  EXPECT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 2);
  // A second subscription would make the screen handle each state change twice.
  first->Initialize();
  EXPECT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 2) << "a second Initialize subscribes nothing";
}

TEST_F(RootUITest, SetSubValueReachesOnlyAnElementOfThatNameAndKind) {
  engine::GameObject* root = world.CreateObject("UIRoot");
  RootUIBase* screen = Screen(root, "Ingame", GameState::Ingame);
  engine::GameObject* textObject = Child(screen->gameObject(), "ScoreText");
  auto* label = textObject->AddComponent<engine::Label>();
  textObject->AddComponent<SubUIText>();
  engine::GameObject* sliderObject = Child(screen->gameObject(), "FuelBar");
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  sliderObject->AddComponent<SubUISlider>();
  // DeepText is a real text element but sits two levels down, and Panel carries no element
  // component, so neither adds to the count of two.
  engine::GameObject* deep = Child(Child(screen->gameObject(), "Panel"), "DeepText");
  auto* deepLabel = deep->AddComponent<engine::Label>();
  deep->AddComponent<SubUIText>();
  root->AddComponent<UIManager>(root);
  ASSERT_EQ(screen->elementCount(), 2u) << "only direct children are elements";

  // The template arguments give the value type and the widget kind, and both the name and the kind
  // must fit for the value to arrive.
  screen->SetSubValue<std::string, engine::Label>("ScoreText", "1200m");
  screen->SetSubValue<float, engine::Slider>("FuelBar", 0.25f);
  EXPECT_EQ(label->text, "1200m");
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);

  // A wrong kind, an unknown name or a grandchild: nothing happens.
  screen->SetSubValue<float, engine::Slider>("ScoreText", 0.9f);
  screen->SetSubValue<std::string, engine::Label>("FuelBar", "oops");
  screen->SetSubValue<std::string, engine::Label>("NoSuchElement", "oops");
  screen->SetSubValue<std::string, engine::Label>("DeepText", "oops");
  EXPECT_EQ(label->text, "1200m");
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(deepLabel->text, "");
}

TEST_F(RootUITest, AScreenUnderTheScenesCanvasGetsACanvasOfItsOwnAsItsSwitch) {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* root = Child(canvas, "UIRoot");
  // The screen gets no canvas here, unlike those made by Screen, while an ancestor already has
  // one.
  engine::GameObject* go = Child(root, "Success");
  auto* screen = go->AddComponent<RootUIBase>();
  screen->gameState = GameState::Success;
  root->AddComponent<UIManager>(root);
  ASSERT_NE(screen->canvas(), nullptr);
  // The canvas must be on the screen's own object. Switching the ancestor's canvas would affect
  // everything beneath it, not just this screen.
  EXPECT_EQ(go->GetComponent<engine::Canvas>(), screen->canvas());
  // No screen here belongs to Ingame. It is raised only to turn the Success screen off, so that
  // turning it on again can be seen.
  EventManager::OnGameStateChanged.Raise(GameState::Ingame);
  EXPECT_FALSE(screen->canvas()->enabled());
  EventManager::OnGameStateChanged.Raise(GameState::Success);
  EXPECT_TRUE(screen->canvas()->enabled());
}

TEST_F(RootUITest, ADestroyedScreenRemovesItsStateHandler) {
  engine::GameObject* root = world.CreateObject("UIRoot");
  Screen(root, "Ingame", GameState::Ingame);
  Screen(root, "Success", GameState::Success, false);  // never woken, so never gets OnDestroy
  root->AddComponent<UIManager>(root);
  // Both screens are subscribed, the inactive one included, which gives the zero after the
  // destruction its meaning.
  ASSERT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 2);

  // The inactive screen gets no OnDestroy, so removing its handler cannot depend on that call.
  world.Destroy(root);
  Frames(1);
  EXPECT_EQ(EventManager::OnGameStateChanged.HandlerCount(), 0);
  // A handler left behind would run here on a screen that no longer exists.
  EventManager::OnGameStateChanged.Raise(GameState::Success);  // reaches no dead screen
}

}  // namespace
