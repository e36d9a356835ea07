// New modules go to a free desk cell: a booster until the tutorial's merge step has ended, then
// the kind asked for or one drawn from the kinds that can still improve the rocket. A full desk
// says so and changes nothing; a module is never put on top of another one. Gift and VIP boxes
// collected in flight are laid out on free cells a moment after the level starts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "world/CollectableBoxesUIController.h"

using namespace Quillmark;
using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {

// The tests write a save to the store, build the level scene so that it loads that save, then
// raise the events that add modules or call AddPart directly. Results are read back from what the
// cells show, from the saved type and level of each cell, and from messages, counters and the last
// clip played. The order matters: save keys have to be set before Build(), because the desk takes
// its starting cells and levels from them. Tests that loop over cases wipe the store first and
// rebuild the scene for every case, so no case sees the cells of the one before.
class AddPartTest : public DeskFixture {
 protected:
  // Writes level 1 fuel tanks to the store for all cells not listed, so it only affects a scene
  // built afterwards. An empty list fills the whole desk; {1, 10} leaves exactly those two cells
  // free.
  void FillDeskExcept(std::vector<int> keepFree) {
    for (int i = 0; i < static_cast<int>(Assets().layout->cells.size()); ++i)
      if (std::find(keepFree.begin(), keepFree.end(), i) == keepFree.end())
        SaveDeskCell(i, RocketPartType::FuelTank, 1);
  }
  // Compares the whole text, so kind and level must both match: "Booster 4" does not count a
  // "Booster 40".
  int CountShowing(const std::string& shows) {
    int n = 0;
    for (auto& c : objects.desk.cells) n += Shows(*c) == shows;
    return n;
  }
};

TEST_F(AddPartTest, TheKindFollowsTheMergeTutorialAndTheRequest) {
  struct Case {
    const char* what;
    bool mergeFinished;
    SpawnPart part;
    int level;
    const char* shows;
  };
  const std::vector<Case> cases = {
      {"before the merge step, a rewarded heat shield is a booster", false, SpawnPart::HeatShield, 5, "Booster 5"},
      {"before the merge step, a rewarded fuel tank is a booster", false, SpawnPart::FuelTank, 2, "Booster 2"},
      {"after it, a rewarded heat shield is one", true, SpawnPart::HeatShield, 5, "HeatShield 5"},
      {"after it, a rewarded fuel tank is one", true, SpawnPart::FuelTank, 3, "FuelTank 3"},
      {"an offered level above the cap is the cap", true, SpawnPart::Booster, 900, "Booster 400"},
  };
  // The merge-finished flag and the cells live in the store, so without the wipe the cases that
  // finish the tutorial would leak into later ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PrefsStore::Instance().DeleteAll();
    if (c.mergeFinished) FinishMergeTutorial();
    Build();
    EventManager::OnAddPartRewarded.Raise(c.part, c.level);
    // Nothing else is on the desk, so a count of one shows both the right kind and level and that
    // a single module was added. The offer of 900 ends up as level 400.
    EXPECT_EQ(CountShowing(c.shows), 1);
    // The offered level holds for this one module only. No spawn level is saved here, so the
    // desk's own is 1; if the offer's 5 stayed behind, the next bought module would come out at
    // level 5.
    EXPECT_EQ(desk()._spawnLevel, 1) << "the spawn level is back to the desk's own";
    EXPECT_EQ(desk().spawnPart, SpawnPart::Random);
    EXPECT_EQ(TakeClip(), "addpart");
    // The old scene goes before the next one is installed, so two desks never listen to the same
    // event.
    DestroyScene();
    Install();
  }
}

TEST_F(AddPartTest, ABoughtModuleIsAtTheSpawnLevelAndSaved) {
  // The merge step is not finished in this save, so the kind is certain to be a booster and the
  // test can look for "Booster 4" without knowing the draw.
  SaveManager::SetInt(SaveManager::ModuleSpawnLevel, 4);
  Build();
  int bought = 0;
  auto s = InterEventManager::OnUserBuyModule.Listen([&] { ++bought; });
  EventManager::OnAddPart.Raise();
  EXPECT_EQ(CountShowing("Booster 4"), 1);
  EXPECT_EQ(bought, 1);
  // The cell is drawn, so the test searches for it. The type and level keys are numbered per cell,
  // and both must hold the new module or it would be missing after a restart.
  for (int i = 0; i < 12; ++i) {
    if (Shows(cell(i)) == "Booster 4") {
      EXPECT_EQ(SaveManager::GetInt(SaveManager::SlotType + i, 0), static_cast<int>(RocketPartType::Booster));
      EXPECT_EQ(SaveManager::GetInt(SaveManager::SlotLevel + i, 0), 4);
    }
  }
}

TEST_F(AddPartTest, AFullDeskSaysSoAndChangesNothing) {
  FillDeskExcept({});
  Build();
  std::vector<std::string> messages;
  int added = 0;
  auto a =
      EventManager::OnMessageSent.Listen([&](const std::string& text, glm::vec2, float) { messages.push_back(text); });
  auto b = EventManager::OnPartAdded.Listen([&] { ++added; });
  // The first call leaves the cell to the desk, the second names cell 3, which is taken. Both
  // return -1 and each sends its own message, so naming a cell does not get round the full desk.
  EXPECT_EQ(desk().AddPart(-1, SpawnPart::Random, -1), -1);
  EXPECT_EQ(desk().AddPart(3, SpawnPart::Booster, 2), -1);
  EXPECT_EQ(messages, (std::vector<std::string>{"THERE IS NO FREE SLOT ON DESK", "THERE IS NO FREE SLOT ON DESK"}));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(CountShowing("FuelTank 1"), 12);
  // No clip and no added event: a refused module must not look or sound like a successful one.
  EXPECT_EQ(TakeClip(), "");
}

TEST_F(AddPartTest, AddPartWithAFilledCellIndexOverwritesNothing) {
  // Without the finished merge step the heat shield asked for below would arrive as a booster.
  FinishMergeTutorial();
  FillDeskExcept({6});
  Build();
  // The cell given is taken, another kind stands in it: the new module goes to the free cell.
  EXPECT_EQ(desk().AddPart(2, SpawnPart::HeatShield, 3), 6);
  EXPECT_EQ(Shows(cell(2)), "FuelTank 1");
  // Shows() reads only the cell's current part, so it could not reveal a second module switched on
  // in the same cell. The inactive heat shield rules that out.
  EXPECT_FALSE(cell(2).GetRocketPart(RocketPartType::HeatShield)->gameObject()->activeSelf());
  EXPECT_EQ(Shows(cell(6)), "HeatShield 3");
  // A cell the caller has just emptied is used as given; one beyond the desk is not.
  cell(4).Initialize(RocketPartType::Empty, 0);
  // Cell 6 was filled by the first call, so cell 4 is now the only free one, and the returned
  // index is the one given.
  EXPECT_EQ(desk().AddPart(4, SpawnPart::Booster, 2), 4);
  cell(9).Initialize(RocketPartType::Empty, 0);
  // The desk has cells 0 to 11, so 57 names none of them. The call falls back to a free cell, and
  // 9 is the only one.
  EXPECT_EQ(desk().AddPart(57, SpawnPart::Booster, 2), 9);
}

TEST_F(AddPartTest, TheFreeCellIsOneDrawAmongTheEmptyCells) {
  FillDeskExcept({1, 10});
  Build();
  // A seeded draw: whatever cell it names is one of the free ones, and the desk never asks twice.
  for (int round = 0; round < 20; ++round) {
    // Selecting a cell does not fill it, so all twenty rounds choose from the same two cells, 1
    // and 10.
    const int free = desk().SelectFreeDeskSlot();
    EXPECT_TRUE(free == 1 || free == 10) << free;
  }
  cell(1).Initialize(RocketPartType::Booster, 1);
  cell(10).Initialize(RocketPartType::Booster, 1);
  // With the last two cells filled there is nothing to draw from, and -1 is the answer callers
  // have to check before using it as an index.
  EXPECT_EQ(desk().SelectFreeDeskSlot(), -1);
}

TEST_F(AddPartTest, AVipPrizeGoesToTheCellItWasOpenedIn) {
  FinishMergeTutorial();
  Build();
  EventManager::OnAddPartVipLootBox.Raise(SpawnPart::FuelTank, 8);
  // The whole desk is free, so landing in cell 8 comes from the index in the event and not from a
  // draw. The event carries no level, so the module gets the desk's spawn level, 1.
  EXPECT_EQ(Shows(cell(8)), "FuelTank 1");
  EXPECT_EQ(desk().spawnPart, SpawnPart::Random);
}

TEST_F(AddPartTest, KindsThatCannotImproveTheRocketAreNotDrawn) {
  FinishMergeTutorial();
  // The cap is 3. The heat shield and both boosters already stand at 3 and the fuel tank at 2, so
  // only a fuel tank can still improve the rocket.
  SaveMergeLevel(3);
  SaveRocketCell(SlotPosition::HeatShield, 3);
  SaveRocketCell(SlotPosition::FuelTank, 2);
  SaveRocketCell(SlotPosition::BottomLeft, 3);
  SaveRocketCell(SlotPosition::BottomRight, 3);
  Build();
  Run(0.2);  // the pruning waits a moment after the rocket spawns
  EXPECT_EQ(desk().moduleTypes, (std::vector<RocketPartType>{RocketPartType::FuelTank}));
  // A booster below the cap brings boosters back; the heat shield stays out for the scene.
  rocketCell(SlotPosition::BottomLeft).Initialize(RocketPartType::Booster, 1);
  rocketCell(SlotPosition::HeatShield).Initialize(RocketPartType::HeatShield, 1);
  // Initialize() alone changes the cells; this event is what makes the desk look at the rocket
  // again.
  EventManager::OnRocketModuleChanged.Raise();
  Run(0.2);
  // The comparison includes order: the returning kind is added behind the one that stayed.
  EXPECT_EQ(desk().moduleTypes, (std::vector<RocketPartType>{RocketPartType::FuelTank, RocketPartType::Booster}));
}

TEST_F(AddPartTest, WithEveryKindAtTheCapANewModuleIsStillOneOfTheThree) {
  FinishMergeTutorial();
  SaveMergeLevel(2);
  for (SlotPosition p :
       {SlotPosition::HeatShield, SlotPosition::FuelTank, SlotPosition::BottomLeft, SlotPosition::BottomRight})
    SaveRocketCell(p, 2);
  Build();
  Run(0.2);
  EXPECT_TRUE(desk().moduleTypes.empty());
  // The list of kinds to draw from is empty here, so a draw that relied on it alone would have
  // nothing to return. AddPart still has to place a real module.
  const int at = desk().AddPart(-1, SpawnPart::Random, -1);
  ASSERT_GE(at, 0);
  EXPECT_TRUE(IsModuleKind(cell(at).slotState));
}

TEST_F(AddPartTest, CollectedGiftBoxesFillTheFreeCellsASecondAfterTheStart) {
  struct Case {
    int pending;
    int freeCells;
    int placed;
    int left;
    int events;
  };
  // Placed boxes are the smaller of pending and free: 3 pending on 2 free cells place 2 and leave
  // 1 for a later start. The event comes once for the batch, not per box, and not at all when
  // nothing was placed.
  const std::vector<Case> cases = {
      {3, 2, 2, 1, 1},
      {1, 4, 1, 0, 1},
      {0, 4, 0, 0, 0},
      {2, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    engine::PrefsStore::Instance().DeleteAll();
    std::vector<int> free;
    for (int i = 0; i < c.freeCells; ++i) free.push_back(i * 3);
    FillDeskExcept(free);
    SaveManager::SetInt(SaveManager::loot_box_collected, c.pending);
    Build();
    int events = 0;
    auto s = EventManager::OnLootBoxSpawnedToDesk.Listen([&] { ++events; });
    // 0.75 seconds stays short of the one-second wait, and the next 0.3 takes the total to 1.05,
    // just past it.
    Run(0.75);
    EXPECT_EQ(CountShowing("LootBox"), 0) << "not before a second has passed";
    Run(0.3);
    EXPECT_EQ(CountShowing("LootBox"), c.placed);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::loot_box_collected, -1), c.left);
    EXPECT_EQ(events, c.events);
    for (int i = 0; i < 12; ++i) {
      if (Shows(cell(i)) == "LootBox") {
        EXPECT_EQ(SaveManager::GetInt(SaveManager::SlotType + i, 0), static_cast<int>(RocketPartType::LootBox));
      }
    }
    // The listener counts into a variable of this round, so it is dropped before the scene is torn
    // down.
    s.Reset();
    DestroyScene();
    Install();
  }
}

TEST_F(AddPartTest, CollectedVipBoxesFollowTheGiftBoxes) {
  // Three cells are free. The one gift box takes the first place, two VIP boxes take the rest, and
  // 4 - 2 = 2 VIP boxes stay pending.
  FillDeskExcept({0, 5, 11});
  SaveManager::SetInt(SaveManager::loot_box_collected, 1);
  SaveManager::SetInt(SaveManager::vip_collected, 4);
  Build();
  std::vector<std::pair<int, int>> changes;
  struct Recorder {
    std::vector<std::pair<int, int>>* out;
    void On(int a, int b) { out->push_back({a, b}); }
  } recorder{&changes};
  // The event is static and outlives the scene, while the recorder is local, so the same object
  // and method pair must be removed before the test returns.
  CollectableBoxesUIController::OnVIPLootBoxChanged().Add({&recorder, &Recorder::On});
  Run(1.2);
  CollectableBoxesUIController::OnVIPLootBoxChanged().Remove({&recorder, &Recorder::On});
  EXPECT_EQ(CountShowing("LootBox"), 1);
  EXPECT_EQ(CountShowing("VipLootBox"), 2);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::vip_collected, -1), 2);
  // Each VIP box laid out reports its own step as old and new count: 4 to 3, then 3 to 2.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 3}, {3, 2}}));
}

TEST(BoxCounters, NeverGoBelowZero) {
  // This test has no fixture, so it installs an empty store itself and leaves another empty one
  // behind for the tests that follow.
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
  CollectableBoxesUIController::IncreaseLootBox(-1);
  // The default of -1 tells a stored 0 from a missing key: the counter was really written, and
  // clamped.
  EXPECT_EQ(Core::SaveManager::GetInt(Core::SaveManager::loot_box_collected, -1), 0);
  CollectableBoxesUIController::IncreaseLootBox(3);
  CollectableBoxesUIController::IncreaseLootBox(-5);
  // 3 - 5 would be -2; the counter stops at 0, so a later increase starts from 0 rather than
  // paying off a debt.
  EXPECT_EQ(Core::SaveManager::GetInt(Core::SaveManager::loot_box_collected, -1), 0);
  engine::PrefsStore::Instance().SetInt("vip_spawned", 4);
  CollectableBoxesUIController::IncreaseVIPLootBox(2);
  EXPECT_EQ(Core::SaveManager::GetInt(Core::SaveManager::vip_collected, -1), 2);
  // Collecting VIP boxes also clears the spawned count, from 4 to 0.
  EXPECT_EQ(engine::PrefsStore::Instance().GetInt("vip_spawned", -1), 0);
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
}

}  // namespace
