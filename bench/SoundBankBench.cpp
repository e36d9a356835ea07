// Start-up cost of the game's sound: reading assets/audio.json and rendering every clip and the
// playlist (what a run pays once before its first frame), and the parts of that on one thread.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/sound/MusicComposer.h"
#include "app/sound/SoundBank.h"
#include "engine/DataAsset.h"

namespace {

app::sound::SoundRecipes ShippedRecipes() {
  engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / app::sound::SoundBank::kFileName);
  return app::sound::SoundBank::Read(file);
}

void BM_ReadClipTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ShippedRecipes());
}
BENCHMARK(BM_ReadClipTable)->Unit(benchmark::kMillisecond);

// The whole bank as the game renders it (spread over threads).
void BM_RenderSoundBank(benchmark::State& state) {
  const app::sound::SoundRecipes recipes = ShippedRecipes();
  for (auto _ : state) benchmark::DoNotOptimize(app::sound::SoundBank::Render(recipes));
}
BENCHMARK(BM_RenderSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderEffectsOneThread(benchmark::State& state) {
  const app::sound::SoundRecipes recipes = ShippedRecipes();
  for (auto _ : state)
    for (const auto& e : recipes.effects) benchmark::DoNotOptimize(app::sound::SoundBank::RenderEffect(e));
}
BENCHMARK(BM_RenderEffectsOneThread)->Unit(benchmark::kMillisecond);

void BM_RenderMusicOneThread(benchmark::State& state) {
  const app::sound::SoundRecipes recipes = ShippedRecipes();
  for (auto _ : state)
    for (const auto& t : recipes.music) benchmark::DoNotOptimize(app::sound::MusicComposer::Render(t));
  double seconds = 0.0;
  for (const auto& t : recipes.music) seconds += t.Seconds();
  state.counters["music_s"] = seconds;
}
BENCHMARK(BM_RenderMusicOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
