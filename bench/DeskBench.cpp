// Cost of the merge desk: a frame with a module held and dragged over a full desk (the pick rays,
// the held module following the pointer, the cells' labels), the frame a module is dropped and
// swapped, and loading the desk's three data assets (the module catalogue is expanded from its
// rule at load). The desk is the game's own, built by the level scene's desk builders.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "DeskScene.h"
#include "core/SaveManager.h"
#include "desk/DeskAssets.h"
#include "desk/DeskSlot.h"

namespace {

using Quillmark::RocketPartType;
using Quillmark::Core::SaveManager;

// A level's desk with every cell filled (alternating kinds and levels, so no two neighbours
// merge), the camera where the level scene puts it, and the rocket on its pad.
struct FullDesk : bench::DeskScene {
  FullDesk() {
    const int cells = static_cast<int>(bench::DeskAssets().layout->cells.size());
    for (int i = 0; i < cells; ++i) {
      SaveManager::SetInt(SaveManager::SlotType + i,
                          static_cast<int>(i % 2 ? RocketPartType::Booster : RocketPartType::FuelTank));
      SaveManager::SetInt(SaveManager::SlotLevel + i, 1 + i);
    }
    BuildDesk();
    for (int i = 0; i < 60; ++i) Tick();  // loaded, spawned, boxes checked
  }
  glm::vec2 ScreenOf(int cell) const {
    return glm::vec2(
        camera->WorldToScreenPoint(objects.desk.cells.at(static_cast<size_t>(cell))->transform().position()));
  }
  void Frame(glm::vec2 at, bool held) {
    world.input.FeedPointer(at, held);
    Tick();
  }
};

// The same desk with nothing held: what a drag frame adds is the difference.
void BM_DeskIdleFrame(benchmark::State& state) {
  FullDesk desk;
  const glm::vec2 at = desk.ScreenOf(5);
  for (auto _ : state) desk.Frame(at, false);
}
BENCHMARK(BM_DeskIdleFrame);

void BM_DeskHeldDragFrame(benchmark::State& state) {
  FullDesk desk;
  const glm::vec2 from = desk.ScreenOf(5), over = desk.ScreenOf(6);
  desk.Frame(from, true);
  int i = 0;
  for (auto _ : state) desk.Frame(++i % 2 ? over : from, true);
  desk.Frame(from, false);
}
BENCHMARK(BM_DeskHeldDragFrame);

// The release frame of a swap between two filled cells; the press and the carry are untimed.
void BM_DeskDropFrame(benchmark::State& state) {
  FullDesk desk;
  const glm::vec2 a = desk.ScreenOf(5), b = desk.ScreenOf(6);
  bool forth = true;
  for (auto _ : state) {
    state.PauseTiming();
    const glm::vec2 from = forth ? a : b, to = forth ? b : a;
    desk.Frame(from, true);
    desk.Frame(to, true);
    state.ResumeTiming();
    desk.Frame(to, false);
    state.PauseTiming();
    for (int k = 0; k < 10; ++k) desk.Frame(to, false);  // the swap's tweens settle
    forth = !forth;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeskDropFrame);

void BM_LoadDeskCatalogue(benchmark::State& state) {
  const auto folder = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";
  for (auto _ : state) {
    std::vector<std::string> problems;
    benchmark::DoNotOptimize(Quillmark::Desk::LoadDeskAssets(folder, problems));
  }
}
BENCHMARK(BM_LoadDeskCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
