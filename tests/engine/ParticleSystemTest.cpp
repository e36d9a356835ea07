// Particle systems: how many particles live after a scripted clock (rate, bursts, delay, cycles,
// caps, stop), where they are (world or local space, gravity), how they look over their lives,
// and that their draws are seeded without touching the game's own generator.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"

using engine::ParticleSystem;

namespace {

// Frames of 0.25 s add up exactly in floats, so the counts below are exact.
constexpr double kDt = 0.25;

// The seed 11 is used again by the seeding test, which builds its own generator and a second world
// from it, so the numbers have to change together.
struct ParticleTest : ::testing::Test {
  ParticleTest() { world.SetClock(clock); }
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::World world{11};

  // Builds a system that emits nothing by itself: rate 0, speed 0 and a life of 10 s, so a count
  // equals what the setup asked for. The setup runs after these defaults and may override them.
  // The object stays inactive until the end, or the system could start playing on values the setup
  // has yet to change.
  ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& setup = {}) {
    auto* go = world.CreateObject("Effect");
    go->SetActive(false);  // tuned before it first plays, as a template would
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startLifetime = {10.0f, 10.0f};
    ps->startSpeed = {0.0f, 0.0f};
    ps->rateOverTime = 0.0f;
    if (setup) setup(*ps);
    go->SetActive(true);
    return ps;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(kDt);  // real time moves with the frames, for effects on unscaled time
      world.Tick(kDt);
    }
  }
};

// At 10 a second a frame is owed 2.5 particles, and the fraction is kept, so four frames give
// exactly 10. At 2 a second the first frame is owed 0.5 and emits none; the second brings it to 1.
TEST_F(ParticleTest, CountsFollowRatesBurstsAndCycles) {
  struct Case {
    const char* what;
    std::function<void(ParticleSystem&)> setup;
    int frames;
    int count;
  };
  // A frame covers its start but not its end. Bursts due at 0.5, 0.75 and 1.0 s give 15 after five
  // frames (1.25 s), but after three frames (0.75 s) the second is still waiting, which leaves 5.
  const std::vector<Case> cases = {
      {"10 a second for one second", [](ParticleSystem& p) { p.rateOverTime = 10.0f; }, 4, 10},
      {"a fraction is carried to the next frame", [](ParticleSystem& p) { p.rateOverTime = 2.0f; }, 1, 0},
      {"and paid when it adds up", [](ParticleSystem& p) { p.rateOverTime = 2.0f; }, 2, 1},
      {"a short life keeps a steady count",
       [](ParticleSystem& p) {
         // Two are born a frame and live for two frames, so deaths match births at 8 x 0.5 = 4.
         p.rateOverTime = 8.0f;
         p.startLifetime = {0.5f, 0.5f};
       },
       10, 4},
      {"a burst at 0", [](ParticleSystem& p) { p.bursts = {{.time = 0.0f, .count = 30}}; }, 1, 30},
      {"a burst repeated three times from 0.5 s",
       [](ParticleSystem& p) { p.bursts = {{.time = 0.5f, .count = 5, .cycles = 3, .interval = 0.25f}}; }, 5, 15},
      {"the repeats not yet reached",
       [](ParticleSystem& p) { p.bursts = {{.time = 0.5f, .count = 5, .cycles = 3, .interval = 0.25f}}; }, 3, 5},
      {"a looping cycle bursts again",
       [](ParticleSystem& p) {
         // Eight frames are two cycles, with bursts at 0 and 1 s; the one due at 2 s belongs to
         // the ninth frame.
         p.duration = 1.0f;
         p.bursts = {{.time = 0.0f, .count = 4}};
       },
       8, 8},
      {"a cycle that does not loop bursts once",
       [](ParticleSystem& p) {
         p.duration = 1.0f;
         p.looping = false;
         p.bursts = {{.time = 0.0f, .count = 4}};
       },
       8, 4},
      {"emission switched off",
       [](ParticleSystem& p) {
         p.emissionEnabled = false;
         p.rateOverTime = 10.0f;
         p.bursts = {{.time = 0.0f, .count = 4}};
       },
       4, 0},
      {"a start delay",
       [](ParticleSystem& p) {
         p.rateOverTime = 4.0f;
         p.startDelay = 0.5f;
       },
       4, 2},
      {"the cap",
       [](ParticleSystem& p) {
         p.rateOverTime = 100.0f;
         p.maxParticles = 7;
       },
       4, 7},
      {"no emission after a cycle that does not loop",
       [](ParticleSystem& p) {
         // The cycle ends with 8 x 0.5 = 4 born. They live 10 s, so emission in the four frames
         // after it would raise the count.
         p.rateOverTime = 8.0f;
         p.duration = 0.5f;
         p.looping = false;
       },
       6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = MakeSystem(c.setup);
    Run(c.frames);
    EXPECT_EQ(ps->particleCount(), c.count);
    // The cases share one world. Destroy only queues the object, and a tick of zero length removes
    // it without moving game time on.
    world.Destroy(ps->gameObject());
    world.Tick(0.0);
  }
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndClearDropsThem) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.rateOverTime = 8.0f;
    p.startLifetime = {1.0f, 1.0f};
  });
  Run(4);
  ASSERT_EQ(ps->particleCount(), 8);
  // A plain Stop ends emission, yet the system counts as playing while a particle is alive. Two
  // were born a frame, so they expire in pairs, 8 to 6, 4, 2 and 0, and isPlaying turns false with
  // the last pair.
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    Run(1);
    counts.push_back(ps->particleCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{6, 4, 2, 0}));
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  Run(2);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

// Emit adds its particles at once, with no frame run, and live particles alone are enough to make
// isPlaying true.
TEST_F(ParticleTest, EmitWorksWhileStopped) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) { p.playOnAwake = false; });
  Run(1);
  EXPECT_FALSE(ps->isPlaying());
  ps->Emit(12);
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
  for (auto space : {engine::ParticleSpace::World, engine::ParticleSpace::Local}) {
    const bool inWorld = space == engine::ParticleSpace::World;
    SCOPED_TRACE(inWorld ? "world" : "local");
    ParticleSystem* ps = MakeSystem([&](ParticleSystem& p) {
      p.simulationSpace = space;
      p.shape.kind = engine::ParticleShapeKind::Point;
      p.rateOverTime = 4.0f;  // one a frame
    });
    engine::Transform& t = ps->transform();
    for (int i = 0; i < 4; ++i) {
      // Set before the tick, so the frame's particle is born at the new place. Set after it, the
      // world list would read 0, 0, 1, 2.
      t.localPosition = {static_cast<float>(i), 0.0f, 0.0f};
      Run(1);
    }
    ASSERT_EQ(ps->particleCount(), 4);
    std::vector<float> xs;
    for (const auto& p : ps->particles()) xs.push_back(ps->WorldPosition(p).x);
    if (inWorld)
      EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3}));  // each where the emitter was
    else
      EXPECT_EQ(xs, (std::vector<float>{3, 3, 3, 3}));  // all on the emitter now
    world.Destroy(ps->gameObject());
    world.Tick(0.0);
  }
}

// Two units at 2 a unit owe 4 particles, and they are spread along the frame's path instead of
// piling up at its end.
TEST_F(ParticleTest, ATrailFillsTheDistanceTheEmitterCovered) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.simulationSpace = engine::ParticleSpace::World;
    p.shape.kind = engine::ParticleShapeKind::Point;
    p.rateOverDistance = 2.0f;  // one every half unit
  });
  Run(1);
  EXPECT_EQ(ps->particleCount(), 0);  // it has not moved yet
  ps->transform().localPosition = {0.0f, 2.0f, 0.0f};
  Run(1);
  ASSERT_EQ(ps->particleCount(), 4);
  std::vector<float> ys;
  for (const auto& p : ps->particles()) ys.push_back(p.position.y);
  EXPECT_EQ(ys, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));
}

// A new particle is neither moved nor aged in the frame of its birth, so the first Run shows the
// start velocity and the second makes one step. That step updates velocity first and moves by the
// new value: y becomes -9.81 x 0.25 x 0.25 = -0.613, where moving by the old velocity would leave
// it at 0.
TEST_F(ParticleTest, GravityAndSpeedMoveParticlesBySemiImplicitSteps) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.simulationSpace = engine::ParticleSpace::World;
    p.shape.kind = engine::ParticleShapeKind::Point;
    p.startSpeed = {4.0f, 4.0f};  // straight up along +y
    p.gravityModifier = 1.0f;
    p.bursts = {{.time = 0.0f, .count = 1}};
  });
  ps->transform().SetEulerAngles({0.0f, 0.0f, -90.0f});  // +y turned to +x
  Run(1);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_NEAR(ps->particles()[0].velocity.x, 4.0f, 1e-5f);
  Run(1);
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.25f, 1e-5f);
  EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.position.y, -9.81f * 0.25f * 0.25f, 1e-5f);
}

// The particle has age 0 after its first frame, so two more frames bring it to 0.5 of its 1 s
// life. The size curve multiplies the start size: 2 x 0.5 = 1.
TEST_F(ParticleTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.startLifetime = {1.0f, 1.0f};
    p.startSize = {2.0f, 2.0f};
    p.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    p.colorOverLifetime = engine::Gradient::Between({1, 1, 1, 1}, {1, 0, 0, 0});
    p.sizeOverLifetime = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    p.bursts = {{.time = 0.0f, .count = 1}};
  });
  Run(1);
  EXPECT_EQ(ps->particles()[0].color, glm::vec4(1.0f));
  Run(2);  // half its life
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(p.size, 1.0f, 1e-5f);
}

TEST_F(ParticleTest, DrawsAreSeededAndLeaveTheWorldsGeneratorAlone) {
  auto spread = [](ParticleSystem& p) {
    p.shape.kind = engine::ParticleShapeKind::Sphere;
    p.startSpeed = {1.0f, 3.0f};
    p.startLifetime = {5.0f, 9.0f};
    p.bursts = {{.time = 0.0f, .count = 20}};
  };
  auto velocities = [](const ParticleSystem& ps) {
    std::vector<glm::vec3> v;
    for (const auto& p : ps.particles()) v.push_back(p.velocity);
    return v;
  };
  // Two different objects with one seed have to agree, so an explicit seed overrides whatever an
  // object would draw for itself.
  ParticleSystem* a = MakeSystem([&](ParticleSystem& p) {
    spread(p);
    p.randomSeed = 42;
  });
  ParticleSystem* b = MakeSystem([&](ParticleSystem& p) {
    spread(p);
    p.randomSeed = 42;
  });
  ParticleSystem* c = MakeSystem(spread);
  ParticleSystem* d = MakeSystem(spread);
  Run(1);
  EXPECT_EQ(velocities(*a), velocities(*b));
  EXPECT_NE(velocities(*c), velocities(*d));  // no seed: each object draws its own

  // Four effects have drawn by now, so a match with the first value of a new generator shows that
  // none of them took from world.random.
  engine::Random fresh(11);
  EXPECT_EQ(world.random.Value(), fresh.Value());

  // The same world seed and the same place in the build give the same effect again.
  engine::World again{11};
  // These two only move the creation order on. Their names differ from those in the first world;
  // what has to match is the number of objects created before the effect.
  again.CreateObject("a");
  again.CreateObject("b");
  auto* go = again.CreateObject("Effect");  // created third, as `c` was
  go->SetActive(false);
  auto* copy = go->AddComponent<ParticleSystem>();
  copy->rateOverTime = 0.0f;
  spread(*copy);
  go->SetActive(true);
  again.Tick(kDt);
  EXPECT_EQ(velocities(*copy), velocities(*c));
}

// One particle is born a frame. In the second frame Update still sees the 1 from the first, and
// LateUpdate sees 2. Emission before Update would give 2 and 2, and after LateUpdate 1 and 1.
TEST_F(ParticleTest, RunsAfterUpdateAndBeforeLateUpdate) {
  struct Probe : engine::Component {
    ParticleSystem* ps = nullptr;
    int inUpdate = -1, inLateUpdate = -1;
    void Update() override { inUpdate = ps->particleCount(); }
    void LateUpdate() override { inLateUpdate = ps->particleCount(); }
  };
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) { p.rateOverTime = 4.0f; });
  auto* probe = world.CreateObject("probe")->AddComponent<Probe>();
  probe->ps = ps;
  Run(2);  // the probe starts on the first frame
  EXPECT_EQ(probe->inUpdate, 1);
  EXPECT_EQ(probe->inLateUpdate, 2);
}

// Deactivating empties the system within the call. The hidden frames are not made up for, so one
// frame after showing gives 1.
TEST_F(ParticleTest, HidingClearsAndShowingPlaysAgain) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) { p.rateOverTime = 4.0f; });
  Run(3);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  Run(2);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  Run(1);
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleTest, NothingMovesWhileTheGameIsPaused) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.rateOverTime = 4.0f;
    p.startSpeed = {1.0f, 1.0f};
  });
  Run(2);
  const glm::vec3 before = ps->particles()[0].position;
  world.time.timeScale = 0.0f;
  Run(4);
  EXPECT_EQ(ps->particleCount(), 2);
  EXPECT_EQ(ps->particles()[0].position, before);
  // Run advances the clock too, so 1 s of real time went by during the pause. The next frame adds
  // 1 particle and not 5: the switch does not catch up on that time.
  ps->useUnscaledTime = true;  // menus' effects run on real time
  Run(1);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleTest, ASteadyEffectKeepsItsBufferAfterWarmUp) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem& p) {
    p.rateOverTime = 40.0f;
    p.startLifetime = {0.5f, 1.0f};
  });
  // Twenty frames are 5 s, five times the longest life, so the count has settled: 10 born a frame
  // and at most 40 alive. If the storage were reallocated later, data() would return another
  // address.
  Run(20);
  const engine::Particle* buffer = ps->particles().data();
  for (int i = 0; i < 200; ++i) {
    Run(1);
    ASSERT_EQ(ps->particles().data(), buffer) << "frame " << i;
  }
}

}  // namespace
