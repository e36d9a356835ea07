// A reflective button's shine shows exactly while the button can be pressed, whether it is set
// before or after the button's object first woke.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "economy/ReflectiveButton.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace {

using Quillmark::Economy::ReflectiveButton;

// Runs a button with a child shine through a table of SetInteractable calls and compares three
// readings: the engine button's flag, the component's own answer and the shine's active flag. Make
// decides whether the object is active before its components are added, and leaves the newest
// shine in the fixture for the test to read.
class ReflectiveButtonTest : public GameFixture {
 protected:
  ReflectiveButton* Make(bool active) {
    engine::GameObject* go = world.CreateObject("Buy");
    go->SetActive(active);
    go->AddComponent<engine::Button>();
    shine = world.CreateObject("Shine", &go->transform());
    auto* r = go->AddComponent<ReflectiveButton>();
    r->reflectionObj = shine;
    return r;
  }
  engine::GameObject* shine = nullptr;
};

TEST_F(ReflectiveButtonTest, TheShineFollowsTheInteractableFlag) {
  struct Case {
    const char* what;
    bool awake;
    bool value;
  };
  const Case cases[] = {
      {"switched off", true, false},
      {"switched on", true, true},
      {"switched off before its object woke", false, false},
      {"switched on before its object woke", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReflectiveButton* r = Make(c.awake);
    // The opposite value goes first, so the call under test has to change something instead of
    // passing on the starting state.
    r->SetInteractable(!c.value);
    r->SetInteractable(c.value);
    EXPECT_EQ(r->gameObject()->GetComponent<engine::Button>()->interactable, c.value);
    EXPECT_EQ(r->IsInteractable(), c.value);
    EXPECT_EQ(shine->activeSelf(), c.value);
  }
}

}  // namespace
