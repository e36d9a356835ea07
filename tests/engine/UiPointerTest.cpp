/*
 * Feeds scripted pointer frames to a small UI world and checks which object is hit, which presses
 * stay away from world input, and when button events fire. The tests build canvases and buttons
 * with UiWorld, attach handlers or a component that polls world input, then call Frame or Tap,
 * where a frame is one pointer state followed by one world tick. The hit test table skips the
 * ticks and asks the UI system directly. Handlers have to be attached before the press they should
 * see, and a press is a change between frames, so the order of the frames is part of each
 * scenario.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Looks.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/UiTestKit.h"

using uitest::Placement;
using uitest::UiWorld;

namespace {

// Stands in for world input (the rocket launch, the desk): counts presses the UI let through.
class WorldPressProbe : public engine::Component {
 public:
  int presses = 0;
  // Polled once per tick, so a press that is held over several frames must still add just one.
  void Update() override { presses += world().input.WorldPointerDown() ? 1 : 0; }
};

// Centred 400x400 units. In the default window it covers x 340 to 740 and y 760 to 1160, so it
// contains kCentre but neither {0, 0} nor {10, 10}, which the tests use as points off the button.
const Placement kBig{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}};
// Middle of the default 1080x1920 window; a test that passes another window size needs its own
// point.
const glm::vec2 kCentre{540, 960};

}  // namespace

// Each case overlaps candidates at kCentre and names the one that must win. No tick runs between
// building and asking, so the hit test has to work from the current hierarchy, not from state left
// by a previous frame.
TEST(UiPointer, HitTestTakesTheTopmostTarget) {
  struct Case {
    const char* name;
    std::function<void(UiWorld&)> build;
    const char* expected;  // nullptr: nothing hit
  };
  const std::vector<Case> cases = {
      {"higher sort order wins over later creation",
       [](UiWorld& u) {
         // Created first on purpose: if creation order decided, "low" would win.
         u.ImageAt("high", u.MakeCanvas("a", 5), kBig);
         u.ImageAt("low", u.MakeCanvas("b", 0), kBig);
       },
       "high"},
      {"later sibling wins",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         u.ImageAt("first", c, kBig);
         u.ImageAt("second", c, kBig);
       },
       "second"},
      {"sibling order can be changed",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         auto* first = u.ImageAt("first", c, kBig);
         u.ImageAt("second", c, kBig);
         // Undoes the creation order, which would otherwise put "second" on top.
         first->transform().SetAsLastSibling();
       },
       "first"},
      {"a child is above its parent and its parent's earlier siblings",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         auto* parent = u.ImageAt("parent", c, kBig)->gameObject();
         // The default placement is 100x100 in the middle of the parent, so the child covers 490
         // to 590 by 910 to 1010 and overlaps its parent at kCentre.
         u.ImageAt("child", parent, {});
         u.ImageAt("later uncle", c, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}});
       },
       "child"},
      {"inactive objects are skipped",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         u.ImageAt("under", c, kBig);
         // As the later sibling this one would win if it were active.
         u.ImageAt("hidden", c, kBig)->gameObject()->SetActive(false);
       },
       "under"},
      {"a disabled canvas takes nothing",
       [](UiWorld& u) {
         u.ImageAt("under", u.MakeCanvas("a", 0), kBig);
         auto* top = u.MakeCanvas("b", 1);
         u.ImageAt("over", top, kBig);
         // Disables the component and leaves the object active, so the result depends on the
         // canvas state and not on inactive objects being skipped.
         top->GetComponent<engine::Canvas>()->SetEnabled(false);
       },
       "under"},
      {"blocksRaycasts=false lets the pointer through the whole group",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         u.ImageAt("under", c, kBig);
         auto* group = u.Element("group", c, uitest::Stretched());
         // The flag sits on the group, not on the image below it, so the hit test must take the
         // ancestors of a candidate into account.
         group->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         u.ImageAt("over", group, kBig);
       },
       "under"},
      {"non-raycast images and labels are skipped",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         u.ImageAt("under", c, kBig);
         u.ImageAt("decal", c, kBig)->raycastTarget = false;
         u.Element("text", c, kBig)->AddComponent<engine::Label>()->text = "hi";
       },
       "under"},
      {"clipped-away parts of scroll content are not hit",
       [](UiWorld& u) {
         auto* c = u.MakeCanvas("c");
         u.ImageAt("under", c, kBig);
         // The view is centred 300 above the middle and 100 high, so it shows y 1210 to 1310. The
         // row inside is 1000 high and spans 760 to 1760, which includes kCentre at 960, yet that
         // part lies outside the view.
         auto* view = u.Element("view", c, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100}, {0, 300}});
         view->AddComponent<engine::ScrollRect>();
         u.ImageAt("row", view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 1000}, {0, 0}});
       },
       "under"},
      {"empty space hits nothing",
       [](UiWorld& u) {
         u.ImageAt("corner", u.MakeCanvas("c"), {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    UiWorld u;
    c.build(u);
    // Null when nothing is hit; the comparison below turns both null sides into the same text, so
    // a failure prints names rather than pointers.
    engine::GameObject* hit = u.ui.Raycast(kCentre);
    EXPECT_EQ(hit ? hit->name() : std::string("(nothing)"), c.expected ? c.expected : "(nothing)") << c.name;
  }
}

// Decision: anything that takes pointer events owns a press on it even when it is not
// interactable, so a greyed-out button swallows the tap instead of launching the rocket behind it.
// A plain image only shields UI beneath it; the press still reaches the world.
TEST(UiPointer, PressOnInteractiveUiNeverReachesWorldInput) {
  struct Case {
    const char* name;
    std::function<void(UiWorld&, engine::GameObject* canvas)> build;
    // False as soon as a raycast target lies under the press, even a plain image or one whose
    // button is disabled. True needs the target gone, switched off or let through by its group.
    bool reachesWorld;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"interactable button", [](UiWorld& u, engine::GameObject* c) { u.ButtonAt("b", c, kBig); }, false, 1},
      {"non-interactable button",
       [](UiWorld& u, engine::GameObject* c) { u.ButtonAt("b", c, kBig)->interactable = false; }, false, 0},
      {"button under a non-interactable group",
       [](UiWorld& u, engine::GameObject* c) {
         auto* g = u.Element("g", c, uitest::Stretched());
         // Set on the parent, so the button's own interactable flag stays true and the block has
         // to come from the group.
         g->AddComponent<engine::CanvasGroup>()->interactable = false;
         u.ButtonAt("b", g, kBig);
       },
       false, 0},
      {"label child of a button",
       [](UiWorld& u, engine::GameObject* c) {
         auto* b = u.ButtonAt("b", c, kBig)->gameObject();
         // The caption covers the middle of the button and is a raycast target itself, so it
         // receives the hit. The click must still arrive at the button that is its parent.
         u.Element("caption", b, {})->AddComponent<engine::Label>()->raycastTarget = true;
       },
       false, 1},
      {"button behind a group that does not block",
       [](UiWorld& u, engine::GameObject* c) {
         // The group sits on the canvas object itself and so governs the whole canvas.
         c->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         u.ButtonAt("b", c, kBig);
       },
       true, 0},
      {"disabled button component: its image still takes the press",
       [](UiWorld& u, engine::GameObject* c) { u.ButtonAt("b", c, kBig)->SetEnabled(false); }, false, 0},
      {"plain image", [](UiWorld& u, engine::GameObject* c) { u.ImageAt("panel", c, kBig); }, false, 0},
      {"image that is no raycast target",
       [](UiWorld& u, engine::GameObject* c) { u.ImageAt("panel", c, kBig)->raycastTarget = false; }, true, 0},
      {"empty screen", [](UiWorld&, engine::GameObject*) {}, true, 0},
  };
  for (const Case& c : cases) {
    UiWorld u;
    auto* probe = u.world.CreateObject("world")->AddComponent<WorldPressProbe>();
    c.build(u, u.MakeCanvas("canvas"));
    int clicks = 0;
    // Cases without a button leave the pointer null and expect zero clicks, so nothing needs
    // attaching there.
    if (auto* b = u.world.FindObjectOfType<engine::Button>(true)) b->onClick.Add([&] { ++clicks; });
    // Starts with the pointer up and away from the middle, so the first frame of the tap is a real
    // change from up to down.
    u.Frame({0, 0}, false);
    u.Tap(kCentre);
    // Tap runs two frames, down and up, and the probe must count one press for the pair.
    EXPECT_EQ(probe->presses, c.reachesWorld ? 1 : 0) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// Fault: a popup's plain dim image blocked the UI behind it, but the world (a ray from the camera)
// still got the press, so a tap on a popup would grab a module behind it.
TEST(UiPointer, UiOverTheWorldLetsPressesThrough) {
  // Picks what the camera's ray under a fresh press hits, as the desk picks modules.
  class Picker : public engine::Component {
   public:
    engine::Camera* camera = nullptr;
    std::string picked;
    void Update() override {
      // Skips frames without a fresh press that belongs to the world, so picked stays empty when
      // the UI keeps the press.
      if (!world().input.WorldPointerDown()) return;
      const auto ray = camera->ScreenPointToRay(world().input.mousePosition());
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(world(), ray.origin, ray.direction, 100.0f, engine::Physics::kAllLayers, hit))
        picked = hit.gameObject()->name();
    }
  };
  for (bool popupOpen : {false, true}) {
    SCOPED_TRACE(popupOpen ? "popup open" : "no popup");
    UiWorld u;
    auto* camObject = u.world.CreateObject("Main Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    auto* module = u.world.CreateObject("module");
    module->transform().localPosition = {0, 0, 10};  // straight ahead of the camera
    // A 4 unit cube centred 10 ahead fills z 8 to 12, well within the ray's reach of 100.
    module->AddComponent<engine::BoxCollider>()->size = glm::vec3(4.0f);
    auto* picker = u.world.CreateObject("desk")->AddComponent<Picker>();
    picker->camera = camera;
    auto* popup = u.MakeCanvas("PopupCanvas", 10);
    u.ImageAt("Dim", popup, uitest::Stretched())->color = {0, 0, 0, 0.6f};
    // Centred at (540, 1728), far above the tap, so the dim image alone lies over the tapped
    // point.
    u.ButtonAt("Close", popup, {{0.5f, 0.9f}, {0.5f, 0.9f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // Both runs build the same objects and differ in this flag alone, so the change in the pick
    // comes from the popup.
    popup->SetActive(popupOpen);
    u.Frame({0, 0}, false);
    u.Tap(kCentre);
    // Closed, the ray picks the module. Open, the dim image keeps the press and the picker never
    // casts.
    EXPECT_EQ(picker->picked, popupOpen ? "" : "module");
  }
}

TEST(UiPointer, CaptureLastsUntilReleaseAndAPressElsewhereReachesTheWorld) {
  UiWorld u;
  auto* probe = u.world.CreateObject("world")->AddComponent<WorldPressProbe>();
  u.ButtonAt("b", u.MakeCanvas("canvas"), kBig);
  u.Frame(kCentre, true);
  EXPECT_TRUE(u.world.input.pointerCapturedByUI);
  u.Frame({10, 10}, true);  // dragged off the button: still the UI's press
  // The pointer is over empty canvas now, but the capture made at the press decides, not the
  // current position.
  EXPECT_FALSE(u.world.input.WorldPointerHeld());
  u.Frame({10, 10}, false);
  // The release one frame earlier ended the capture, so this is a new press, judged by where it
  // starts.
  u.Tap({10, 10});
  // One, not two: the first press began on the button and never counted for the world.
  EXPECT_EQ(probe->presses, 1);
  EXPECT_FALSE(u.world.input.pointerCapturedByUI);
}

TEST(UiPointer, ClickNeedsDownAndUpOnTheSameButton) {
  struct Case {
    const char* name;
    std::vector<std::pair<glm::vec2, bool>> frames;  // pointer position, held
    int clicksA, clicksB;
  };
  // A covers x 200 to 400 and B x 680 to 880, both y 860 to 1060, so a and b are their centres and
  // off lies below both.
  const glm::vec2 a{300, 960}, b{780, 960}, off{540, 100};
  const std::vector<Case> cases = {
      {"tap", {{a, true}, {a, false}}, 1, 0},
      {"down on A, up on B", {{a, true}, {b, true}, {b, false}}, 0, 0},
      {"down outside, up on A", {{off, true}, {a, true}, {a, false}}, 0, 0},
      {"leave and come back", {{a, true}, {off, true}, {a, true}, {a, false}}, 1, 0},
      {"up outside", {{a, true}, {off, false}}, 0, 0},
      {"held only", {{b, true}, {b, true}}, 0, 0},
  };
  for (const Case& c : cases) {
    UiWorld u;
    auto* canvas = u.MakeCanvas("canvas");
    int clicksA = 0, clicksB = 0;
    u.ButtonAt("A", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {-240, 0}})->onClick.Add([&] {
      ++clicksA;
    });
    u.ButtonAt("B", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {240, 0}})->onClick.Add([&] {
      ++clicksB;
    });
    // Puts the pointer up and outside before the scenario, so a first entry with held set is a
    // fresh press.
    u.Frame(off, false);
    for (auto [pos, held] : c.frames) u.Frame(pos, held);
    EXPECT_EQ(clicksA, c.clicksA) << c.name;
    EXPECT_EQ(clicksB, c.clicksB) << c.name;
  }
}

TEST(UiPointer, ButtonEventsComeInOrder) {
  UiWorld u;
  auto* button = u.ButtonAt("b", u.MakeCanvas("canvas"), kBig);
  std::vector<std::string> log;
  button->onPointerEnter.Add([&] { log.push_back("enter"); });
  button->onPointerExit.Add([&] { log.push_back("exit"); });
  button->onPointerDown.Add([&] { log.push_back("down"); });
  button->onPointerUp.Add([&] { log.push_back("up"); });
  button->onClick.Add([&] { log.push_back("click"); });
  u.Frame({0, 0}, false);
  u.Frame(kCentre, false);
  u.Frame(kCentre, true);
  EXPECT_TRUE(button->isPressed());
  // Released while still over the button, which yields "up" and then "click" in the same frame.
  u.Frame(kCentre, false);
  u.Frame({0, 0}, false);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST(UiPointer, ClickHandlersMayChangeTheHandlerListWhileRunning) {
  UiWorld u;
  auto* button = u.ButtonAt("b", u.MakeCanvas("canvas"), kBig);
  std::vector<std::string> log;
  // Declared before the handlers because the first one captures both by reference; the ids are
  // filled in when Add returns, before any tap runs.
  engine::UiHandlerId second = 0, self = 0;
  self = button->onClick.Add([&] {
    log.push_back("once");
    // Removes the handler that is running, so "once" must appear for the first tap only.
    button->onClick.Remove(self);
    button->onClick.Remove(second);
    // Added in the middle of a dispatch, so it has to wait for the next tap and then runs last.
    button->onClick.Add([&] { log.push_back("added"); });
  });
  second = button->onClick.Add([&] { log.push_back("removed before it ran"); });
  // The exception must be logged and must not stop the handlers after it.
  button->onClick.Add([&] { throw std::runtime_error("a faulty handler"); });
  button->onClick.Add([&] { log.push_back("after the faulty one"); });
  // Has to exist before the taps to catch the message they log.
  engine::LogCapture logged;
  u.Tap(kCentre);
  u.Tap(kCentre);
  EXPECT_TRUE(logged.Contains("a faulty handler"));
  // The first tap gives "once" and "after the faulty one", the second "after the faulty one" and
  // "added".
  EXPECT_EQ(log, (std::vector<std::string>{"once", "after the faulty one", "after the faulty one", "added"}));
}

TEST(UiPointer, HandlerBoundToAnOwnerDiesWithIt) {
  UiWorld u;
  auto* button = u.ButtonAt("b", u.MakeCanvas("canvas"), kBig);
  auto* owner = u.world.CreateObject("listener");
  int calls = 0;
  // The second argument ties the handler's life to that object instead of the button's.
  button->onClick.Add([&] { ++calls; }, owner);
  u.Tap(kCentre);
  u.world.Destroy(owner);
  u.Tap(kCentre);
  EXPECT_EQ(calls, 1);
  // The entry itself is gone, not merely skipped.
  EXPECT_EQ(button->onClick.Count(), 0);
}

TEST(UiPointer, ScriptRunnerClicksAButtonByName) {
  UiWorld u({540, 960});
  auto* canvas = u.MakeCanvas("canvas");
  auto* hud = u.Element("hud", canvas, uitest::Stretched());
  int clicks = 0;
  u.ButtonAt("LaunchButton", hud, {{1, 0}, {1, 0}, {1, 0}, {200, 100}, {-20, 20}})->onClick.Add([&] { ++clicks; });
  u.Frame({0, 0}, false);

  engine::Button* found = engine::UiSystem::FindButton(u.world, "LaunchButton");
  ASSERT_NE(found, nullptr);
  const auto centre = engine::UiSystem::ScreenCenterOf(*found->gameObject());
  ASSERT_TRUE(centre.has_value());
  // The window is half the reference size, so 200x100 units become 100x50 pixels and the margin of
  // 20 becomes 10. From the right edge that gives 540 - 10 - 50 = 480, and from the bottom 10 + 25
  // = 35.
  EXPECT_EQ(*centre, glm::vec2(540 - 10 - 50, 10 + 25));
  u.Tap(*centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine::UiSystem::FindButton(u.world, "NoSuchButton"), nullptr);
}

TEST(UiPointer, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
  UiWorld u;
  auto* canvas = u.MakeCanvas("canvas");
  auto* view = u.ImageAt("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0}})->gameObject();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // Hangs from the view's top edge at y 1260 and is 2000 high in a 600 high view, which leaves
  // room to scroll.
  auto* content = u.Element("content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 2000}, {0, 0}});
  scroll->content = content->GetComponent<engine::RectTransform>();
  int clicks = 0;
  // Its top is 200 below the content's top, so it spans y 860 to 1060 and is visible inside the
  // view.
  u.ButtonAt("row", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 200}, {0, -200}})->onClick.Add([&] { ++clicks; });

  const glm::vec2 rowCentre = u.CenterOf("row");
  u.Frame(rowCentre, false);
  u.Frame(rowCentre, true);
  u.Frame(rowCentre + glm::vec2(0, 4), true);  // a wobble below the drag threshold moves nothing
  EXPECT_EQ(content->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0.0f);
  u.Frame(rowCentre + glm::vec2(0, 150), true);
  // The row has moved up by the same 150, so the pointer is still over it at release. What cancels
  // the click is the drag, not the position.
  u.Frame(rowCentre + glm::vec2(0, 150), false);
  EXPECT_EQ(clicks, 0);
  // The full 150 from the press point counts, including the 4 that moved nothing at first.
  EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->anchoredPosition.y, 150.0f);
}
