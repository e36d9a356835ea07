// A module's label shows its level, as a bare number on the desk and under a small "LVL" on the
// rocket; from the merge cap on both read "Max", and a cell without a module hides its label.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "engine/ui/Label.h"

using namespace Quillmark;
using Core::EventManager;
using Core::InterEventManager;

namespace {

class LevelLabelTest : public DeskFixture {};

// Sets the levels straight on one desk cell and one rocket cell of a single scene, so each row
// also checks that the label is renewed over the previous one.
TEST_F(LevelLabelTest, ReadsTheLevelOnTheDeskAndOnTheRocket) {
  struct Case {
    int level;
    const char* desk;
    const char* rocket;
    bool shown;
  };
  // 399 is the last level shown as a number and 400 the first to read "Max". At 0 the text is
  // still written but hidden, so text and visibility are checked apart.
  const std::vector<Case> cases = {
      {1, "1", "<size=0.12>LVL</color></size>\r\n<color=white>1</color>", true},
      {399, "399", "<size=0.12>LVL</color></size>\r\n<color=white>399</color>", true},
      {400, "Max", "<size=0.12>LVL</color></size>\r\n<color=white>Max</color>", true},
      {0, "0", "<size=0.12>LVL</color></size>\r\n<color=white>0</color>", false},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    cell(0).Initialize(RocketPartType::Booster, c.level);
    RocketPart* onDesk = cell(0).slotPart.Get();
    ASSERT_TRUE(onDesk);
    EXPECT_EQ(onDesk->levelTxt->text, c.desk);
    EXPECT_EQ(onDesk->levelTxt->transform().parent()->gameObject()->activeSelf(), c.shown);

    rocketCell(SlotPosition::BottomLeft).Initialize(RocketPartType::Booster, c.level);
    RocketPart* onRocket = rocketCell(SlotPosition::BottomLeft).slotPart.Get();
    EXPECT_EQ(onRocket->levelTxt->text, c.rocket);
    // On the rocket the object switched on and off is one step further up than on the desk, hence
    // the second parent.
    EXPECT_EQ(onRocket->levelTxt->transform().parent()->parent()->gameObject()->activeSelf(), c.shown);
  }
}

TEST_F(LevelLabelTest, AHeatShieldAtLevelZeroHidesItsObjectButKeepsTheCanvasOn) {
  Build();
  cell(2).Initialize(RocketPartType::HeatShield, 0);
  // Only the shield's object goes off at level 0; the canvas stays enabled until the cell itself
  // becomes Empty.
  EXPECT_FALSE(cell(2).GetRocketPart(RocketPartType::HeatShield)->gameObject()->activeSelf());
  EXPECT_TRUE(cell(2).levelCanvas->enabled());
  cell(2).Initialize(RocketPartType::Empty, 0);
  EXPECT_FALSE(cell(2).levelCanvas->enabled());
}

TEST_F(LevelLabelTest, TheDeskLabelTravelsWithTheHeldModuleAndComesHomeOnRelease) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  engine::Transform& canvas = cell(5).levelCanvas->transform();
  // A reference to the canvas itself, so it can be followed while its parent changes.
  const glm::vec3 home = canvas.localPosition;
  Press(ScreenOf(cell(5)));
  EXPECT_EQ(canvas.parent(), &cell(5).slotPart->transform());
  MoveTo(ScreenOf(cell(0)));
  Release(ScreenOf(cell(0)));
  // The module has moved to cell 0, but the canvas belongs to cell 5 and returns there, to exactly
  // the local position it had before.
  EXPECT_EQ(canvas.parent(), &cell(5).transform());
  EXPECT_EQ(canvas.localPosition, home);
}

}  // namespace
