/*
 * Builds small UI scenes in a UiWorld, runs a frame and compares the resulting draw list item by
 * item. Items are expected back to front, in pixels measured from the top left, although the
 * elements are laid out with y pointing up. Canvas scale, group alpha, button tint and viewport
 * clipping are already worked into the items, while the components keep their own values. The list
 * is a snapshot: after a component or scene changes, another frame or RefreshDrawList has to run
 * before the list shows it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/UiTestKit.h"

using engine::UIDrawItem;
using uitest::Placement;
using uitest::UiWorld;

namespace {

// Centred on its parent, so on a 1080x1920 screen it covers (340,760)-(740,1160): a pointer at
// (540,960) hits it, one at (0,0) does not.
const Placement kBig{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}};

// Runs one frame with the pointer released in the corner, away from the elements, so that no press
// or hover affects the result. The list belongs to u, so the returned reference must not outlive
// it.
const engine::UIDrawList& Draw(UiWorld& u) {
  u.Frame({0, 0}, false);
  return u.ui.drawList();
}

}  // namespace

// The canvas with the higher order is created first, so a list that merely followed creation order
// would fail here. A child comes after its parent, which puts the caption between the two images.
TEST(UiDrawList, BackToFrontInTopLeftPixels) {
  UiWorld u({540, 960});
  auto* top = u.MakeCanvas("top", 1);
  auto* bottom = u.MakeCanvas("bottom", 0);
  u.ImageAt("over", top, {})->color = {1, 0, 0, 1};
  auto* under = u.ImageAt("under", bottom, {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 40}});
  auto* caption = u.Element("caption", under->gameObject(), uitest::Stretched())->AddComponent<engine::Label>();
  caption->text = "Go";

  const auto& items = Draw(u).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, UIDrawItem::Kind::Quad);
  // Bottom-left element, 200x100 units at half scale, 20,40 from the corner: y flips to top-left.
  EXPECT_EQ(items[0].quad.min, glm::vec2(10, 960 - 20 - 50));
  EXPECT_EQ(items[0].quad.max, glm::vec2(110, 960 - 20));
  EXPECT_EQ(items[1].kind, UIDrawItem::Kind::Text);
  // The caption is stretched over its parent, so both share a top-left corner.
  EXPECT_EQ(items[1].text.min, items[0].quad.min);
  EXPECT_FLOAT_EQ(items[1].text.runs.at(0).sizePx, caption->fontSize * 0.5f);
  EXPECT_EQ(items[2].quad.color, glm::vec4(1, 0, 0, 1));
}

// Alphas multiply along the parent chain: content of the inner group gets 0.5 * 0.5 = 0.25, and
// the outer image, with a colour alpha of 0.8, gets 0.8 * 0.5 = 0.4. Text carries the product in
// its own alpha field, while a quad has it in its colour.
TEST(UiDrawList, CanvasGroupAlphaMultipliesDownTheTree) {
  UiWorld u;
  auto* canvas = u.MakeCanvas("canvas");
  auto* outer = u.Element("outer", canvas, uitest::Stretched());
  outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* inner = u.Element("inner", outer, uitest::Stretched());
  inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  u.ImageAt("outerImage", outer, kBig)->color = {1, 1, 1, 0.8f};
  u.ImageAt("innerImage", inner, kBig);
  u.Element("innerText", inner, kBig)->AddComponent<engine::Label>()->text = "x";
  auto* hidden = u.Element("hidden", canvas, uitest::Stretched());
  hidden->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  u.ImageAt("invisible", hidden, kBig);

  const auto& items = Draw(u).items;
  ASSERT_EQ(items.size(), 3u) << "a fully faded group is left out";
  // The inner group was created first, so it sits below the outer image.
  EXPECT_FLOAT_EQ(items[0].quad.color.a, 0.25f);
  EXPECT_FLOAT_EQ(items[1].text.alpha, 0.25f);
  EXPECT_FLOAT_EQ(items[2].quad.color.a, 0.4f);
}

TEST(UiDrawList, ImageLooksArePassedThrough) {
  struct Case {
    engine::FillMethod method;
    float amount, expectedAmount;
    int origin;
    std::string sprite;
  };
  // Amounts outside 0 to 1 are clamped on the way into the list: 1.7 becomes 1 and -0.2 becomes 0.
  // The other looks must arrive unchanged.
  const std::vector<Case> cases = {
      {engine::FillMethod::None, 1.0f, 1.0f, 0, ""},
      {engine::FillMethod::Horizontal, 0.3f, 0.3f, 1, "rounded"},
      {engine::FillMethod::Vertical, 1.7f, 1.0f, 0, "arrow"},
      {engine::FillMethod::Radial360, -0.2f, 0.0f, 1, "circle"},
  };
  for (const Case& c : cases) {
    UiWorld u({540, 960});
    auto* img = u.ImageAt("img", u.MakeCanvas("canvas"), kBig);
    img->fillMethod = c.method;
    img->fillAmount = c.amount;
    img->fillOrigin = c.origin;
    img->sprite = c.sprite;
    img->cornerRadius = 24;
    const auto& items = Draw(u).items;
    ASSERT_EQ(items.size(), 1u);
    const engine::UIQuad& q = items[0].quad;
    EXPECT_EQ(q.fillMethod, c.method);
    EXPECT_FLOAT_EQ(q.fillAmount, c.expectedAmount);
    EXPECT_EQ(q.fillOrigin, c.origin);
    EXPECT_EQ(q.sprite, c.sprite);
    EXPECT_FLOAT_EQ(q.cornerRadius, 12.0f) << "scaled with the canvas";
  }
}

// The viewport spans x 100 to 500 and y 200 to 500 from the bottom. Flipped on a 1920 high screen
// that gives a clip of (100, 1420, 500, 1720), stored as left, top, right, bottom.
TEST(UiDrawList, ScrollViewClipsItsContent) {
  UiWorld u;
  auto* canvas = u.MakeCanvas("canvas");
  u.ImageAt("outside", canvas, kBig);
  auto* view = u.ImageAt("view", canvas, {{0, 0}, {0, 0}, {0, 0}, {400, 300}, {100, 200}})->gameObject();
  view->AddComponent<engine::ScrollRect>();
  u.Element("row", view, kBig)->AddComponent<engine::Label>()->text = "row";

  const auto& items = Draw(u).items;
  ASSERT_EQ(items.size(), 3u);
  // A default quad supplies the value that means unclipped, so the test does not depend on how it
  // is encoded.
  const glm::vec4 none = engine::UIQuad{}.clip;
  EXPECT_EQ(items[0].quad.clip, none);
  EXPECT_EQ(items[1].quad.clip, none) << "the viewport itself is not clipped";
  EXPECT_EQ(items[2].text.clip, glm::vec4(100, 1920 - 500, 500, 1920 - 200));
}

// The tint is multiplied with the image's colour, channel by channel, when the list is built. A
// red of 0.5 tells this apart from a tint that simply replaces the colour.
TEST(UiDrawList, ButtonTintsItsImage) {
  UiWorld u;
  auto* button = u.ButtonAt("b", u.MakeCanvas("canvas"), kBig);
  button->GetComponent<engine::Image>()->color = {0.5f, 1, 1, 1};
  const glm::vec2 centre{540, 960};

  u.Frame(centre, false);
  EXPECT_EQ(u.ui.drawList().items.at(0).quad.color, glm::vec4(0.5f, 1, 1, 1));
  u.Frame(centre, true);
  EXPECT_EQ(u.ui.drawList().items.at(0).quad.color, button->pressedColor * glm::vec4(0.5f, 1, 1, 1));
  // Releases the button first, so that the next check sees the disabled tint without a press still
  // in progress.
  u.Frame(centre, false);
  button->interactable = false;
  u.Frame(centre, false);
  EXPECT_EQ(u.ui.drawList().items.at(0).quad.color, button->disabledColor * glm::vec4(0.5f, 1, 1, 1));
  EXPECT_EQ(button->GetComponent<engine::Image>()->color, glm::vec4(0.5f, 1, 1, 1)) << "its own colour is kept";
}

// Fault: the window drew the 3D pass after the frame's destroys and scene load but the UI list
// from before them, so one picture could show a world and a UI that disagree. The list the
// window draws is refreshed from the same moment as the 3D pass.
TEST(UiDrawList, TheWindowDrawsThe3DPassAndTheUiListFromTheSameMoment) {
  UiWorld u;
  auto screen = [](engine::World& w, const char* name, glm::vec4 colour) {
    auto* canvas = w.CreateObject(std::string(name) + "Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* img = w.CreateObject(name, &canvas->transform());
    img->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    img->AddComponent<engine::Image>()->color = colour;
  };
  // Scene 0 is a red level screen and scene 1 a blue one, so the colour of the single quad tells
  // which scene a list was built from.
  u.world.SetBuildList({[&](engine::World& w) {
                          screen(w, "LevelScreen", {1, 0, 0, 1});
                        },
                        [&](engine::World& w) {
                          screen(w, "NextScreen", {0, 0, 1, 1});
                        }});
  u.world.LoadScene(1);
  // Asks for the level in LateUpdate, as a button's handler would: it is built at the frame's end.
  class Loader : public engine::Component {
   public:
    // The flag limits the request to one frame; the keeper survives the scene change, so a later
    // tick would otherwise load the level again.
    void LateUpdate() override {
      if (!asked) world().LoadScene(0);
      asked = true;
    }
    bool asked = false;
  };
  auto* keeper = u.world.CreateObject("keeper");
  u.world.DontDestroyOnLoad(keeper);
  keeper->AddComponent<Loader>();
  u.world.Tick(1.0 / 30.0);
  ASSERT_NE(u.world.Find("LevelScreen"), nullptr);
  // The Render phase saw the scene that went away; the window's list shows the one that came.
  ASSERT_EQ(u.ui.drawList().items.size(), 1u);
  EXPECT_EQ(u.ui.drawList().items[0].quad.color, glm::vec4(0, 0, 1, 1));
  // Rebuilds the list without another tick, so the quad turns from blue to red although no further
  // frame has run.
  const engine::UIDrawList& now = u.ui.RefreshDrawList();
  ASSERT_EQ(now.items.size(), 1u);
  EXPECT_EQ(now.items[0].quad.color, glm::vec4(1, 0, 0, 1));
}
