// Start runs once for every component, on the frame after it could first run: added, enabled,
// or its object activated (by itself, by a parent, or by moving under an active parent), also
// after many frames in which nothing in the scene changed, and also when another Start adds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace {

int starts = 0;

struct Starts : engine::Component {
  void Start() override { ++starts; }
};
// Its Start adds a component to its parent, which the pass of starts has gone past already.
struct AddsOnStart : engine::Component {
  void Start() override {
    ++starts;
    transform().parent()->gameObject()->AddComponent<Starts>();
  }
};

TEST(StartPassTest, AComponentStartsOnceTheFrameAfterItCanRun) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, engine::GameObject& idle)> wake;  // after 5 quiet frames
    int startsAfterOneFrame;
    int startsAfterTwoFrames;
  };
  const std::vector<Case> cases = {
      {"added", [](engine::World&, engine::GameObject& go) { go.AddComponent<Starts>(); }, 1, 1},
      {"enabled", [](engine::World&, engine::GameObject& go) { go.GetComponent<Starts>()->SetEnabled(true); }, 1, 1},
      {"its object activated", [](engine::World&, engine::GameObject& go) { go.SetActive(true); }, 1, 1},
      {"its parent activated",
       [](engine::World&, engine::GameObject& go) { go.transform().parent()->gameObject()->SetActive(true); }, 1, 1},
      {"moved under an active parent",
       [](engine::World& w, engine::GameObject& go) {
         go.transform().SetParent(&w.CreateObject("Active")->transform());
       },
       1, 1},
      {"added by another's Start", [](engine::World&, engine::GameObject& go) { go.AddComponent<AddsOnStart>(); }, 1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    starts = 0;
    engine::World world;
    engine::GameObject* parent = world.CreateObject("Parent");
    engine::GameObject* go = world.CreateObject("Thing", &parent->transform());
    const std::string name = c.name;
    if (name == "enabled") go->AddComponent<Starts>()->SetEnabled(false);
    if (name == "its object activated") {
      go->SetActive(false);
      go->AddComponent<Starts>();
    }
    if (name == "its parent activated" || name == "moved under an active parent") {
      parent->SetActive(false);
      go->AddComponent<Starts>();
    }
    for (int i = 0; i < 5; ++i) world.Tick(1.0 / 30.0);
    ASSERT_EQ(starts, 0);
    c.wake(world, *go);
    world.Tick(1.0 / 30.0);
    EXPECT_EQ(starts, c.startsAfterOneFrame);
    world.Tick(1.0 / 30.0);
    EXPECT_EQ(starts, c.startsAfterTwoFrames);
    for (int i = 0; i < 5; ++i) world.Tick(1.0 / 30.0);
    EXPECT_EQ(starts, c.startsAfterTwoFrames) << "once only";
  }
}

}  // namespace
