// Tween lifetimes: completion and kill order, killing by handle and by target, targets that die,
// delayed calls and their owners, and callbacks that kill or start tweens.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"

using engine::Ease;
using engine::Tweens;

namespace {

constexpr double kDt = 0.25;

struct TweenLifetime : ::testing::Test {
  TweenLifetime() { world.SetClock(clock); }
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::World world{7};
  std::vector<std::string> events;
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(kDt);
      world.Tick(kDt);
    }
  }
  // A one-second linear tween of v to 1 that logs its callbacks under a name.
  engine::TweenHandle Logged(const std::string& name, float& v, float duration = 1.0f) {
    return Tweens(world)
        .To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { events.push_back(name + " start"); })
        .OnStepComplete([this, name] { events.push_back(name + " step"); })
        .OnComplete([this, name] { events.push_back(name + " complete"); })
        .OnKill([this, name] { events.push_back(name + " kill"); });
  }
};

// A component whose only job is to own delayed calls and tweens in these tests.
struct Owner : engine::Component {};

}  // namespace

TEST_F(TweenLifetime, CompletionRunsCompleteThenKillOnce) {
  float v = 0.0f;
  auto h = Logged("a", v);
  Run(4);
  EXPECT_EQ(events, (std::vector<std::string>{"a start", "a step", "a complete", "a kill"}));
  h.Kill();
  h.Complete();
  h.Pause();
  h.SetDelay(3.0f).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
  Run(8);
  EXPECT_EQ(events.size(), 4u);  // a dead handle does nothing
  EXPECT_EQ(h.Elapsed(), 0.0f);
}

TEST_F(TweenLifetime, KillWithAndWithoutCompleting) {
  struct Case {
    bool complete;
    float value;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {false, 0.5f, {"a start", "a kill"}},
      {true, 1.0f, {"a start", "a step", "a complete", "a kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "complete" : "plain kill");
    events.clear();
    float v = 0.0f;
    auto h = Logged("a", v);
    Run(2);
    h.Kill(c.complete);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(v, c.value);
    Run(4);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(TweenLifetime, CompletingATweenStillInItsDelayStartsItFirst) {
  float v = 0.25f;
  Logged("a", v).SetDelay(5.0f);
  Run(1);
  EXPECT_EQ(Tweens(world).KillAll(true), 1);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a start", "a step", "a complete", "a kill"}));
}

TEST_F(TweenLifetime, KillTweensOfTargetTakesItsObjectsAndComponentsTweensOnly) {
  auto* box = world.CreateObject("box");
  auto* other = world.CreateObject("other");
  auto* renderer = box->AddComponent<engine::MeshRenderer>();
  auto move = Tweens(world).MoveLocal(box->transform(), {1, 0, 0}, 1.0f);
  auto fade = Tweens(world).Fade(*renderer, 0.0f, 1.0f);
  auto spin = Tweens(world).RotateLocal(other->transform(), {0, 90, 0}, 1.0f);
  float v = 0.0f;
  auto value = Logged("v", v).SetTarget(box);
  Run(1);
  EXPECT_TRUE(Tweens(world).IsTweening(box));
  EXPECT_EQ(Tweens(world).KillTweensOf(renderer, true), 1);  // the component only
  EXPECT_EQ(renderer->color().a, 0.0f);
  EXPECT_TRUE(move.IsActive());
  EXPECT_EQ(Tweens(world).KillTweensOf(box), 2);  // its transform tween and the value bound to it
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_FALSE(Tweens(world).IsTweening(box));
  EXPECT_TRUE(spin.IsActive());
  EXPECT_EQ(events.back(), "v kill");
}

TEST_F(TweenLifetime, ADestroyedTargetKillsItsTweenWithoutAnyCallback) {
  struct Case {
    std::string name;
    bool destroyComponentOnly;
    bool destroyParent;
  };
  const std::vector<Case> cases = {
      {"object", false, false},
      {"parent of the object", false, true},
      {"component", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto* parent = world.CreateObject("parent");
    const engine::Ref<engine::GameObject> parentRef(parent);
    auto* go = world.CreateObject("box", &parent->transform());
    auto* owner = go->AddComponent<Owner>();
    float v = 0.0f;
    auto value = Logged("v", v).SetTarget(owner);
    auto move = Tweens(world).MoveLocal(go->transform(), {1, 0, 0}, 10.0f).OnComplete([&] { FAIL(); });
    Run(1);
    if (c.destroyComponentOnly)
      world.Destroy(owner);
    else
      world.Destroy(c.destroyParent ? parent : go);
    Run(1);  // the destroy happens at the end of this frame
    Run(8);
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(move.IsActive(), c.destroyComponentOnly);
    EXPECT_EQ(events, (std::vector<std::string>{"v start"}));
    Tweens(world).KillAll();
    world.Destroy(parentRef.Get());  // whatever is left of the case
    Run(1);
  }
}

// Fault: SetTarget replaced the object a transform or renderer tween depends on, so after
// SetTarget(owner) (or nullptr) and destroying the tweened object, the next frame wrote its freed
// transform. The target is only a key now: the tween still dies with what it writes to.
TEST_F(TweenLifetime, ARetargetedTransformTweenDiesWithTheObjectItWritesTo) {
  struct Case {
    const char* what;
    std::function<engine::TweenHandle(engine::GameObject&)> start;
  };
  const std::vector<Case> cases = {
      {"move",
       [&](engine::GameObject& g) {
         return Tweens(world).Move(g.transform(), {0, 5, 0}, 1.0f);
       }},
      {"local move",
       [&](engine::GameObject& g) {
         return Tweens(world).MoveLocal(g.transform(), {0, 5, 0}, 1.0f);
       }},
      {"rotate",
       [&](engine::GameObject& g) {
         return Tweens(world).Rotate(g.transform(), {0, 90, 0}, 1.0f);
       }},
      {"scale", [&](engine::GameObject& g) { return Tweens(world).Scale(g.transform(), 2.0f, 1.0f); }},
      {"punch",
       [&](engine::GameObject& g) {
         return Tweens(world).PunchScale(g.transform(), {1, 1, 1}, 1.0f);
       }},
      {"shake",
       [&](engine::GameObject& g) {
         return Tweens(world).ShakePosition(g.transform(), {1, 1, 0}, 1.0f);
       }},
      {"colour",
       [&](engine::GameObject& g) {
         return Tweens(world).Color(*g.AddComponent<engine::MeshRenderer>(), {1, 0, 0, 1}, 1.0f);
       }},
      {"fade",
       [&](engine::GameObject& g) { return Tweens(world).Fade(*g.AddComponent<engine::MeshRenderer>(), 0.0f, 1.0f); }},
  };
  auto* keeper = world.CreateObject("keeper");
  auto* owner = keeper->AddComponent<Owner>();
  for (const Case& c : cases) {
    for (bool toNull : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (toNull ? ", target set to none" : ", target set to an owner"));
      auto* rocket = world.CreateObject("rocket");
      int calls = 0;
      auto h = c.start(*rocket).SetTarget(toNull ? nullptr : owner).OnUpdate([&] { ++calls; });
      Run(2);
      ASSERT_TRUE(h.IsActive());
      EXPECT_EQ(Tweens(world).IsTweening(owner), !toNull);  // the key finds it
      EXPECT_TRUE(Tweens(world).IsTweening(rocket));        // and so does what it writes to
      world.Destroy(rocket);
      Run(1);
      const int before = calls;
      Run(3);  // under ASan a write to the freed transform would stop the test here
      EXPECT_FALSE(h.IsActive());
      EXPECT_EQ(calls, before);
    }
  }
  // The key's own death kills the tween too, and the object it moved keeps its last pose.
  auto* rocket = world.CreateObject("rocket");
  auto h = Tweens(world).MoveLocal(rocket->transform(), {0, 5, 0}, 1.0f).SetTarget(owner);
  Run(2);
  world.Destroy(keeper);
  Run(1);
  const glm::vec3 at = rocket->transform().localPosition;
  Run(3);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(rocket->transform().localPosition, at);
}

// Fault: a Ref to an owner already destroyed read as "no owner", so the delayed call ran.
TEST_F(TweenLifetime, ADelayedCallWithADeadOwnerIsDropped) {
  auto* go = world.CreateObject("owner");
  engine::Ref<engine::Object> component(go->AddComponent<Owner>());
  engine::Ref<engine::Object> object(go);
  world.Destroy(go);
  Run(1);
  ASSERT_TRUE(component.Expired());
  int calls = 0;
  for (bool realTime : {false, true}) {
    EXPECT_FALSE(engine::After(
                     world, 0.5f, [&] { ++calls; }, realTime, component)
                     .IsActive());
    EXPECT_FALSE(engine::After(
                     world, 0.5f, [&] { ++calls; }, realTime, object)
                     .IsActive());
  }
  const engine::Ref<engine::Object> none;
  EXPECT_FALSE(none.Expired());
  EXPECT_TRUE(engine::After(
                  world, 0.5f, [&] { ++calls; }, false, none)
                  .IsActive());  // no owner at all
  Run(30);
  EXPECT_EQ(calls, 1);
}

// Fault (drift): a looping delayed call of one second, as a persisted ticker uses, fell behind
// the clock when frame times summed in floating point fell short of whole seconds.
TEST_F(TweenLifetime, DelayedCallsDoNotDriftBehindTheClock) {
  for (bool realTime : {false, true}) {
    for (double step : {1.0 / 30.0, 1.0 / 50.0, 1.0 / 60.0}) {
      SCOPED_TRACE(std::string(realTime ? "real time, " : "game time, ") + std::to_string(step));
      engine::World w;
      auto manual = std::make_shared<engine::ManualClock>();
      w.SetClock(manual);
      int ticks = 0, once = 0;
      engine::After(
          w, 1.0f, [&] { ++ticks; }, realTime)
          .SetLoops(-1);
      engine::After(
          w, 1000.0f, [&] { ++once; }, realTime);
      const int frames = static_cast<int>(std::lround(1000.0 / step));
      for (int i = 0; i < frames; ++i) {
        manual->Advance(step);
        w.Tick(step);
      }
      EXPECT_EQ(ticks, 1000);
      EXPECT_EQ(once, 1);
    }
  }
}

TEST_F(TweenLifetime, ADelayedCallRunsOnceOnTimeOrNeverWithoutItsOwner) {
  auto* go = world.CreateObject("owner");
  auto* owner = go->AddComponent<Owner>();
  int owned = 0, free = 0, realTime = 0;
  engine::After(
      world, 1.0f, [&] { ++owned; }, false, owner);
  auto h = engine::After(world, 1.0f, [&] { ++free; });
  engine::After(
      world, 1.0f, [&] { ++realTime; }, true, go);
  world.time.timeScale = 0.5f;
  Run(3);
  world.Destroy(go);
  Run(1);  // the real-time call is due this frame, before its owner goes at the end of it
  EXPECT_EQ(realTime, 1);
  EXPECT_EQ(free, 0);
  Run(4);
  EXPECT_EQ(free, 1);
  EXPECT_FALSE(h.IsActive());
  Run(8);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(free, 1);
  EXPECT_EQ(realTime, 1);
  EXPECT_EQ(Tweens(world).ActiveCount(), 0);
}

TEST_F(TweenLifetime, ADelayedCallCanBeKilledOrRepeated) {
  int calls = 0, repeats = 0;
  auto h = engine::After(world, 0.5f, [&] { ++calls; });
  engine::After(world, 0.5f, [&] { ++repeats; }).SetLoops(3);
  Run(1);
  h.Kill();
  Run(8);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(repeats, 3);
}

TEST_F(TweenLifetime, CallbacksMayKillAndStartTweens) {
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  engine::TweenHandle ha, hb, hd;
  int aUpdates = 0;
  // a kills itself on its second update, and b (which runs after it in the same pass).
  ha = Logged("a", a).OnUpdate([&] {
    if (++aUpdates == 2) {
      ha.Kill();
      hb.Kill();
    }
  });
  hb = Logged("b", b);
  // c kills everything, itself included, from its completion, and starts d there.
  Logged("c", c, 0.5f).OnComplete([&] {
    events.push_back("c complete");
    Tweens(world).KillAll();
    hd = Logged("d", d, 0.25f);
  });
  Run(2);
  EXPECT_FALSE(ha.IsActive());
  EXPECT_FALSE(hb.IsActive());
  EXPECT_EQ(aUpdates, 2);
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0.25f);         // killed before its second update
  EXPECT_TRUE(hd.IsActive());  // made during the pass: runs from the next frame
  EXPECT_EQ(d, 0.0f);
  Run(1);
  EXPECT_EQ(d, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a start", "b start", "c start", "a kill", "b kill", "c step",
                                              "c complete", "c kill", "d start", "d step", "d complete", "d kill"}));
}

TEST_F(TweenLifetime, ACallbackReplacedFromInsideItselfTakesOverAfterwards) {
  float v = 0.0f;
  int first = 0, second = 0;
  engine::TweenHandle h;
  h = Tweens(world).To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] {
    ++first;
    h.OnUpdate([&] { ++second; });
  });
  Run(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenLifetime, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  engine::LogCapture log;
  float v = 0.0f, w = 0.0f;
  Tweens(world).To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).OnStart([] {
    throw std::runtime_error("bad start");
  });
  Tweens(world).To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.5f);
  Run(2);
  EXPECT_TRUE(log.Contains("bad start"));
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(w, 1.0f);
}

TEST_F(TweenLifetime, AHandleUsedAfterItsComponentTargetDiedDoesNotTouchIt) {
  struct Case {
    std::string name;
    std::function<void(const engine::TweenHandle&)> use;
  };
  const std::vector<Case> cases = {
      {"Goto", [](const engine::TweenHandle& h) { h.Goto(0.9f); }},
      {"Complete", [](const engine::TweenHandle& h) { h.Complete(); }},
      {"Restart", [](const engine::TweenHandle& h) { h.Restart(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = world.CreateObject("box");
    auto* owner = go->AddComponent<Owner>();
    int writes = 0;
    // The setter stands for one that writes into the component.
    auto h = Tweens(world)
                 .To([] { return 0.0f; }, [&writes](float) { ++writes; }, 1.0f, 1.0f)
                 .SetTarget(owner)
                 .OnComplete([] { FAIL(); })
                 .OnKill([] { FAIL(); });
    Run(1);
    world.Destroy(owner);
    Run(1);  // the tween ran in this frame; the component went at its end
    const int before = writes;
    c.use(h);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(h.IsActive());
    world.Destroy(go);
    Run(1);
  }
}
