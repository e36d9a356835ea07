// The desk saves every cell's state and level under the cell's own save index and loads them at
// start; the rocket's cells load the saved level of their position. A damaged save never crashes
// and never puts something on the desk that could not be there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeskFixture.h"

using namespace Quillmark;
using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {

class DeskPersistenceTest : public DeskFixture {
 protected:
  std::vector<std::string> DeskShows() {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(objects.desk.cells.size()); ++i) out.push_back(Shows(cell(i)));
    return out;
  }
  // The level scene again, as a retry or a restart builds it.
  void Rebuild() {
    DestroyScene();
    Install();
    Build();
  }
};

TEST_F(DeskPersistenceTest, AFreshInstallHasAnEmptyDeskAndALevelOneShieldAndTank) {
  Build();
  for (const std::string& s : DeskShows()) EXPECT_EQ(s, "Empty");
  EXPECT_EQ(RocketLevel(SlotPosition::HeatShield), 1);
  EXPECT_EQ(RocketLevel(SlotPosition::FuelTank), 1);
  for (auto& c : rocket().rocketSlots) {
    if (c->slotPosition == SlotPosition::HeatShield || c->slotPosition == SlotPosition::FuelTank) continue;
    SCOPED_TRACE(std::string(NameOf(c->slotPosition)));
    EXPECT_EQ(c->slotState, RocketPartType::Booster) << "a booster position keeps its authored kind";
    EXPECT_EQ(RocketLevel(c->slotPosition), 0);
  }
  EXPECT_EQ(DeskController::ModuleSpawnLevel(), 1);
  FinishMergeTutorial();
  const int at = desk().AddPart(-1, SpawnPart::FuelTank, -1);
  EXPECT_EQ(Shows(cell(at)), "FuelTank 1");
}

TEST_F(DeskPersistenceTest, ARetryShowsTheSameDeskAndRocket) {
  SaveDeskCell(0, RocketPartType::Booster, 3);
  SaveDeskCell(4, RocketPartType::FuelTank, 2);
  SaveDeskCell(7, RocketPartType::LootBox, 0);
  SaveDeskCell(9, RocketPartType::VipLootBox, 0);
  SaveRocketCell(SlotPosition::BottomRight, 5);
  SaveRocketCell(SlotPosition::HeatShield, 4);
  Build();
  const std::vector<std::string> before = DeskShows();
  EXPECT_EQ(before[0], "Booster 3");
  EXPECT_EQ(before[4], "FuelTank 2");
  EXPECT_EQ(before[7], "LootBox");
  EXPECT_EQ(before[9], "VipLootBox");
  EXPECT_EQ(RocketLevel(SlotPosition::BottomRight), 5);
  EXPECT_EQ(RocketLevel(SlotPosition::HeatShield), 4);
  EXPECT_EQ(RocketLevel(SlotPosition::FuelTank), 1);

  desk().SaveToPrefs();
  Rebuild();
  EXPECT_EQ(DeskShows(), before);
  EXPECT_EQ(RocketLevel(SlotPosition::BottomRight), 5);
  EXPECT_EQ(RocketLevel(SlotPosition::HeatShield), 4);
}

TEST_F(DeskPersistenceTest, ASaveWithACellOutOfTheListMovesAndCopiesNothing) {
  SaveDeskCell(2, RocketPartType::Booster, 6);
  SaveDeskCell(3, RocketPartType::HeatShield, 2);
  SaveDeskCell(8, RocketPartType::FuelTank, 4);
  Build();
  // The module-X crate takes cell 1 out of the list while it is open; the cells after it sit one
  // place lower in the list.
  auto& list = desk().deskSlots;
  list.erase(list.begin() + 1);
  ASSERT_EQ(desk().GetSlotIndex(&cell(3)), 2);
  cell(5).Initialize(RocketPartType::Booster, 1);
  desk().SaveToPrefs();

  Rebuild();
  const std::vector<std::string> expected = {"Empty", "Empty", "Booster 6",  "HeatShield 2", "Empty", "Booster 1",
                                             "Empty", "Empty", "FuelTank 4", "Empty",        "Empty", "Empty"};
  EXPECT_EQ(DeskShows(), expected);
}

TEST_F(DeskPersistenceTest, WhatADeskCellCannotHoldLoadsEmpty) {
  struct Case {
    const char* what;
    int type;
    int level;
    const char* shows;
  };
  const std::vector<Case> cases = {
      {"a stored star", static_cast<int>(RocketPartType::Star), 0, "Empty"},
      {"a booster above the cap", static_cast<int>(RocketPartType::Booster), 401, "Empty"},
      {"a heat shield below zero", static_cast<int>(RocketPartType::HeatShield), -3, "Empty"},
      {"a state that does not exist", 42, 5, "Empty"},
      {"the sell state", static_cast<int>(RocketPartType::Sell), 2, "Empty"},
      {"a module kind at level 0 keeps the built look", static_cast<int>(RocketPartType::FuelTank), 0, "Empty"},
      {"a module at the cap", static_cast<int>(RocketPartType::Booster), 400, "Booster 400"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SaveManager::SetInt(SaveManager::SlotType + static_cast<int>(i), cases[i].type);
    SaveManager::SetInt(SaveManager::SlotLevel + static_cast<int>(i), cases[i].level);
  }
  Build();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Shows(cell(static_cast<int>(i))), cases[i].shows) << cases[i].what;
}

TEST_F(DeskPersistenceTest, OnlyThePlayersRocketWritesItsPositions) {
  Build();
  rocketCell(SlotPosition::BottomRight).Initialize(RocketPartType::Booster, 7);
  EventManager::OnRocketModuleChanged.Raise();
  EXPECT_EQ(store().GetInt("BottomRight", -1), 7);

  // A second rocket (as the rival would be) loads the same keys and never writes them.
  auto* rival = Desk::BuildRocket(world, nullptr, *Assets().rockets->At(0), Assets());
  rival->SetEnabled(true);
  Frame();
  ASSERT_FALSE(rival->rocketSlots.empty());
  for (auto& c : rival->rocketSlots)
    if (c->slotPosition == SlotPosition::BottomLeft) c->Initialize(RocketPartType::Booster, 9);
  EventManager::OnRocketModuleChanged.Raise();
  EXPECT_EQ(store().GetInt("BottomLeft", -1), 0);
}

}  // namespace
