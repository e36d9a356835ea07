// The preferences store's end-of-frame commit on a real file: a busy frame that changed 20 keys
// (money, module slots, timers), and the common frame that changed nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"

namespace {

// A save folder of its own under the temp dir, removed when the benchmark ends.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rocket-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path File() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("desk.slot" + std::to_string(i) + ".level");
  return keys;
}

void BM_CommitFrameWith20ChangedKeys(benchmark::State& state) {
  BenchFolder folder;
  engine::PrefsStore store(folder.File());
  const auto keys = Keys(20);
  for (int i = 0; i < 200; ++i) store.SetInt("other" + std::to_string(i), i);  // a lived-in save
  store.Save();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t k = 0; k < keys.size(); ++k) {
      if (k % 4 == 0)
        store.SetString(keys[k], "module-" + std::to_string(frame));
      else if (k % 4 == 1)
        store.SetFloat(keys[k], static_cast<float>(frame) * 0.5f);
      else
        store.SetInt(keys[k], frame);
    }
    benchmark::DoNotOptimize(store.CommitIfDirty());
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_CommitFrameWith20ChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_CommitFrameWithNoChange(benchmark::State& state) {
  BenchFolder folder;
  engine::PrefsStore store(folder.File());
  for (const auto& key : Keys(20)) store.SetInt(key, 1);
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.CommitIfDirty());
}
BENCHMARK(BM_CommitFrameWithNoChange)->Unit(benchmark::kMicrosecond);

}  // namespace
