// A gauge is only looked at: a tap on a button lying under any part of a gauge drawn above it
// (its segments, needle or hub) reaches the button.
#include <gtest/gtest.h>

#include "app/kit/ArcGauge.h"
#include "tests/engine/UiTestKit.h"

namespace {

TEST(ArcGaugeTapTest, ATapUnderAGaugeOnAHigherCanvasReachesTheButton) {
  uitest::UiWorld ui;
  engine::GameObject* screen = ui.MakeCanvas("Screen", 0);
  engine::GameObject* overlay = ui.MakeCanvas("Overlay", 10);
  app::ui::ArcGauge gauge = app::ui::BuildArcGauge(ui.world, "Gauge", overlay, 560.0f, 0.0f);
  ASSERT_TRUE(gauge.needle);

  struct Case {
    const char* name;
    glm::vec2 offset;  // from the gauge's centre, reference units
  };
  const Case cases[] = {{"under the hub", {0, 0}}, {"under the needle", {0, 200}}, {"under a segment", {0, 272}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Button* button = ui.ButtonAt(std::string("Button") + c.name, screen, {.size = {60, 60}, .position = c.offset});
    ui.ui.UpdateLayout();
    auto centre = engine::UiSystem::ScreenCenterOf(*button->gameObject());
    ASSERT_TRUE(centre);
    EXPECT_EQ(ui.ui.Raycast(*centre), button->gameObject());
    button->gameObject()->SetActive(false);
  }
}

}  // namespace
