/*
 * Checks where layout components place their elements and how scroll views and sliders answer the
 * pointer. Most tests are tables: each case gets a fresh UiWorld, so no scroll offset, slider
 * value or press carries over to the next. Frames drive everything, since a frame both feeds in
 * the pointer and updates the layout, and rectangles are read only after one has run. Coordinates
 * here have their origin at the bottom left with y pointing up, unlike the draw list. On the
 * default 1080x1920 screen one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/UiTestKit.h"

using engine::LayoutAlign;
using engine::RectTransform;
using engine::VerticalLayoutGroup;
using uitest::Placement;
using uitest::UiWorld;

namespace {

// Compares within a hundredth of a unit, because some expected edges come from divisions such as
// 920 / 3 and are not exact in floating point.
void ExpectRect(const engine::UiRect& got, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(got.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(got.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(got.max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(got.max.y, max.y, 0.01f) << what;
}

// Both anchors sit at the parent's centre, so size is the element's real size and does not depend
// on the parent. With the default pivot the element is centred; another pivot shifts it, for
// example (1, 0) puts its bottom-right corner on the centre.
Placement Sized(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, pivot, size, {0, 0}}; }

}  // namespace

TEST(UiLayout, VerticalGroupStacksActiveChildren) {
  // A 600x1000 group in the middle of the canvas: (240,460)-(840,1460). Padding 10/20/30/40
  // (left/right/top/bottom), spacing 5, children 100x100, 200x50 and 300x150.
  const std::pair<glm::vec2, glm::vec2> kSkip{glm::vec2(-1), glm::vec2(-1)};  // an inactive child
  struct Case {
    const char* name;
    std::function<void(VerticalLayoutGroup&, std::vector<engine::GameObject*>&)> setup;
    std::vector<std::pair<glm::vec2, glm::vec2>> expected;  // rects of the three children
  };
  // Padding leaves an inner area of x 250 to 820 and y 500 to 1430. The children and two gaps are
  // 100 + 50 + 150 + 10 = 310 high, so centred around y 965 the stack starts at 1120, and aligned
  // to the bottom it starts at 810. Controlled width gives every child 570. Controlled height
  // shares out 930 - 10 = 920, a third each. When the group fits its children it shrinks around
  // its own centre at y 960 to 770-1150, so the first child's top is at 1120.
  const std::vector<Case> cases = {
      {"upper left", [](VerticalLayoutGroup&, auto&) {},
       {{{250, 1330}, {350, 1430}}, {{250, 1275}, {450, 1325}}, {{250, 1120}, {550, 1270}}}},
      {"middle centre",
       [](VerticalLayoutGroup& g, auto&) { g.childAlignment = LayoutAlign::MiddleCenter; },
       {{{485, 1020}, {585, 1120}}, {{435, 965}, {635, 1015}}, {{385, 810}, {685, 960}}}},
      {"lower right",
       [](VerticalLayoutGroup& g, auto&) { g.childAlignment = LayoutAlign::LowerRight; },
       {{{720, 710}, {820, 810}}, {{620, 655}, {820, 705}}, {{520, 500}, {820, 650}}}},
      {"control width",
       [](VerticalLayoutGroup& g, auto&) { g.controlChildWidth = true; },
       {{{250, 1330}, {820, 1430}}, {{250, 1275}, {820, 1325}}, {{250, 1120}, {820, 1270}}}},
      {"control height",
       [](VerticalLayoutGroup& g, auto&) { g.controlChildHeight = true; },
       {{{250, 1430 - 920.0f / 3}, {350, 1430}},
        {{250, 1430 - 2 * 920.0f / 3 - 5}, {450, 1430 - 920.0f / 3 - 5}},
        {{250, 500}, {550, 500 + 920.0f / 3}}}},
      {"inactive child leaves no gap",
       [](VerticalLayoutGroup&, auto& kids) { kids[1]->SetActive(false); },
       {{{250, 1330}, {350, 1430}}, kSkip, {{250, 1175}, {550, 1325}}}},
      {"fit height to children",
       [](VerticalLayoutGroup& g, auto&) { g.fitHeightToChildren = true; },  // 30+100+50+150+10+40 = 380 high
       {{{250, 1020}, {350, 1120}}, {{250, 965}, {450, 1015}}, {{250, 810}, {550, 960}}}},
  };
  for (const Case& c : cases) {
    UiWorld u;
    auto* group = u.Element("group", u.MakeCanvas("canvas"), Sized({600, 1000}));
    auto* layout = group->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    // The last child's anchors span the group, so its size is relative to it: 300 - 600 comes out
    // 300 wide and 150 - 1000 comes out 150 high. The group has to place it like the fixed-size
    // ones.
    std::vector<engine::GameObject*> kids = {
        u.Element("a", group, Sized({100, 100})),
        u.Element("b", group, Sized({200, 50}, {1, 0})),  // any pivot: the group allows for it
        u.Element("c", group, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {300 - 600, 150 - 1000}, {0, 0}}),  // stretched to start with
    };
    c.setup(*layout, kids);
    u.Frame({0, 0}, false);
    for (size_t i = 0; i < kids.size(); ++i)
      if (c.expected[i] != kSkip)
        ExpectRect(u.RectOf(kids[i]), c.expected[i].first, c.expected[i].second, std::string(c.name) + " child " + std::to_string(i));
  }
}

// The scroll range is content height minus viewport height: 2000 - 600 = 1400. The offset grows as
// the content moves up, while the normalized position runs the other way, from 1 at the top to 0
// at the bottom; an offset of 300 gives 1 - 300 / 1400, about 0.786. Content shorter than the
// viewport has no range, so it stays at offset 0 and reports 1.
TEST(UiLayout, ScrollViewDragsWithTheFingerAndClamps) {
  // A 600x600 viewport (240,660)-(840,1260) over top-aligned content.
  struct Case {
    const char* name;
    float contentHeight;
    std::function<void(engine::ScrollRect&, RectTransform&)> before;
    float dragY;
    float expectedOffset;  // content anchoredPosition.y: how far it is scrolled up
    float expectedNormalized;
  };
  const auto none = [](engine::ScrollRect&, RectTransform&) {};
  const std::vector<Case> cases = {
      {"drag up", 2000, none, 300, 300, 1.0f - 300.0f / 1400.0f},
      {"drag past the bottom", 2000, none, 5000, 1400, 0.0f},
      {"drag down at the top", 2000, none, -200, 0, 1.0f},
      {"short content stays top-aligned", 400, none, 200, 0, 1.0f},
      {"set out of range is pulled back", 2000, [](auto&, RectTransform& c) { c.anchoredPosition.y = -500; }, 0, 0, 1.0f},
      {"normalized position", 2000, [](engine::ScrollRect& s, RectTransform&) { s.SetVerticalNormalizedPosition(0.5f); },
       0, 700, 0.5f},
  };
  for (const Case& c : cases) {
    UiWorld u;
    auto* view = u.ImageAt("view", u.MakeCanvas("canvas"), Sized({600, 600}))->gameObject();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Anchored and pivoted at the viewport's top edge, so anchoredPosition.y is 0 when scrolled to
    // the top and equals the scroll offset otherwise.
    auto* content = u.Element("content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, c.contentHeight}, {0, 0}});
    auto* contentRect = content->GetComponent<RectTransform>();
    scroll->content = contentRect;
    const glm::vec2 centre{540, 960};
    // Lays out the view with the pointer up before the case changes anything, so the next frame
    // counts as a new press.
    u.Frame(centre, false);
    c.before(*scroll, *contentRect);
    u.Frame(centre, true);
    // The whole move happens in one frame and may end far outside the viewport, as with 5000; the
    // drag must still hold and clamp.
    u.Frame(centre + glm::vec2(0, c.dragY), true);
    u.Frame(centre + glm::vec2(0, c.dragY), false);
    EXPECT_NEAR(contentRect->anchoredPosition.y, c.expectedOffset, 0.01f) << c.name;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expectedNormalized, 1e-4f) << c.name;
  }
}

// On the track the value is (x - 40) / 1000 of the range, so a press at 290 gives 0.25, or 2.5 on
// a range of 0 to 10. Pressing the handle keeps the grab offset instead: at 0.5 its centre is at
// 540, so a press at 555 is 15 to the right, and dragging to 655 puts the centre at 640, which is
// 0.6.
TEST(UiLayout, SliderFollowsPressAndDrag) {
  // A 1000x40 slider (40,940)-(1040,980) with a 40x40 handle and a fill.
  struct Case {
    const char* name;
    float minValue, maxValue, start;
    bool interactable;
    std::vector<float> pointerX;  // press at the first, drag through the rest, release
    float expected;
  };
  const std::vector<Case> cases = {
      {"press on the track jumps", 0, 1, 0, true, {290}, 0.25f},
      {"drag", 0, 1, 0, true, {290, 600, 790}, 0.75f},
      {"drag past the end clamps", 0, 1, 0, true, {290, 2000}, 1.0f},
      {"grab the handle off centre", 0, 1, 0.5f, true, {555, 655}, 0.6f},
      {"custom range", 0, 10, 0, true, {290}, 2.5f},
      {"not interactable", 0, 1, 0.5f, false, {290, 790}, 0.5f},
  };
  for (const Case& c : cases) {
    UiWorld u;
    auto* sliderObject = u.ImageAt("slider", u.MakeCanvas("canvas"), Sized({1000, 40}))->gameObject();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    auto* fill = u.Element("fill", sliderObject, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* handle = u.ImageAt("handle", sliderObject, Sized({40, 40}))->gameObject();
    slider->fill = fill->GetComponent<RectTransform>();
    slider->handle = handle->GetComponent<RectTransform>();
    slider->minValue = c.minValue;
    slider->maxValue = c.maxValue;
    slider->SetValueWithoutNotify(c.start);
    slider->interactable = c.interactable;
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });

    // Puts the handle at its start value before the press, which decides between grabbing the
    // handle and jumping to a point on the track.
    u.Frame({0, 0}, false);
    for (float x : c.pointerX) u.Frame({x, 960}, true);
    u.Frame({c.pointerX.back(), 960}, false);
    EXPECT_NEAR(slider->value(), c.expected, 1e-4f) << c.name;
    const float n = slider->normalizedValue();
    // The handle's centre and the fill's right edge both mark the value, so at 1 half of the
    // handle hangs over the end of the track.
    EXPECT_NEAR(u.RectOf(handle).center().x, 40 + 1000 * n, 0.01f) << c.name;
    EXPECT_NEAR(u.RectOf(fill).max.x, 40 + 1000 * n, 0.01f) << c.name;
    // Listeners must hear the final value when it changed, and nothing at all when the slider
    // ignores the pointer. The number of calls during a drag is left open.
    if (c.expected != c.start) {
      ASSERT_FALSE(changes.empty()) << c.name;
      EXPECT_NEAR(changes.back(), c.expected, 1e-4f) << c.name;
    } else {
      EXPECT_TRUE(changes.empty()) << c.name;
    }
  }
}

// Platform insets are in screen pixels, while the component's own inset is in canvas units and
// scales with the canvas. At half scale 20 and 40 units become 10 and 20 pixels, so the width runs
// from 10 to 520; the platform's 60 at the top is taken as it is, giving 900.
TEST(UiLayout, SafeAreaFillsTheParentMinusInsets) {
  struct Case {
    const char* name;
    glm::vec4 platformPx;  // left, bottom, right, top
    glm::vec4 ownInset;    // reference units
    glm::vec2 min, max;
  };
  const std::vector<Case> cases = {
      {"no safe area: the full screen", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {540, 960}},
      {"notch and home bar", {0, 30, 0, 60}, {0, 0, 0, 0}, {0, 30}, {540, 900}},
      {"plus an extra margin", {0, 30, 0, 60}, {20, 0, 40, 0}, {10, 30}, {520, 900}},
  };
  for (const Case& c : cases) {
    UiWorld u({540, 960});
    u.ui.safeAreaInsets = c.platformPx;
    // The default placement does not fill the parent, so the expected rectangle has to come from
    // the SafeArea component.
    auto* area = u.Element("safe", u.MakeCanvas("canvas"), {});
    area->AddComponent<engine::SafeArea>()->inset = c.ownInset;
    // Pinned to the area's top-right corner, so it shows whether children are laid out against the
    // inset rectangle rather than the full screen.
    auto* corner = u.Element("corner", area, {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {0, 0}});
    u.Frame({0, 0}, false);
    ExpectRect(u.RectOf(area), c.min, c.max, c.name);
    EXPECT_EQ(u.RectOf(corner).max, c.max) << c.name << ": children follow";
  }
}

// The threshold follows the display's density, so a drag needs a similar physical distance on a
// dense screen: at 480 dpi, 30 pixels are a sixteenth of an inch.
TEST(UiLayout, DpiSetsTheDragThreshold) {
  UiWorld u;
  EXPECT_FLOAT_EQ(u.ui.DragThresholdPixels(), 10.0f);
  u.ui.dpi = 480;
  EXPECT_FLOAT_EQ(u.ui.DragThresholdPixels(), 30.0f);
  u.ui.dpi = -1;  // a broken display report falls back to the default
  EXPECT_FLOAT_EQ(u.ui.DragThresholdPixels(), 10.0f);
}
