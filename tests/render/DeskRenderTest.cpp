// The desk as the level scene draws it: modules of the three kinds at three levels each stand in
// their cells, and each kind's colour shows at its cells.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/render/Image.h"
#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "desk/DeskController.h"
#include "desk/DeskSlot.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/render/Looks.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/RenderFixture.h"

namespace {

using Quillmark::RocketPartType;
using Quillmark::Core::SaveManager;

class DeskRenderTest : public rendertest::RenderFixture {};

TEST_F(DeskRenderTest, ThreeKindsAtThreeLevelsShowTheirColoursAtTheirCells) {
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
  engine::DataCheck report;
  app::AppAssets assets = app::LoadAppAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", report);
  ASSERT_TRUE(report.ok());
  // A copy, which the level scene's builder below captures by value and so keeps for itself.
  const Quillmark::DeskAssets desk = assets.game.desk;
  Quillmark::InstallGameAssets(assets.game);

  // Rows of the desk: heat shields, fuel tanks, boosters; columns: levels in three tiers.
  struct Row {
    RocketPartType kind;
    int firstCell;
    std::function<bool(glm::u8vec4)> colour;  // the kind's body colour, lit
  };
  // The channels are promoted to int, so sums such as p.r + 80 do not wrap at 255. The three tests
  // exclude each other, so no pixel counts for two kinds: (60, 130, 200) passes as a heat shield,
  // but its green is too low against blue for a fuel tank.
  const Row rows[] = {
      {RocketPartType::HeatShield, 0, [](glm::u8vec4 p) { return p.b > 170 && p.b > p.r + 80 && p.g < p.b - 30; }},
      {RocketPartType::FuelTank, 4, [](glm::u8vec4 p) { return p.g > 120 && p.g > p.r + 50 && p.g > p.b + 40; }},
      {RocketPartType::Booster, 8, [](glm::u8vec4 p) { return p.r > 170 && p.r > p.b + 100 && p.g < p.r - 40; }},
  };
  const int levels[] = {1, 15, 35};
  for (const Row& row : rows)
    for (int i = 0; i < 3; ++i) {
      // Fills cells 0 to 2, 4 to 6 and 8 to 10, one level per column. This has to happen before
      // the scenes load, as the desk is built from what is saved.
      SaveManager::SetInt(SaveManager::SlotType + (row.firstCell + i), static_cast<int>(row.kind));
      SaveManager::SetInt(SaveManager::SlotLevel + (row.firstCell + i), levels[i]);
    }

  world.SetBuildList({[](engine::World& w) { app::BuildBootScene(w, {}); },
                      [](engine::World& w) { app::BuildPublisherScene(w); },
                      [desk](engine::World& w) { app::BuildLevelScene(w, {.desk = desk}); }});
  world.LoadScene(0);
  // Only the boot scene is loaded directly; these frames let the game move on to the level scene,
  // whose desk controller is looked up below.
  for (int i = 0; i < 6; ++i) world.Tick(1.0 / 30.0);
  const engine::UIDrawList* ui = &world.GetSystem<engine::UiSystem>()->drawList();
  app::Image img = RenderFrames(ui);
  app::SavePng(img, rendertest::OutDir() + "/desk.png");
  const int w = img.width, h = img.height;

  // Samples every fourth pixel both ways and packs its red, green and blue into one number, so the
  // set's size is the number of distinct colours seen.
  std::set<uint32_t> colours;
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4) {
      auto p = img.At(x, y);
      colours.insert(p.r << 16 | p.g << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 200u) << "not blank";

  auto* managers = Quillmark::InstanceManager::Managers::instance();
  ASSERT_NE(managers, nullptr);
  Quillmark::DeskController* controller = managers->deskController.Get();
  engine::Camera* camera = engine::Camera::main(world);
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(camera, nullptr);
  // Around each cell's centre, a box a fifth of a cell's spacing on screen.
  const int half = w / 16;
  for (const Row& row : rows)
    for (int i = 0; i < 3; ++i) {
      const int index = row.firstCell + i;
      const Quillmark::DeskSlot* cell = controller->deskSlots.at(static_cast<size_t>(index)).Get();
      ASSERT_NE(cell, nullptr);
      const glm::vec3 s = camera->WorldToScreenPoint(cell->transform().position());
      // Screen points count y from the bottom and image rows from the top, so y is flipped: 500 in
      // an image 1280 high becomes row 780.
      const int cx = static_cast<int>(s.x), cy = h - static_cast<int>(s.y);
      // The box reaches twice as far up as down, because a module stands up from its cell, and is
      // clamped to the image. At a width of 720, half is 45, so an unclamped box is 90 by 135
      // pixels and more than 506 of its 12150 must match, about one in 24.
      const int shown = rendertest::CountPixels(img, std::max(0, cx - half), std::max(0, cy - 2 * half),
                                                std::min(w, cx + half), std::min(h, cy + half), row.colour);
      EXPECT_GT(shown, half * half / 4) << Quillmark::NameOf(row.kind) << " level " << levels[i] << " in cell "
                                        << index;
    }

  // Walks the world's own list while destroying its objects, which relies on Destroy leaving that
  // list unchanged during the loop. The tick that follows advances no game time.
  for (auto& go : world.objects()) world.Destroy(go.get());
  world.Tick(0.0);
}

}  // namespace
