// A Canvas switched off inside another canvas hides its subtree from drawing and from the
// pointer, and shows it again when switched back on, without its objects being deactivated.
#include <gtest/gtest.h>

#include "engine/UiTestKit.h"

namespace {

using uitest::Placement;
using uitest::UiWorld;

TEST(UiNestedCanvasTest, ASwitchedOffInnerCanvasHidesItsTreeFromDrawingAndThePointer) {
  UiWorld u;
  engine::GameObject* root = u.MakeCanvas("Canvas");
  engine::GameObject* screen = u.Element("Screen", root, uitest::Stretched());
  auto* inner = screen->AddComponent<engine::Canvas>();
  int clicks = 0;
  engine::Button* button = u.ButtonAt("Play", screen, Placement{.size = {400, 200}});
  button->onClick.Add([&] { ++clicks; });
  u.ImageAt("Beside", root, Placement{.size = {50, 50}, .position = {400, 400}});
  u.world.Tick(1.0 / 30.0);
  const glm::vec2 at = u.CenterOf("Play");

  struct Case {
    bool on;
    size_t drawn;  // quads: the button's image and the one beside the screen
    int clicksAfterTap;
  };
  const Case cases[] = {{true, 2, 1}, {false, 1, 1}, {true, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    inner->SetEnabled(c.on);
    u.Tap(at);
    EXPECT_EQ(u.ui.drawList().items.size(), c.drawn);
    EXPECT_EQ(clicks, c.clicksAfterTap);
    EXPECT_TRUE(button->isActiveAndEnabled()) << "hidden, not deactivated";
  }
}

}  // namespace
