// Images that show icons rendered from meshes: the draw list carries the icon's id with the
// image's colour (headless, that colour is all there is), and the library hands out a new serial
// whenever an id is registered again, so a renderer knows to draw it anew.
#include <gtest/gtest.h>

#include "engine/render/IconLibrary.h"
#include "tests/engine/UiTestKit.h"

using uitest::UiWorld;

namespace {

engine::IconSource BoosterIcon(glm::vec4 color) {
  engine::IconSource s;
  s.parts.push_back({engine::meshes::Cone(0.5f, 1.0f), color});
  return s;
}

TEST(UiIcon, AnImageNamesItsIconInTheDrawList) {
  UiWorld u({540, 960});
  auto* canvas = u.MakeCanvas("hud");
  auto* image = u.ImageAt("FreeModuleIcon", canvas);
  image->icon = "booster_7";
  image->color = {1.0f, 1.0f, 1.0f, 0.5f};
  u.ImageAt("Plain", canvas);
  u.Frame({0, 0}, false);
  const auto& items = u.ui.drawList().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].quad.icon, "booster_7");
  EXPECT_EQ(items[0].quad.color, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
  EXPECT_TRUE(items[1].quad.icon.empty());
}

TEST(UiIcon, TheLibraryKeepsOneSourcePerIdAndMarksEachRegistration) {
  engine::World world;
  auto& library = engine::IconLibrary::Of(world);
  EXPECT_EQ(&library, &engine::IconLibrary::Of(world));
  EXPECT_EQ(library.Find("booster_7"), nullptr);
  library.Register("booster_7", BoosterIcon({1, 0, 0, 1}));
  const uint64_t first = library.Find("booster_7")->serial;
  library.Register("booster_7", BoosterIcon({0, 1, 0, 1}));
  EXPECT_EQ(library.size(), 1u);
  EXPECT_NE(library.Find("booster_7")->serial, first);
  EXPECT_EQ(library.Find("booster_7")->parts[0].color, glm::vec4(0, 1, 0, 1));

  // Another world's icon of the same id is a different registration.
  engine::World other;
  engine::IconLibrary::Of(other).Register("booster_7", BoosterIcon({0, 1, 0, 1}));
  EXPECT_NE(engine::IconLibrary::Of(other).Find("booster_7")->serial, library.Find("booster_7")->serial);
  library.Remove("booster_7");
  EXPECT_EQ(library.Find("booster_7"), nullptr);
}

}  // namespace
