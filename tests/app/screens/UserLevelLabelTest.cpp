// A label that shows the player's level reads the stored "UserLevel" (default 0) and shows it
// plus one, on a screen of the level scene the game builds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/LevelScene.h"
#include "app/screens/IngameScreen.h"
#include "app/kit/UiBuilder.h"
#include "core/BaseValueTextSetter.h"
#include "core/FlowFixture.h"
#include "core/SaveManager.h"
#include "engine/ui/Label.h"

using Quillmark::Core::IntValueTextSetter;
using Quillmark::Core::SaveManager;

namespace {

class UserLevelLabelTest : public FlowFixture {
 protected:
  // A "LEVEL n" label on the built scene's in-game screen, wired the way a screen builder wires
  // one: the setter follows the level index and draws the player's level.
  engine::Label* AddLevelLabel() {
    app::BuildLevelScene(world, {});
    engine::GameObject* screen = world.Find(app::screens::kIngameScreen);
    EXPECT_NE(screen, nullptr);
    engine::Label* label = app::ui::Text(world, "LevelText", screen, {.size = {400, 100}}, "", 50.0f);
    engine::GameObject* go = label->gameObject();
    go->SetActive(false);
    auto* setter = go->AddComponent<IntValueTextSetter>();
    setter->variable = &Int("levelIndex");
    setter->prefix = "LEVEL ";
    setter->isUserLevel = true;
    go->SetActive(true);
    Frames(1);
    return label;
  }
};

}  // namespace

// Regression: the setter drew a format hook that nothing installed, so every level label read
// "LEVEL 1" whatever the save said.
TEST_F(UserLevelLabelTest, ALevelLabelShowsTheStoredUserLevelNotAlwaysOne) {
  struct Case {
    std::string name;
    void (*store)(engine::PrefsStore&);
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"a new player", [](engine::PrefsStore&) {}, "LEVEL 1"},
      {"level 0 stored", [](engine::PrefsStore& s) { s.SetInt("UserLevel", 0); }, "LEVEL 1"},
      {"level 4 stored", [](engine::PrefsStore& s) { s.SetInt("UserLevel", 4); }, "LEVEL 5"},
      {"the largest level", [](engine::PrefsStore& s) { s.SetInt("UserLevel", 2147483647); }, "LEVEL 2147483648"},
      {"a level of the wrong kind", [](engine::PrefsStore& s) { s.SetString("UserLevel", "7"); }, "LEVEL 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    c.store(store());
    engine::Label* label = AddLevelLabel();
    EXPECT_EQ(label->text, c.shown);
    DestroyScene();
  }
}

TEST_F(UserLevelLabelTest, ALevelLabelFollowsTheLevelWhenItsValueChanges) {
  engine::Label* label = AddLevelLabel();
  EXPECT_EQ(label->text, "LEVEL 1");
  SaveManager::SetInt(SaveManager::UserLevel, 2);  // a landing
  Int("levelIndex").SetValue(Int("levelIndex").Value() + 1);
  EXPECT_EQ(label->text, "LEVEL 3");
}
