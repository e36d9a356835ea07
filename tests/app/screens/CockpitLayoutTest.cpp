// The cockpit's buttons sit between the banner and the desk: on a full desk, in the windows the
// windows the game is played in (small and large, at a desktop's density), none of the three
// buttons covers a level label of the desk's bottom row.
// The banner is measured in window pixels, so a small window lifts the strip the most.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desk/DeskBuilder.h"
#include "desk/DeskSlot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameRunFixture.h"

namespace {

class CockpitLayoutTest : public GameRunFixture {
 protected:
  static constexpr int kCells = 12;

  // Every cell filled with a module, so every cell shows its level label.
  void SaveFullDesk() {
    for (int i = 0; i < kCells; ++i) {
      Save("SlotType" + std::to_string(i), i % 2 ? 3 : 2);
      Save("SlotLevel" + std::to_string(i), 1 + i % 3);
    }
  }
  static bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  engine::UiRect RectOf(const std::string& name) {
    engine::GameObject* go = w().Find(name);
    EXPECT_TRUE(go) << name;
    return go ? go->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
  }
  // The shown level labels of the cells in the desk's lowest row, on screen.
  std::vector<engine::UiRect> BottomRowLabels() {
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < kCells; ++i)
      if (engine::GameObject* cell = w().Find(Quillmark::Desk::kDeskCellPrefix + std::to_string(i)))
        cells.push_back(cell);
    float lowest = 1e9f;
    for (auto* c : cells) lowest = std::min(lowest, c->transform().position().y);
    std::vector<engine::UiRect> out;
    for (auto* c : cells) {
      if (c->transform().position().y > lowest + 0.01f) continue;
      auto* slot = c->GetComponent<Quillmark::DeskSlot>();
      if (!slot || !slot->levelCanvas || !slot->levelCanvas->enabled()) continue;
      out.push_back(engine::RectTransform::FrameOf(slot->levelCanvas->transform()).ScreenRect());
    }
    return out;
  }
};

TEST_F(CockpitLayoutTest, NoButtonCoversALevelLabelOfTheBottomRow) {
  struct Case {
    const char* window;
    glm::ivec2 size;
    float dpi;
  };
  const std::vector<Case> cases = {
      {"the desktop window", {540, 960}, 160.0f},
      {"a large desktop window", {1080, 1920}, 160.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    SaveFullDesk();
    Start();
    w().screenSize = c.size;
    ui().dpi = c.dpi;
    app::AdOverlay* overlay = AddAdOverlay();
    Frames(30);
    ASSERT_TRUE(overlay->bannerShown());

    const std::vector<engine::UiRect> labels = BottomRowLabels();
    ASSERT_EQ(labels.size(), 4u);
    for (const char* button : {"AddModuleButton", "LiftOffButton", "RwModuleButton"}) {
      const engine::UiRect rect = RectOf(button);
      for (const engine::UiRect& label : labels)
        EXPECT_FALSE(Overlap(rect, label)) << button << " (top " << rect.max.y << ") covers a label from "
                                           << label.min.y << " to " << label.max.y;
    }
    Stop();
  }
}

}  // namespace
