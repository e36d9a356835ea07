// Scenes: a load takes effect at the end of the frame; keep-alive objects survive; Start runs on
// the next frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

struct Counter : engine::Component {
  int* starts;
  int* destroys;
  Counter(int* s, int* d) : starts(s), destroys(d) {}
  void Start() override { ++*starts; }
  void OnDestroy() override { ++*destroys; }
};

TEST(SceneTest, LoadTakesEffectAtEndOfFrameAndKeepsKeepAliveObjects) {
  engine::World world;
  int starts = 0, destroys = 0;
  world.SetBuildList({
      [&](engine::World& w) { w.CreateObject("boot")->AddComponent<Counter>(&starts, &destroys); },
      [&](engine::World& w) { w.CreateObject("level")->AddComponent<Counter>(&starts, &destroys); },
  });
  world.LoadScene(0);
  auto* keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  world.Tick(1.0 / 30);
  EXPECT_EQ(starts, 1);

  class Loader : public engine::Component {
   public:
    void Update() override {
      if (!asked) world().LoadScene(1);
      asked = true;
      sawBootDuringFrame = world().Find("boot") != nullptr;
    }
    bool asked = false;
    bool sawBootDuringFrame = false;
  };
  auto* loader = keeper->AddComponent<Loader>();
  world.Tick(1.0 / 30);  // Loader starts and asks; the load lands at the end of this frame
  EXPECT_TRUE(loader->sawBootDuringFrame);
  EXPECT_EQ(world.Find("boot"), nullptr);
  EXPECT_NE(world.Find("level"), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(starts, 1);  // the level object starts on the next frame
  world.Tick(1.0 / 30);
  EXPECT_EQ(starts, 2);
}

TEST(SceneTest, LoadOfUnknownIndexIsRefusedAndNothingChanges) {
  engine::World world;
  world.SetBuildList({[](engine::World& w) { w.CreateObject("boot"); }});
  world.LoadScene(0);
  world.LoadScene(5);
  world.Tick(1.0 / 30);
  EXPECT_NE(world.Find("boot"), nullptr);
  EXPECT_EQ(world.activeSceneIndex(), 0);
}

TEST(SceneTest, LoadAskedForWhileBuildingWaitsForTheBuilderToReturn) {
  // The boot scene asks for the first level from inside its builder: the boot scene is finished
  // (its later objects exist and its keep-alive marks are made) before the level replaces it.
  engine::World world;
  std::vector<std::string> order;
  world.SetBuildList({
      [&](engine::World& w) {
        auto* keeper = w.CreateObject("keeper");
        w.LoadScene(1);
        order.push_back(w.activeSceneIndex() == 0 ? "boot still active" : "level already built");
        w.DontDestroyOnLoad(keeper);
        w.CreateObject("boot extra");
      },
      [&](engine::World& w) {
        order.push_back("level built");
        w.CreateObject("level");
      },
  });
  world.LoadScene(0);
  EXPECT_EQ(order, (std::vector<std::string>{"boot still active", "level built"}));
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(world.Find("boot extra"), nullptr);
  EXPECT_NE(world.Find("level"), nullptr);
}

}  // namespace
