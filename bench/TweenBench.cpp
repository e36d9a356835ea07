// Cost of the tween phase: a frame with 1,000 live tweens on 1,000 objects (moves, scales,
// rotations, colours, all endless yoyos so they stay live), next to an empty headless frame.
#include <benchmark/benchmark.h>

#include "engine/World.h"
#include "engine/render/Looks.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;  // the headless frame rate

void StartLiveTweens(engine::World& world, int count) {
  auto& tweens = engine::Tweens(world);
  for (int i = 0; i < count; ++i) {
    auto* go = world.CreateObject("box");
    engine::Transform& t = go->transform();
    const float d = 0.5f + 0.01f * static_cast<float>(i % 50);
    engine::TweenHandle h;
    switch (i % 4) {
      case 0: h = tweens.MoveLocal(t, {1.0f, 2.0f, 3.0f}, d); break;
      case 1: h = tweens.Scale(t, 1.5f, d); break;
      case 2: h = tweens.RotateLocal(t, {0.0f, 90.0f, 30.0f}, d); break;
      default: h = tweens.Color(*go->AddComponent<engine::MeshRenderer>(), {1, 0, 0, 1}, d); break;
    }
    h.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine).OnUpdate([] {});
  }
}

void BM_TweenFrame1000(benchmark::State& state) {
  engine::World world;
  StartLiveTweens(world, 1000);
  world.Tick(kFrame);  // every tween has started
  for (auto _ : state) world.Tick(kFrame);
  state.counters["live"] = engine::Tweens(world).ActiveCount();
}
BENCHMARK(BM_TweenFrame1000);

// The tween pass alone, without the rest of the frame.
void BM_TweenPhase1000(benchmark::State& state) {
  engine::World world;
  StartLiveTweens(world, 1000);
  world.Tick(kFrame);
  auto& tweens = engine::Tweens(world);
  for (auto _ : state) tweens.RunPhase(world, engine::FramePhase::Tweens);
}
BENCHMARK(BM_TweenPhase1000);

void BM_EmptyHeadlessFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.Tick(kFrame);
}
BENCHMARK(BM_EmptyHeadlessFrame);

}  // namespace
