// A button can swap its image's sprite while held down and while it cannot be used, besides
// tinting it; the image's own sprite is never written, so it comes back on release.
#include <gtest/gtest.h>

#include "tests/engine/UiTestKit.h"

using uitest::UiWorld;

namespace {

TEST(UiButtonSprite, PressedAndDisabledSpritesShowOnlyWhileTheyApply) {
  UiWorld u({1080, 1920});
  auto* canvas = u.MakeCanvas("hud");
  engine::Button* button =
      u.ButtonAt("SideButton", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
  engine::Image* image = button->GetComponent<engine::Image>();
  image->sprite = "rounded";
  button->pressedSprite = "circle";
  button->disabledSprite = "ring";
  auto spriteNow = [&](glm::vec2 at, bool held) {
    u.Frame(at, held);
    return u.ui.drawList().items.at(0).quad.sprite;
  };
  const glm::vec2 centre{540, 960}, away{10, 10};

  struct Step {
    const char* what;
    glm::vec2 at;
    bool held;
    const char* sprite;
  };
  const Step steps[] = {
      {"idle", away, false, "rounded"},
      {"held on it", centre, true, "circle"},
      {"dragged off while held", away, true, "rounded"},
      {"back on it", centre, true, "circle"},
      {"released", centre, false, "rounded"},
  };
  for (const Step& s : steps) EXPECT_EQ(spriteNow(s.at, s.held), s.sprite) << s.what;
  EXPECT_EQ(image->sprite, "rounded");

  button->interactable = false;
  EXPECT_EQ(spriteNow(away, false), "ring");
  EXPECT_EQ(spriteNow(centre, true), "ring") << "held, but not interactable";
  button->interactable = true;
  button->disabledSprite.clear();
  button->pressedSprite.clear();
  EXPECT_EQ(spriteNow(centre, false), "rounded");
  EXPECT_EQ(spriteNow(centre, true), "rounded") << "no pressed sprite: only the tint";
}

}  // namespace
