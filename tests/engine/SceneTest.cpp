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

// Fault: a load asked for from OnDestroy or OnDisable while a scene was unloading re-entered the
// load, so two scenes were built and both stayed; objects made in OnDestroy during the unload
// survived into the next scene, and a builder even ran inside the world's destructor.
TEST(SceneTest, SceneLoadDuringUnloadIsQueuedAndAppliedAfterTheCurrentLoad) {
  // On its way out, asks for a scene and leaves an effect behind, as a level screen might.
  struct Leaver : engine::Component {
    int next;
    bool fromDisable;
    Leaver(int n, bool disable) : next(n), fromDisable(disable) {}
    void OnDisable() override {
      if (fromDisable) Ask();
    }
    void OnDestroy() override {
      if (!fromDisable) Ask();
    }
    void Ask() {
      world().LoadScene(next);
      world().CreateObject("effect of " + gameObject()->name());
    }
  };
  for (bool fromDisable : {false, true}) {
    SCOPED_TRACE(fromDisable ? "asked in OnDisable" : "asked in OnDestroy");
    std::vector<std::string> built;
    engine::World world;
    world.SetBuildList({
        [&](engine::World& w) {
          built.push_back("boot");
          w.CreateObject("boot")->AddComponent<Leaver>(2, fromDisable);
        },
        [&](engine::World& w) {
          built.push_back("level 1");
          w.CreateObject("level 1");
        },
        [&](engine::World& w) {
          built.push_back("level 2");
          w.CreateObject("level 2");
        },
    });
    world.LoadScene(0);
    world.Tick(1.0 / 30);
    world.LoadScene(1);  // outside a frame: at once; the boot object's callback asks for level 2
    world.Tick(1.0 / 30);
    EXPECT_EQ(built, (std::vector<std::string>{"boot", "level 1", "level 2"}));
    EXPECT_EQ(world.activeSceneIndex(), 2);
    std::vector<std::string> alive;
    for (auto& go : world.objects()) alive.push_back(go->name());
    EXPECT_EQ(alive, (std::vector<std::string>{"level 2"}));
  }
}

TEST(SceneTest, ALoadAskedForWhileTheWorldIsTornDownBuildsNothing) {
  struct Leaver : engine::Component {
    void OnDestroy() override { world().LoadScene(1); }
  };
  int builds = 0;
  {
    engine::World world;
    world.SetBuildList({[](engine::World& w) { w.CreateObject("boot")->AddComponent<Leaver>(); },
                        [&](engine::World& w) {
                          ++builds;
                          w.CreateObject("level");
                        }});
    world.LoadScene(0);
    world.Tick(1.0 / 30);
  }
  EXPECT_EQ(builds, 0);
}

}  // namespace
