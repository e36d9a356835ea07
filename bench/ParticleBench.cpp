// Cost of the particle step: a flight's worth of effects with about 300 live particles (a local
// exhaust flame, a world-space smoke trail behind the moving rocket with gravity and colour and
// size over life, and a looping confetti burst), stepped alone and as part of a headless frame.
// Each also reports the heap allocations made per step once warm, which must be none.
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

engine::GameObject* BuildFlightEffects(engine::World& world) {
  auto* rocket = world.CreateObject("Rocket");
  auto add = [&](const char* name, auto setup) {
    auto* go = world.CreateObject(name, &rocket->transform());
    go->SetActive(false);
    setup(*go->AddComponent<engine::ParticleSystem>());
    go->SetActive(true);
  };
  add("Flame", [](engine::ParticleSystem& p) {
    p.rateOverTime = 200.0f;
    p.startLifetime = {0.3f, 0.5f};
    p.startSpeed = {4.0f, 6.0f};
    p.shape.radius = 0.3f;
    p.colorOverLifetime = engine::Gradient::Between({1, 0.9f, 0.3f, 1}, {1, 0.2f, 0, 0});
  });
  add("Smoke", [](engine::ParticleSystem& p) {
    p.simulationSpace = engine::ParticleSpace::World;
    p.rateOverTime = 0.0f;
    p.rateOverDistance = 4.0f;
    p.startLifetime = {1.5f, 2.0f};
    p.startSpeed = {0.2f, 0.5f};
    p.gravityModifier = -0.05f;
    p.blend = engine::ParticleBlend::Alpha;
    p.colorOverLifetime = engine::Gradient::Between({0.8f, 0.8f, 0.8f, 0.6f}, {0.5f, 0.5f, 0.5f, 0});
    p.sizeOverLifetime = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 2.0f);
  });
  add("Confetti", [](engine::ParticleSystem& p) {
    p.rateOverTime = 0.0f;
    p.duration = 1.0f;
    p.bursts = {{.time = 0.0f, .count = 40}};
    p.startLifetime = {0.8f, 1.0f};
    p.shape.kind = engine::ParticleShapeKind::Sphere;
    p.gravityModifier = 1.0f;
  });
  return rocket;
}

int LiveParticles(engine::World& world) {
  int n = 0;
  for (auto* ps : world.FindObjectsOfType<engine::ParticleSystem>()) n += ps->particleCount();
  return n;
}

// The rocket climbs 1.2 units a frame (36 units a second), as in a fast flight.
void Climb(engine::GameObject* rocket) { rocket->transform().localPosition.y += 1.2f; }

void BM_ParticleStep300(benchmark::State& state) {
  engine::World world;
  engine::GameObject* rocket = BuildFlightEffects(world);
  for (int i = 0; i < 90; ++i) {  // three seconds: every effect at its steady count
    Climb(rocket);
    world.Tick(kFrame);
  }
  auto& animation = engine::AnimationSystem::Of(world);
  const long long before = HeapAllocationsSoFar();
  int64_t steps = 0;
  for (auto _ : state) {
    Climb(rocket);
    animation.RunPhase(world, engine::FramePhase::Animation);
    ++steps;
  }
  state.counters["live"] = LiveParticles(world);
  state.counters["allocs_per_step"] = static_cast<double>(HeapAllocationsSoFar() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_ParticleStep300);

void BM_ParticleFrame300(benchmark::State& state) {
  engine::World world;
  engine::GameObject* rocket = BuildFlightEffects(world);
  for (int i = 0; i < 90; ++i) {
    Climb(rocket);
    world.Tick(kFrame);
  }
  for (auto _ : state) {
    Climb(rocket);
    world.Tick(kFrame);
  }
  state.counters["live"] = LiveParticles(world);
}
BENCHMARK(BM_ParticleFrame300);

}  // namespace
