// The player's base rank for the generated leaderboard: each start moves it 100 to 299 places
// up, never starting the climb from better than 4000; the rank follows it.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/Random.h"

using namespace Quillmark::Core;

namespace {

class BaseRankTest : public FlowFixture {
 protected:
  // A build of the boot scene and one level scene, so LevelManager's load finds its level.
  BaseRankTest() {
    world.SetBuildList({[](engine::World&) {}, [](engine::World&) {}});
  }

  engine::GameObject* Boot() {
    auto* go = world.CreateObject("Boot");
    go->SetActive(false);
    world.DontDestroyOnLoad(go);
    go->AddComponent<LevelManager>()->levelIndex = &Int("levelIndex");
    go->SetActive(true);
    return go;
  }
};

TEST_F(BaseRankTest, EachStartClimbsFromTheStoredBaseRank) {
  struct Case {
    std::optional<int> stored;
    int climbFrom;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 17000}, {17000, 17000}, {5000, 5000}, {4000, 4000}, {3999, 4000}, {3900, 4000}, {-5, 4000},
  };
  // The climb is the generator's first draw in a world of this seed.
  const int climb = engine::Random(kSeed).Range(100, 300);
  ASSERT_GE(climb, 100);
  ASSERT_LT(climb, 300);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? *c.stored : -1);
    store().DeleteAll();
    if (c.stored) SaveManager::SetInt(SaveManager::PlayerBaseRank, *c.stored);
    world.random.Seed(kSeed);
    auto* go = Boot();
    EXPECT_EQ(LevelManager::GetRank(), c.stored ? *c.stored : 17000) << "the rank reads the base rank until set";
    Frames(1);  // the base rank moves on LevelManager's first frame
    EXPECT_EQ(SaveManager::GetInt(SaveManager::PlayerBaseRank, 0), c.climbFrom - climb);
    EXPECT_EQ(LevelManager::GetRank(), c.climbFrom - climb);
    world.Destroy(go);
    Frames(1);
  }
}

TEST_F(BaseRankTest, FromBelowTheFloorItEndsBetween3701And3900) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SaveManager::SetInt(SaveManager::PlayerBaseRank, 3900);
    world.random.Seed(seed);
    auto* go = Boot();
    Frames(1);
    const int rank = LevelManager::GetRank();
    EXPECT_GE(rank, 3701);
    EXPECT_LE(rank, 3900);
    world.Destroy(go);
    Frames(1);
  }
}

}  // namespace
