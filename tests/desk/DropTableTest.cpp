// Where a held module is let go decides what happens: into an empty cell it moves; onto its own
// kind it merges at an equal level (within the merge cap), swaps when it is the higher one and
// goes back when it is the lower; onto the sell button it is sold; anywhere else it goes back.
// Every change is announced with OnRocketModuleChanged, followed by OnBoosterBalanceChanged when
// a booster joined or left the rocket.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeskFixture.h"

using namespace Quillmark;
using Core::EventManager;
using Core::InterEventManager;

namespace {

// Where one end of a drag lies. It picks the screen point for that end and says whether a cell is
// there to check afterwards.
enum class Where { Desk, Rocket, Sell, Nowhere };

// One end of a drag. Only the field that belongs to the chosen place is read: cell for Desk,
// position for Rocket, neither for Sell and Nowhere.
struct End {
  Where where = Where::Desk;
  int cell = 0;                                  // a desk cell
  SlotPosition position = SlotPosition::Center;  // a rocket cell
};
End DeskCell(int i) { return {Where::Desk, i}; }
End RocketCell(SlotPosition p) { return {Where::Rocket, 0, p}; }
const End kSell{Where::Sell};
const End kNowhere{Where::Nowhere};

// One module written to the store before the scene is built. For a rocket cell the type is not
// used, because only the level is saved there.
struct Saved {
  End at;
  RocketPartType type;
  int level;
};

// One row of the drop table: what is saved beforehand, the drag, and everything that must be seen,
// heard and announced after it.
struct Case {
  const char* what;
  std::vector<Saved> save;
  End from;
  End to;
  std::string sourceAfter;  // what the source cell shows afterwards
  std::string targetAfter;  // what the target cell shows afterwards ("" for sell and nowhere)
  // Compared as a whole, so the order and the number of announcements count, not just which ones
  // came.
  std::vector<std::string> heard;
  std::string message;
  std::string clip;
  // The merge cap saved before the drag. Rows that leave it out get 2, so two level 1 modules may
  // merge and two level 2 modules may not.
  int mergeLevel = 2;
};

class DropTableTest : public DeskFixture {
 protected:
  // Rocket ends read as "Booster" plus the level without looking at the kind, so an emptied mount
  // gives "Booster 0" and only booster positions make sense here. Sell and Nowhere give an empty
  // string.
  std::string ShowsAt(const End& e) {
    if (e.where == Where::Desk) return Shows(cell(e.cell));
    if (e.where == Where::Rocket) return "Booster " + std::to_string(RocketLevel(e.position));
    return "";
  }
  // The screen point for end e. The source is passed along only for Nowhere, which lets go over
  // the source itself, so from must be a real place: Nowhere as the source would call itself
  // without end.
  glm::vec2 PointOf(const End& from, const End& e) {
    switch (e.where) {
      case Where::Desk:
        return ScreenOf(cell(e.cell));
      case Where::Rocket:
        return ScreenOf(rocketCell(e.position));
      case Where::Sell: {
        // Over the desk top below the cells, where the sell button stands.
        const glm::vec3 c = Assets().layout->surfaceCenter;
        const glm::vec3 size = Assets().layout->surfaceSize;
        // The point is worked out in the desk's own space and then transformed: centred in x, 0.15
        // above the lower edge of the surface, and shifted by 0.1 in z.
        return ScreenOf(desk().transform().TransformPoint({c.x, c.y - size.y * 0.5f + 0.15f, c.z - 0.1f}));
      }
      case Where::Nowhere:
        return PointOf(from, from);
    }
    return {};
  }

  // Plays one row from an empty store to a destroyed scene, so rows do not depend on each other or
  // on their order.
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    // Without this, a cell saved by the previous row would load again and stand where this row
    // expects an empty one.
    engine::PrefsStore::Instance().DeleteAll();
    // The cap and the cells must be in the store before Build, since the desk loads them when it
    // starts.
    SaveMergeLevel(c.mergeLevel);
    for (const Saved& s : c.save) {
      if (s.at.where == Where::Desk)
        SaveDeskCell(s.at.cell, s.type, s.level);
      else
        SaveRocketCell(s.at.position, s.level);
    }
    Build();
    std::vector<std::string> heard;
    std::string message;
    // The listeners are added after Build, so announcements made while the scene starts up are not
    // counted as part of the drop.
    auto a = EventManager::OnRocketModuleChanged.Listen([&] { heard.push_back("changed"); });
    auto b = EventManager::OnBoosterBalanceChanged.Listen([&] { heard.push_back("balance"); });
    auto d = EventManager::OnPartDropped.Listen([&] { heard.push_back("dropped"); });
    auto m = EventManager::OnMessageSent.Listen([&](const std::string& text, glm::vec2, float) { message = text; });
    // The result is dropped on purpose: a clip noted while the scene was built must not be taken
    // for the drop's own.
    TakeClip();

    Press(PointOf(c.from, c.from));
    // Selling hangs on this flag as well as on the pointer, so it is set by hand before the
    // release.
    SellButton::isMouseOnSellButton = c.to.where == Where::Sell;
    MoveTo(PointOf(c.from, c.to));
    Release(PointOf(c.from, c.to));
    // The flag is static and outlives the scene; left on, it would carry over into the next row.
    SellButton::isMouseOnSellButton = false;
    AudioFixture::Run(0.6);  // a desk merge completes after 0.3 s

    EXPECT_EQ(ShowsAt(c.from), c.sourceAfter);
    if (c.to.where == Where::Desk || c.to.where == Where::Rocket) {
      EXPECT_EQ(ShowsAt(c.to), c.targetAfter);
    }
    // Checked after the wait, so the late announcement of a desk merge is included and an unwanted
    // extra one would show up too.
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(TakeClip(), c.clip);
    if (c.clip == "merge") {
      EXPECT_FLOAT_EQ(lastClipVolume, 0.5f);
    }
    EXPECT_EQ(input().Grab(), nullptr) << "nothing stays held";
    // Looks at the whole desk, not just the two ends, for a module left at half scale. Empty cells
    // have no part and are passed over.
    for (auto& cellRef : objects.desk.cells) {
      if (RocketPart* p = cellRef->slotPart.Get()) {
        EXPECT_NE(p->transform().localScale.x, 0.5f) << "no half-size module";
      }
    }

    // Leaves a fresh, unbuilt scene behind, so the next row can fill the store before it calls
    // Build.
    DestroyScene();
    Install();
  }
};

const RocketPartType B = RocketPartType::Booster;
const RocketPartType F = RocketPartType::FuelTank;
const RocketPartType H = RocketPartType::HeatShield;

TEST_F(DropTableTest, DeskBoosters) {
  // A merge raises the level by one: under a cap of 5, two level 4 boosters give a 5. The row at
  // 400 saves a cap of 401, so its refusal comes from the highest level and not from the cap. A
  // merge on the desk announces "dropped" before "changed", as it completes later; a move, a swap
  // or a merge on the rocket announces "changed" first.
  const std::vector<Case> cases = {
      {"into an empty cell",
       {{DeskCell(5), B, 2}},
       DeskCell(5),
       DeskCell(0),
       "Empty",
       "Booster 2",
       {"changed", "dropped"},
       "",
       "addpart"},
      {"onto an equal one",
       {{DeskCell(5), B, 1}, {DeskCell(1), B, 1}},
       DeskCell(5),
       DeskCell(1),
       "Empty",
       "Booster 2",
       {"dropped", "changed"},
       "",
       "merge"},
      {"onto an equal one at the cap",
       {{DeskCell(5), B, 2}, {DeskCell(1), B, 2}},
       DeskCell(5),
       DeskCell(1),
       "Booster 2",
       "Booster 2",
       {},
       "REACH TO NEXT PLANET TO MERGE LVL 3",
       ""},
      {"onto an equal one past a higher cap",
       {{DeskCell(5), B, 4}, {DeskCell(1), B, 4}},
       DeskCell(5),
       DeskCell(1),
       "Empty",
       "Booster 5",
       {"dropped", "changed"},
       "",
       "merge",
       5},
      {"onto an equal one at 400",
       {{DeskCell(5), B, 400}, {DeskCell(1), B, 400}},
       DeskCell(5),
       DeskCell(1),
       "Booster 400",
       "Booster 400",
       {},
       "MAXIMUM MERGE LEVEL REACHED",
       "",
       401},
      {"onto a higher one",
       {{DeskCell(5), B, 2}, {DeskCell(1), B, 3}},
       DeskCell(5),
       DeskCell(1),
       "Booster 2",
       "Booster 3",
       {},
       "",
       ""},
      {"onto a lower one",
       {{DeskCell(5), B, 3}, {DeskCell(1), B, 2}},
       DeskCell(5),
       DeskCell(1),
       "Booster 2",
       "Booster 3",
       {"changed", "dropped"},
       "",
       "swap"},
      {"onto an empty mount",
       {{DeskCell(5), B, 2}},
       DeskCell(5),
       RocketCell(SlotPosition::BottomRight),
       "Empty",
       "Booster 2",
       {"changed", "balance", "dropped"},
       "",
       "swap"},
      {"onto an equal rocket booster",
       {{DeskCell(5), B, 1}, {RocketCell(SlotPosition::BottomRight), B, 1}},
       DeskCell(5),
       RocketCell(SlotPosition::BottomRight),
       "Empty",
       "Booster 2",
       {"changed", "balance", "dropped"},
       "",
       "merge"},
      {"onto another kind",
       {{DeskCell(5), B, 2}, {DeskCell(1), F, 2}},
       DeskCell(5),
       DeskCell(1),
       "Booster 2",
       "FuelTank 2",
       {},
       "",
       ""},
      {"onto a box",
       {{DeskCell(5), B, 2}, {DeskCell(1), RocketPartType::LootBox, 0}},
       DeskCell(5),
       DeskCell(1),
       "Booster 2",
       "LootBox",
       {},
       "",
       ""},
      {"onto the sell button",
       {{DeskCell(5), B, 2}},
       DeskCell(5),
       kSell,
       "Empty",
       "",
       {"changed", "changed"},
       "",
       "sell"},
      {"nowhere", {{DeskCell(5), B, 2}}, DeskCell(5), kNowhere, "Booster 2", "", {}, "", ""},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(DropTableTest, RocketBoosters) {
  const SlotPosition BL = SlotPosition::BottomLeft;
  const SlotPosition BR = SlotPosition::BottomRight;
  // Each row that takes effect changes the rocket's boosters, so "balance" is heard in all of
  // them, while the refused drops announce nothing. Between the two mounts the same merge rule
  // holds: 2 onto 2 gives 3, which needs the cap of 3 set in that row.
  const std::vector<Case> cases = {
      {"into an empty cell",
       {{RocketCell(BL), B, 2}},
       RocketCell(BL),
       DeskCell(0),
       "Booster 0",
       "Booster 2",
       {"changed", "balance", "dropped"},
       "",
       "addpart"},
      {"onto an equal desk booster",
       {{RocketCell(BL), B, 1}, {DeskCell(1), B, 1}},
       RocketCell(BL),
       DeskCell(1),
       "Booster 0",
       "Booster 2",
       {"dropped", "changed", "balance"},
       "",
       "merge"},
      {"onto a lower desk booster",
       {{RocketCell(BL), B, 3}, {DeskCell(1), B, 2}},
       RocketCell(BL),
       DeskCell(1),
       "Booster 2",
       "Booster 3",
       {"changed", "balance", "dropped"},
       "",
       "swap"},
      {"onto a higher desk booster",
       {{RocketCell(BL), B, 2}, {DeskCell(1), B, 5}},
       RocketCell(BL),
       DeskCell(1),
       "Booster 2",
       "Booster 5",
       {},
       "",
       ""},
      {"onto the other, empty mount",
       {{RocketCell(BL), B, 2}},
       RocketCell(BL),
       RocketCell(BR),
       "Booster 0",
       "Booster 2",
       {"changed", "balance", "dropped"},
       "",
       "swap"},
      {"onto an equal rocket booster",
       {{RocketCell(BL), B, 2}, {RocketCell(BR), B, 2}},
       RocketCell(BL),
       RocketCell(BR),
       "Booster 0",
       "Booster 3",
       {"changed", "balance", "dropped"},
       "",
       "merge",
       3},
      {"onto a desk fuel tank",
       {{RocketCell(BL), B, 2}, {DeskCell(1), F, 1}},
       RocketCell(BL),
       DeskCell(1),
       "Booster 2",
       "FuelTank 1",
       {},
       "",
       ""},
      {"onto the sell button",
       {{RocketCell(BL), B, 3}},
       RocketCell(BL),
       kSell,
       "Booster 0",
       "",
       {"changed", "changed", "balance"},
       "",
       "sell"},
      {"nowhere", {{RocketCell(BL), B, 3}}, RocketCell(BL), kNowhere, "Booster 3", "", {}, "", ""},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(DropTableTest, HeatShieldsAndFuelTanks) {
  // No row here expects "balance", because no booster moves. The first one shows that an empty
  // mount still refuses another kind: the shield goes back and the mount stays at level 0.
  const std::vector<Case> cases = {
      {"a shield onto a booster mount",
       {{DeskCell(5), H, 2}},
       DeskCell(5),
       RocketCell(SlotPosition::BottomRight),
       "HeatShield 2",
       "Booster 0",
       {},
       "",
       ""},
      {"two equal tanks",
       {{DeskCell(5), F, 1}, {DeskCell(7), F, 1}},
       DeskCell(5),
       DeskCell(7),
       "Empty",
       "FuelTank 2",
       {"dropped", "changed"},
       "",
       "merge"},
      {"a shield into an empty cell",
       {{DeskCell(5), H, 3}},
       DeskCell(5),
       DeskCell(11),
       "Empty",
       "HeatShield 3",
       {"changed", "dropped"},
       "",
       "addpart"},
  };
  for (const Case& c : cases) Run(c);
}

// The fresh rocket carries a level 1 shield, so the dragged level 3 wins and the two change
// places.
TEST_F(DropTableTest, AHigherShieldReplacesTheRocketsAndTheOldOneComesToTheDesk) {
  SaveDeskCell(5, RocketPartType::HeatShield, 3);
  Build();
  std::vector<std::string> heard;
  auto a = EventManager::OnRocketModuleChanged.Listen([&] { heard.push_back("changed"); });
  auto b = EventManager::OnBoosterBalanceChanged.Listen([&] { heard.push_back("balance"); });
  Drag(ScreenOf(cell(5)), ScreenOf(rocketCell(SlotPosition::HeatShield)));
  EXPECT_EQ(rocketCell(SlotPosition::HeatShield).slotPart->Level(), 3);
  EXPECT_EQ(Shows(cell(5)), "HeatShield 1");
  EXPECT_EQ(heard, (std::vector<std::string>{"changed"}));
  // The new level is in the store without any call to SaveToPrefs, so the drop itself must have
  // saved it.
  EXPECT_EQ(store().GetInt("HeatShield", -1), 3);
}

TEST_F(DropTableTest, TheRocketsShieldAndTankCannotBePickedUp) {
  Build();
  // Both positions share one scene, which works because a refused pick-up must leave the rocket
  // and cell 0 as they were.
  for (SlotPosition p : {SlotPosition::HeatShield, SlotPosition::FuelTank}) {
    SCOPED_TRACE(std::string(NameOf(p)));
    Press(ScreenOf(rocketCell(p)));
    EXPECT_EQ(input().Grab(), nullptr);
    // The drag is finished even though nothing is held, to show that the release does not move the
    // module either.
    MoveTo(ScreenOf(cell(0)));
    Release(ScreenOf(cell(0)));
    EXPECT_EQ(RocketLevel(p), 1);
    EXPECT_EQ(Shows(cell(0)), "Empty");
  }
}

TEST_F(DropTableTest, MergingARocketBoosterOntoADeskBoosterChangesTheBalance) {
  // The rocket loses a booster: its tilt and its fuel burn must be worked out again.
  SaveRocketCell(SlotPosition::BottomRight, 1);
  SaveDeskCell(3, RocketPartType::Booster, 1);
  Build();
  // Counts the calls instead of noting that one came, so a second announcement for the same merge
  // fails the test.
  int balance = 0;
  auto s = EventManager::OnBoosterBalanceChanged.Listen([&] { ++balance; });
  Drag(ScreenOf(rocketCell(SlotPosition::BottomRight)), ScreenOf(cell(3)));
  // Outlasts the 0.3 s a desk merge takes; checked sooner, cell 3 might not show level 2 yet.
  AudioFixture::Run(0.4);
  EXPECT_EQ(RocketLevel(SlotPosition::BottomRight), 0);
  EXPECT_EQ(Shows(cell(3)), "Booster 2");
  EXPECT_EQ(balance, 1);
}

TEST_F(DropTableTest, SellingGivesTheSellButtonTheModulesLevel) {
  SaveDeskCell(5, RocketPartType::FuelTank, 6);
  Build();
  SellButton::isMouseOnSellButton = true;
  Press(ScreenOf(cell(5)));
  // The pointer never leaves the module's own cell, yet the module is sold: the flag wins over the
  // cell below the pointer.
  MoveTo(ScreenOf(cell(5)));
  Release(ScreenOf(cell(5)));
  SellButton::isMouseOnSellButton = false;
  EXPECT_EQ(sellButton->lastSoldLevel, 6);
  EXPECT_EQ(Shows(cell(5)), "Empty");
  // The sale reaches the store at once. The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store().GetInt("SlotType5", -1), 0);
}

}  // namespace
