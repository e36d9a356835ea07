// A scene load asked for outside a frame is applied at once, unless a LoadHold is held: then it
// waits, and is applied when the outermost hold is released, on the world that asked for it.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/LoadHold.h"
#include "engine/World.h"

namespace {

// A world with two scenes, "boot" and "level", with the boot scene loaded.
struct TwoScenes {
  TwoScenes() {
    world.SetBuildList({[](engine::World& w) { w.CreateObject("boot"); },
                        [](engine::World& w) { w.CreateObject("level"); }});
    world.LoadScene(0);
  }
  bool Shows(const char* name) { return world.Find(name) != nullptr; }
  engine::World world;
};

TEST(LoadHoldTest, LoadOutsideAnyHoldIsAppliedAtOnce) {
  TwoScenes s;
  ASSERT_TRUE(s.Shows("boot"));
  s.world.LoadScene(1);
  EXPECT_TRUE(s.Shows("level"));
  EXPECT_FALSE(s.Shows("boot"));
  EXPECT_FALSE(s.world.sceneLoadPending());
}

// How many holds are stacked when the load is asked for; it lands when the last one goes.
struct NestedCase {
  const char* name;
  int holds;
};

TEST(LoadHoldTest, LoadInsideHoldsWaitsForTheOutermostRelease) {
  const NestedCase cases[] = {{"one hold", 1}, {"two nested holds", 2}, {"three nested holds", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TwoScenes s;
    {
      std::optional<engine::LoadHold> holds[3];
      for (int i = 0; i < c.holds; ++i) holds[i].emplace();
      s.world.LoadScene(1);
      for (int i = c.holds - 1; i >= 0; --i) {
        EXPECT_TRUE(s.Shows("boot")) << "with " << i + 1 << " holds still held";
        EXPECT_TRUE(s.world.sceneLoadPending());
        holds[i].reset();
      }
      EXPECT_TRUE(s.Shows("level"));
      EXPECT_FALSE(s.Shows("boot"));
      EXPECT_FALSE(s.world.sceneLoadPending());
    }
    EXPECT_FALSE(engine::LoadHold::Held());
  }
}

TEST(LoadHoldTest, TheLastLoadAskedInsideAHoldWins) {
  TwoScenes s;
  {
    engine::LoadHold hold;
    s.world.LoadScene(1);
    s.world.LoadScene(0);
  }
  EXPECT_TRUE(s.Shows("boot"));
  EXPECT_FALSE(s.Shows("level"));
}

TEST(LoadHoldTest, AHoldInsideAFrameLeavesTheLoadToTheFrameEnd) {
  TwoScenes s;
  struct Asker : engine::Component {
    void Update() override {
      engine::LoadHold hold;
      world().LoadScene(1);
    }
  };
  s.world.CreateObject("asker")->AddComponent<Asker>();
  s.world.Tick(1.0 / 30);  // the asker starts; its load lands when the frame ends
  EXPECT_TRUE(s.Shows("level"));
  EXPECT_FALSE(s.world.sceneLoadPending());
}

TEST(LoadHoldTest, AWorldDestroyedWhileItsLoadWaitsIsForgotten) {
  int built = 0;
  {
    engine::LoadHold hold;
    {
      auto world = std::make_unique<engine::World>();
      world->SetBuildList({[&](engine::World&) { ++built; }, [&](engine::World&) { ++built; }});
      world->LoadScene(1);
      EXPECT_EQ(built, 0);
    }
  }  // releasing the hold must not touch the destroyed world
  EXPECT_EQ(built, 0);
  EXPECT_FALSE(engine::LoadHold::Held());
}

}  // namespace
