/*
 * Checks the arithmetic that turns anchors, pivot, size, scale and window size into pixel
 * rectangles, for single elements, nested ones and whole canvases. The tests set up a layout, read
 * back the rectangle at once and compare it with numbers worked out by hand. No tick runs in
 * between, so rectangles must reflect the current fields whenever they are asked for.
 */
#include <gtest/gtest.h>

#include "engine/render/Looks.h"
#include "tests/engine/UiTestKit.h"

using engine::UiRect;
using uitest::Placement;
using uitest::UiWorld;

namespace {

// Compares each edge with a tolerance of a hundredth of a pixel, since scaling can leave rounding
// errors.
void ExpectRect(const UiRect& got, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(got.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(got.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(got.max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(got.max.y, max.y, 0.01f) << what;
}

}  // namespace

// An element's size is the anchor span times the parent plus its size field, and its pivot sits at
// the anchor point plus its position. For the top-left case the pivot lands on (20, 1920 - 30),
// and with pivot (0, 1) the 200x100 box reaches right and down from there, to (220, 1790).
TEST(UiRectTransform, ScreenRectFromAnchorsPivotSizeAndWindow) {
  struct Case {
    const char* name;
    glm::ivec2 screen;
    Placement p;
    glm::vec2 min, max;  // input coordinates: origin bottom left
  };
  const std::vector<Case> cases = {
      {"centred", {1080, 1920}, {}, {490, 910}, {590, 1010}},
      {"stretched", {1080, 1920}, uitest::Stretched(), {0, 0}, {1080, 1920}},
      {"stretched with margins", {1080, 1920}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}}, {50, 100}, {1030, 1820}},
      {"top-left corner", {1080, 1920}, {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -30}}, {20, 1790}, {220, 1890}},
      {"bottom-right corner", {1080, 1920}, {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}}, {1020, 10}, {1070, 60}},
      {"top bar", {1080, 1920}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}}, {0, 1770}, {1080, 1920}},
      {"pivot off centre", {1080, 1920}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {10, 0}}, {550, 960}, {650, 1000}},
      {"centred, half-size window", {540, 960}, {}, {245, 455}, {295, 505}},
      {"top-left, half-size window", {540, 960}, {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -30}}, {10, 895}, {110, 945}},
      // A taller phone: the canvas grows to 1080x2400 units and the top bar stays on the top edge.
      {"top bar, tall window", {1080, 2400}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}}, {0, 2250}, {1080, 2400}},
  };
  for (const Case& c : cases) {
    UiWorld u(c.screen);
    auto* canvas = u.MakeCanvas("canvas");
    auto* e = u.Element("e", canvas, c.p);
    ExpectRect(u.RectOf(e), c.min, c.max, c.name);
  }
}

TEST(UiRectTransform, NestedElementsFollowParentRectAndScale) {
  UiWorld u;
  auto* canvas = u.MakeCanvas("canvas");
  auto* panel = u.Element("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
  // Scaling is about the pivot in the middle, so 400 units become 800 pixels around (540, 960),
  // and the descendants inherit the factor of 2.
  panel->transform().localScale = glm::vec3(2.0f);
  auto* corner = u.Element("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}});
  auto* inset = u.Element("inset", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}});
  // Two levels below the scale: 5 units from the inset's corner at (180, 600) are 10 pixels, and
  // its 10 units measure 20.
  auto* deep = u.Element("deep", inset, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}});

  ExpectRect(u.RectOf(panel), {140, 560}, {940, 1360}, "panel scaled about its pivot");
  ExpectRect(u.RectOf(corner), {840, 1260}, {940, 1360}, "corner child inherits the scale");
  ExpectRect(u.RectOf(inset), {180, 600}, {900, 1320}, "stretched child with margins");
  ExpectRect(u.RectOf(deep), {190, 610}, {210, 630}, "grandchild at the inset's bottom left");
  // The size in units ignores the scale: 400 - 40 = 360, though it covers 720 pixels.
  EXPECT_EQ(inset->GetComponent<engine::RectTransform>()->rect(), glm::vec2(360, 360));
}

TEST(UiRectTransform, SizeHelpersWorkInUnitsWhateverTheWindow) {
  UiWorld u({540, 960});
  auto* canvas = u.MakeCanvas("canvas");
  auto* e = u.Element("e", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}});
  auto* rt = e->GetComponent<engine::RectTransform>();
  // The canvas still measures 1080x1920 units in the half-size window, so this is 1080 - 100 by
  // 1920 - 200.
  EXPECT_EQ(rt->rect(), glm::vec2(980, 1720));

  // The anchors stay stretched and the pivot stays at 540, so the width of 500 runs from 290 to
  // 790 units, or 145 to 395 pixels.
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 500);
  EXPECT_EQ(rt->rect(), glm::vec2(500, 1720));
  ExpectRect(rt->ScreenRect(), {145, 50}, {395, 910}, "half-size window halves the pixels");

  rt->SetOffsets({10, 20}, {-30, -40});
  EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
  EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
  // In units the box runs from (10, 20) to (1080 - 30, 1920 - 40), then halves to pixels.
  ExpectRect(rt->ScreenRect(), {5, 10}, {525, 940}, "offsets from the anchor corners");
}

// The scale is the smaller of width / 1080 and height / 1920, so the reference layout fits. In
// landscape that is 1080 / 1920 = 0.5625; the layout is then 607.5 pixels wide, with (1920 -
// 607.5) / 2 = 656.25 left on either side. Expand lets a stretched child fill those margins, while
// Fit keeps it inside the reference area.
TEST(UiCanvas, ScalesTheReferenceLayoutToTheWindow) {
  struct Case {
    const char* name;
    glm::ivec2 screen;
    engine::CanvasScaleMode mode;
    float scale;
    glm::vec2 fullMin, fullMax;  // a stretched child
    glm::vec2 centreMin, centreMax;  // a 1080x1920 centred child: the reference layout
  };
  const std::vector<Case> cases = {
      {"reference window", {1080, 1920}, engine::CanvasScaleMode::Expand, 1.0f, {0, 0}, {1080, 1920}, {0, 0}, {1080, 1920}},
      {"half window", {540, 960}, engine::CanvasScaleMode::Expand, 0.5f, {0, 0}, {540, 960}, {0, 0}, {540, 960}},
      {"landscape, expand", {1920, 1080}, engine::CanvasScaleMode::Expand, 0.5625f, {0, 0}, {1920, 1080},
       {656.25f, 0}, {1263.75f, 1080}},
      {"landscape, fit", {1920, 1080}, engine::CanvasScaleMode::Fit, 0.5625f, {656.25f, 0}, {1263.75f, 1080},
       {656.25f, 0}, {1263.75f, 1080}},
      {"wide phone, expand", {1440, 1920}, engine::CanvasScaleMode::Expand, 1.0f, {0, 0}, {1440, 1920},
       {180, 0}, {1260, 1920}},
  };
  for (const Case& c : cases) {
    UiWorld u(c.screen);
    auto* canvasObject = u.MakeCanvas("canvas");
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->scaleMode = c.mode;
    auto* full = u.Element("full", canvasObject, uitest::Stretched());
    auto* centre = u.Element("centre", canvasObject, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920}, {0, 0}});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.name;
    ExpectRect(u.RectOf(full), c.fullMin, c.fullMax, std::string(c.name) + ": stretched");
    ExpectRect(u.RectOf(centre), c.centreMin, c.centreMax, std::string(c.name) + ": reference layout");
  }
}

TEST(UiCanvas, WorldCanvasIsPlacedWhereItsCornersProject) {
  UiWorld u({1000, 1000});
  auto* cam = u.world.CreateObject("camera")->AddComponent<engine::Camera>();
  cam->fieldOfView = 90.0f;
  auto* canvasObject = u.MakeCanvas("world canvas");
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  canvas->worldSize = {200, 100};
  canvasObject->transform().localPosition = {0, 0, 10};
  // The 200x100 canvas becomes 10 by 5 world units, at 50 pixels per unit 500 by 250 pixels around
  // the window's middle.
  canvasObject->transform().localScale = glm::vec3(0.05f);  // 10 x 5 world units, 10 in front
  auto* full = u.Element("full", canvasObject, uitest::Stretched());

  // At distance 10 with a 90 degree view, 20 world units span the 1000 pixels.
  ExpectRect(u.RectOf(full), {250, 375}, {750, 625}, "projected canvas");
  canvasObject->transform().localPosition = {0, 0, -10};
  // A point behind the camera has no place on screen, so the result is empty rather than a
  // mirrored position.
  EXPECT_FALSE(engine::UiSystem::ScreenCenterOf(*full).has_value()) << "behind the camera";
}
