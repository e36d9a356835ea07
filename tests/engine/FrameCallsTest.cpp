// The frame loop calls Update, LateUpdate and FixedUpdate only on components whose class has
// them, and passes over objects that hold none; whatever a class does have is still called, on
// every object, however the class declares it and whatever else shares its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace {

using Calls = std::vector<std::string>;
constexpr double kStep = 0.02;  // the fixed step: one FixedUpdate a frame
Calls heard;

// Nothing per frame: never called, only counted out.
struct Quiet : engine::Component {};

struct Updates : engine::Component {
  void Update() override { heard.push_back("Update"); }
};
struct LateOnly : engine::Component {
  void LateUpdate() override { heard.push_back("LateUpdate"); }
};
struct FixedOnly : engine::Component {
  void FixedUpdate() override { heard.push_back("FixedUpdate"); }
};
// The callback comes from a base class between it and Component.
struct InheritsUpdates : Updates {};
// The override is not public: it still runs.
class HiddenUpdate : public engine::Component {
 private:
  void Update() override { heard.push_back("HiddenUpdate"); }
};

TEST(FrameCallsTest, WhatEachClassHasIsWhatItIsCalledWith) {
  static_assert(engine::FrameCallsOf<Quiet>() == 0);
  static_assert(engine::FrameCallsOf<Updates>() == engine::kFrameCallUpdate);
  static_assert(engine::FrameCallsOf<InheritsUpdates>() == engine::kFrameCallUpdate);
  static_assert(engine::FrameCallsOf<LateOnly>() == engine::kFrameCallLateUpdate);
  static_assert(engine::FrameCallsOf<FixedOnly>() == engine::kFrameCallFixedUpdate);
  static_assert(engine::FrameCallsOf<HiddenUpdate>() & engine::kFrameCallUpdate, "a doubt is a call");

  struct Case {
    const char* name;
    void (*add)(engine::GameObject&);
    Calls frame;  // one frame as long as a fixed step: FixedUpdate, then Update, then LateUpdate
  };
  const std::vector<Case> cases = {
      {"nothing per frame", [](engine::GameObject& go) { go.AddComponent<Quiet>(); }, {}},
      {"an update beside a quiet one",
       [](engine::GameObject& go) {
         go.AddComponent<Quiet>();
         go.AddComponent<Updates>();
       },
       {"Update"}},
      {"one of each, added quiet first",
       [](engine::GameObject& go) {
         go.AddComponent<Quiet>();
         go.AddComponent<LateOnly>();
         go.AddComponent<FixedOnly>();
         go.AddComponent<Updates>();
       },
       {"FixedUpdate", "Update", "LateUpdate"}},
      {"from a base class", [](engine::GameObject& go) { go.AddComponent<InheritsUpdates>(); }, {"Update"}},
      {"a private override", [](engine::GameObject& go) { go.AddComponent<HiddenUpdate>(); }, {"HiddenUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    c.add(*world.CreateObject("Thing"));
    world.Tick(kStep);  // the starts
    heard.clear();
    world.Tick(kStep);
    EXPECT_EQ(heard, c.frame);
  }
}

TEST(FrameCallsTest, AnObjectKeepsItsCallsUntilTheLastComponentWithThemIsGone) {
  engine::World world;
  auto* go = world.CreateObject("Thing");
  auto* first = go->AddComponent<Updates>();
  go->AddComponent<Quiet>();
  auto* second = go->AddComponent<Updates>();
  world.Tick(1.0 / 30.0);
  heard.clear();
  world.Destroy(first);
  world.Tick(1.0 / 30.0);  // still called this frame: destroyed at its end
  heard.clear();
  world.Tick(1.0 / 30.0);
  EXPECT_EQ(heard, Calls{"Update"}) << "the second one is still heard";
  world.Destroy(second);
  world.Tick(1.0 / 30.0);
  heard.clear();
  world.Tick(1.0 / 30.0);
  EXPECT_TRUE(heard.empty());
  go->AddComponent<LateOnly>();
  world.Tick(1.0 / 30.0);  // its start
  heard.clear();
  world.Tick(1.0 / 30.0);
  EXPECT_EQ(heard, Calls{"LateUpdate"}) << "a component added later brings its calls";
}

}  // namespace
