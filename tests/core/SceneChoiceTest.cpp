// LevelManager's choice of the level scene: the offset of the publisher's scene, the wrap past
// the last level scene, the repair of a level index of 0, and a build without level scenes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "engine/Log.h"

using namespace Quillmark::Core;

namespace {

TEST(SceneChoice, LevelsMapOntoTheLevelScenesAndWrap) {
  struct Case {
    int scenes;
    bool publisher;
    int level;
    int buildIndex;
  };
  const std::vector<Case> cases = {
      // 7 scenes with the publisher's: boot, publisher, then 5 level scenes.
      {7, true, 1, 2},
      {7, true, 3, 4},
      {7, true, 5, 6},
      {7, true, 6, 2},
      {7, true, 10, 6},
      {7, true, 11, 2},
      // 4 scenes without: boot, then 3 level scenes.
      {4, false, 1, 1},
      {4, false, 4, 1},
      {4, false, 9, 3},
      {4, false, 3, 3},
      // One level scene plays every level.
      {3, true, 1, 2},
      {3, true, 57, 2},
      {2, false, 12, 1},
  };
  for (const auto& c : cases) {
    const auto index = LevelManager::SceneIndexForLevel(c.level, c.scenes, c.publisher);
    ASSERT_TRUE(index.has_value()) << c.scenes << " scenes, level " << c.level;
    EXPECT_EQ(*index, c.buildIndex) << c.scenes << " scenes, level " << c.level;
  }
}

TEST(SceneChoice, ABuildWithoutLevelScenesHasNoChoice) {
  EXPECT_FALSE(LevelManager::SceneIndexForLevel(1, 1, false).has_value());
  EXPECT_FALSE(LevelManager::SceneIndexForLevel(1, 2, true).has_value());
  EXPECT_FALSE(LevelManager::SceneIndexForLevel(4, 0, false).has_value());
}

class LevelLoadTest : public FlowFixture {
 protected:
  // A build of `scenes` scenes; each one records its index when built. Scene 0 holds a
  // LevelManager wired to the game's level index.
  void Boot(int scenes, bool publisher) {
    std::vector<engine::SceneBuilder> list;
    list.push_back([this, publisher](engine::World& w) {
      built.push_back(0);
      auto* go = w.CreateObject("Boot");
      go->SetActive(false);
      w.DontDestroyOnLoad(go);
      auto* lm = go->AddComponent<LevelManager>();
      lm->levelIndex = &Int("levelIndex");
      lm->isMarmotSDKActivated = publisher;
      go->SetActive(true);
    });
    for (int i = 1; i < scenes; ++i) list.push_back([this, i](engine::World&) { built.push_back(i); });
    world.SetBuildList(list);
    world.LoadScene(0);
  }
  std::vector<int> built;
};

TEST_F(LevelLoadTest, ALevelIndexOfZeroIsRepairedToOne) {
  Int("levelIndex").SetValue(0);
  int loaded = 0;
  auto sub = EventManager::OnGameLoaded.Listen([&] { ++loaded; });
  Boot(4, false);
  EXPECT_EQ(Int("levelIndex").Value(), 1);
  EXPECT_EQ(store().GetInt("levelIndex"), 1);
  EXPECT_EQ(built, (std::vector<int>{0, 1}));
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(loaded, 1);
}

TEST_F(LevelLoadTest, TheLevelIndexKeepsItsValueWhenTheSceneWraps) {
  Int("levelIndex").SetValue(9);
  Boot(4, false);
  EXPECT_EQ(world.activeSceneIndex(), 3);
  EXPECT_EQ(Int("levelIndex").Value(), 9);
}

TEST_F(LevelLoadTest, OnGameLoadedGoesOutBeforeTheLevelSceneIsBuilt) {
  std::vector<int> builtWhenLoaded;
  auto sub = EventManager::OnGameLoaded.Listen([&] { builtWhenLoaded = built; });
  Boot(3, true);
  EXPECT_EQ(builtWhenLoaded, (std::vector<int>{0}));
  EXPECT_EQ(built, (std::vector<int>{0, 2}));
}

TEST_F(LevelLoadTest, ABuildWithNoLevelSceneLogsAndStays) {
  engine::LogCapture log;
  int loaded = 0;
  auto sub = EventManager::OnGameLoaded.Listen([&] { ++loaded; });
  Boot(2, true);  // the boot and the publisher's scene only
  EXPECT_EQ(world.activeSceneIndex(), 0);
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(log.Contains("no level scene"));
  Frames(2);
  EXPECT_EQ(world.activeSceneIndex(), 0);
}

TEST_F(LevelLoadTest, ARetryReloadsTheLevelSceneAtTheEndOfTheFrame) {
  Boot(2, false);
  Frames(1);
  ASSERT_EQ(built, (std::vector<int>{0, 1}));
  std::vector<int> builtDuringRaise;
  DuringNextFrame([&] {
    EventManager::OnLevelRetried.Raise();
    builtDuringRaise = built;
  });
  Frames(1);
  EXPECT_EQ(builtDuringRaise, (std::vector<int>{0, 1}));
  EXPECT_EQ(built, (std::vector<int>{0, 1, 1}));
}

}  // namespace
