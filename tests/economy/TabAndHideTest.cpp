// A tab brought to the front moves to the sibling index past the tabs' backs; a piece of screen
// this build never shows switches itself off when it is created.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "economy/HideOnCreate.h"
#include "economy/TabController.h"

namespace {

using Quillmark::Economy::HideOnCreate;
using Quillmark::Economy::TabController;

class TabAndHideTest : public GameFixture {};

std::string Order(const engine::Transform& parent) {
  std::string s;
  for (const engine::Transform* c : parent.children()) s += c->gameObject()->name().substr(0, 1);
  return s;
}

TEST_F(TabAndHideTest, TheChosenTabMovesToTheIndexPastTheBacks) {
  struct Case {
    const char* what;
    int tabCount;
    const char* tab;
    const char* order;
  };
  // Two backs (a, b), then the tabs x, y, z.
  const std::vector<Case> cases = {
      {"the first tab over the backs", 2, "x", "abxyz"},
      {"the last tab", 2, "z", "abzxy"},
      {"an index past the end puts it last", 9, "x", "abyzx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* strip = world.CreateObject("Strip");
    for (const char* n : {"a", "b", "x", "y", "z"}) world.CreateObject(n, &strip->transform());
    auto* tabs = strip->AddComponent<TabController>();
    tabs->tabCount = c.tabCount;
    engine::GameObject* tab = nullptr;
    for (engine::Transform* t : strip->transform().children())
      if (t->gameObject()->name() == c.tab) tab = t->gameObject();
    tabs->SetTabFront(tab);
    tabs->SetTabFront(nullptr);
    EXPECT_EQ(Order(strip->transform()), c.order);
    world.Destroy(strip);
    world.Tick(0.0);
  }
}

TEST_F(TabAndHideTest, APieceThisBuildNeverShowsSwitchesItselfOff) {
  engine::GameObject* go = world.CreateObject("OtherStoreLink");
  go->AddComponent<HideOnCreate>();
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
