// A button can swap its image's sprite while held down and while it cannot be used, besides
// tinting it; the image's own sprite is never written, so it comes back on release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// The drawn look follows the canvas groups wherever they sit: on the button, between it and its
// canvas, above the canvas itself, or beside an enabled one on the same object; a group that is
// switched off, or that allows interaction, leaves the button usable.
TEST(UiButtonSprite, TheDisabledLookFollowsEveryCanvasGroupAboveTheButton) {
  struct Scene {
    engine::GameObject* above;   // a plain object the canvas hangs under
    engine::GameObject* middle;  // between the canvas and the button
    engine::Button* button;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> groups;
    bool disabled;
  };
  auto off = [](engine::GameObject* go) { go->AddComponent<engine::CanvasGroup>()->interactable = false; };
  const std::vector<Case> cases = {
      {"no group", [](Scene&) {}, false},
      {"an allowing group", [](Scene& s) { s.middle->AddComponent<engine::CanvasGroup>(); }, false},
      {"on the button", [&](Scene& s) { off(s.button->gameObject()); }, true},
      {"between it and its canvas", [&](Scene& s) { off(s.middle); }, true},
      {"above the canvas", [&](Scene& s) { off(s.above); }, true},
      {"a switched-off group",
       [](Scene& s) {
         auto* g = s.middle->AddComponent<engine::CanvasGroup>();
         g->interactable = false;
         g->SetEnabled(false);
       },
       false},
      {"the second of two on one object",
       [&](Scene& s) {
         s.middle->AddComponent<engine::CanvasGroup>();
         off(s.middle);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld u({1080, 1920});
    engine::GameObject* above = u.world.CreateObject("Above");
    auto* canvas = u.MakeCanvas("hud");
    canvas->transform().SetParent(&above->transform());
    engine::GameObject* middle = u.Element("Middle", canvas, uitest::Stretched());
    engine::Button* button =
        u.ButtonAt("SideButton", middle, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0}});
    button->GetComponent<engine::Image>()->sprite = "rounded";
    button->disabledSprite = "ring";
    Scene scene{above, middle, button};
    c.groups(scene);
    u.Frame({10, 10}, false);
    EXPECT_EQ(u.ui.drawList().items.at(0).quad.sprite, c.disabled ? "ring" : "rounded");
    EXPECT_EQ(button->IsInteractable(), !c.disabled) << "the button's own rule agrees";
  }
}

}  // namespace
