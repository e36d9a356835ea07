// Cost of the physics step in flight: a rocket climbing at 50 units a second through 200
// triggers (boxes and planets) spread along y, at 30 frames a second (five fixed steps every
// three frames), swept so no trigger is flown through. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Hears its triggers, as a collectable does.
class Collectable : public engine::Component {
 public:
  int hits = 0;
  void OnTriggerEnter(engine::Collider&) override { ++hits; }
};

// Climbs by its transform in Update, as the flight moves the rocket, and starts over at the
// bottom once past the last trigger (a jump: no sweep back down through everything).
class Climber : public engine::Component {
 public:
  float speed = 50.0f;
  float top = 500.0f;
  void Update() override {
    glm::vec3 p = transform().localPosition;
    p.y += speed * world().time.deltaTime;
    if (p.y > top) {
      p.y = -5.0f;
      GetComponent<engine::Rigidbody>()->ResetSweep();
    }
    transform().localPosition = p;
  }
};

void Build(engine::World& world, int triggers) {
  for (int i = 0; i < triggers; ++i) {
    auto* go = world.CreateObject(i % 2 ? "box" : "planet");
    go->transform().localPosition = {static_cast<float>((i * 37) % 7) - 3.0f, 2.5f * static_cast<float>(i), 0.0f};
    if (i % 2) {
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->size = glm::vec3(0.6f);
      box->isTrigger = true;
    } else {
      auto* sphere = go->AddComponent<engine::SphereCollider>();
      sphere->radius = 0.4f;
      sphere->isTrigger = true;
    }
    go->AddComponent<Collectable>();
  }
  auto* rocket = world.CreateObject("rocket");
  auto* body = rocket->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* hull = rocket->AddComponent<engine::BoxCollider>();
  hull->size = {1.0f, 2.0f, 1.0f};
  rocket->AddComponent<Climber>();
}

// The physics of one frame alone: the rocket climbs a frame's way, then the fixed steps the
// frame holds run, as World::Tick counts them.
void BM_Physics200Triggers(benchmark::State& state) {
  engine::World world;
  Build(world, 200);
  for (int i = 0; i < 90; ++i) world.Tick(kFrame);  // warmed up: every scratch list has grown
  auto& physics = engine::PhysicsSystem::Of(world);
  engine::Transform& rocket = world.Find("rocket")->transform();
  auto* body = rocket.gameObject()->GetComponent<engine::Rigidbody>();
  const float fixed = world.time.fixedDeltaTime;
  double accumulator = 0.0;
  const long long before = HeapAllocationsSoFar();
  int64_t frames = 0;
  for (auto _ : state) {
    glm::vec3 p = rocket.localPosition;
    p.y += 50.0f * static_cast<float>(kFrame);
    if (p.y > 500.0f) {
      p.y = -5.0f;
      body->ResetSweep();
    }
    rocket.localPosition = p;
    for (accumulator += kFrame; accumulator + 1e-9 >= fixed; accumulator -= fixed) physics.Step(fixed);
    ++frames;
  }
  const long long made = HeapAllocationsSoFar() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(made) / static_cast<double>(frames) : 0.0;
  state.counters["sort_axis"] = physics.sortAxis();
}
BENCHMARK(BM_Physics200Triggers);

// A whole frame of the same scene, with 200 objects' Update and LateUpdate around the physics.
void BM_Frame200Triggers(benchmark::State& state) {
  engine::World world;
  Build(world, 200);
  for (int i = 0; i < 90; ++i) world.Tick(kFrame);
  for (auto _ : state) world.Tick(kFrame);
}
BENCHMARK(BM_Frame200Triggers);

}  // namespace
