// The desk answers the economy's module-levels questions: the top level, the merge cap and the
// spawn level come from the level's desk when there is one and from the store between scenes, and
// a raised spawn level reaches the desk at once.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "core/SaveManager.h"
#include "desk/DeskModuleLevels.h"
#include "economy/ModuleLevelsPort.h"

namespace {

using Quillmark::Core::SaveManager;
using Quillmark::Economy::ModuleLevelsPort;

class DeskModuleLevelsTest : public DeskFixture {
 protected:
  ModuleLevelsPort& Port() {
    ModuleLevelsPort* port = ModuleLevelsPort::Current();
    EXPECT_NE(port, nullptr) << "start-up installs the desk's answer";
    return *port;
  }
};

TEST_F(DeskModuleLevelsTest, BetweenScenesTheStoreAnswers) {
  EXPECT_EQ(Port().MaxMergeLevel(), Quillmark::InputManager::maxMergeLevel);
  EXPECT_EQ(Port().MergeLevel(), 2) << "a fresh save merges up to level 2";
  EXPECT_EQ(Port().ModuleSpawnLevel(), 1);
  SaveMergeLevel(7);
  Port().SetModuleSpawnLevel(3);
  EXPECT_EQ(Port().MergeLevel(), 7);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::ModuleSpawnLevel, 1), 3);
  EXPECT_EQ(Port().ModuleSpawnLevel(), 3);
}

TEST_F(DeskModuleLevelsTest, InALevelTheDeskAnswersAndSpawnsAtTheRaisedLevelAtOnce) {
  SaveMergeLevel(5);
  Build();
  input().SetMergeLevel(6);
  EXPECT_EQ(Port().MergeLevel(), 6) << "the level's input manager holds the cap";
  Port().SetModuleSpawnLevel(4);
  EXPECT_EQ(desk()._spawnLevel, 4) << "the desk's next module arrives at the new level";
  EXPECT_EQ(Port().ModuleSpawnLevel(), 4);
  Port().SetModuleSpawnLevel(Quillmark::InputManager::maxMergeLevel + 1);
  EXPECT_EQ(Port().ModuleSpawnLevel(), Quillmark::InputManager::maxMergeLevel) << "the desk caps its spawn level";
}

}  // namespace
