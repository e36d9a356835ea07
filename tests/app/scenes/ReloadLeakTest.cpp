// The scenes the game builds subscribe and unsubscribe in step: after three level reloads every
// event of the bus, every player-action event and the ad-playback lists hold exactly as many
// handlers as after the first load. Each component the coming levels add is checked here too,
// since the build list is the game's own.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/AppAssets.h"
#include "app/run/ScriptRunner.h"
#include "app/scenes/Scenes.h"
#include "core/AdPlayback.h"
#include "core/EventManager.h"
#include "core/FlowFixture.h"
#include "core/InterEventManager.h"
#include "services/AdsManager.h"
#include "world/CollectableBoxesUIController.h"

namespace {

using namespace Quillmark;

class ReloadLeakTest : public FlowFixture {
 protected:
  ReloadLeakTest() {
    engine::DataCheck report;
    assets = app::LoadAppAssets(kAssets, report);
    EXPECT_TRUE(report.ok());
    app::InstallScenes(world, {.assets = kAssets, .saveDir = {}, .probes = &probes, .loaded = &assets});
  }

  // Every handler list of the process, by name, with its count now.
  static std::map<std::string, int> HandlerCounts() {
    std::map<std::string, int> counts;
    for (const Core::GameActionBase* e : Core::EventManager::All())
      counts["EventManager::" + e->name] = e->HandlerCount();
    for (const Core::GameActionBase* e : Core::InterEventManager::All())
      counts["InterEventManager::" + e->name] = e->HandlerCount();
    counts["AdPlayback::OnAnyAdVideoStarted"] = Core::AdPlayback::OnAnyAdVideoStarted.size();
    counts["AdPlayback::OnAnyAdVideoStopped"] = Core::AdPlayback::OnAnyAdVideoStopped.size();
    counts["AdsManager::OnFirstInterstitialFinished"] = Services::AdsManager::OnFirstInterstitialFinished.size();
    counts["CollectableBoxesUIController::OnLootBoxChanged"] = CollectableBoxesUIController::OnLootBoxChanged().size();
    counts["CollectableBoxesUIController::OnVIPLootBoxChanged"] =
        CollectableBoxesUIController::OnVIPLootBoxChanged().size();
    return counts;
  }

  const std::filesystem::path kAssets = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";
  app::AppAssets assets;
  app::ScriptProbes probes;
};

TEST_F(ReloadLeakTest, EveryEventHasAsManyHandlersAfterThreeReloadsAsAfterTheFirstLoad) {
  int loads = 0;
  auto countLoads = Core::EventManager::OnGameLoaded.Listen([&] { ++loads; });
  world.LoadScene(0);
  Frames(2);
  ASSERT_EQ(world.activeSceneName(), "Level");
  const std::map<std::string, int> before = HandlerCounts();
  ASSERT_GT(before.at("EventManager::OnGameStarted"), 0) << "the scenes are built and listening";

  for (int reload = 0; reload < 3; ++reload) {
    DuringNextFrame([] { Core::EventManager::OnLevelRetried.Raise(); });
    Frames(2);
  }
  ASSERT_EQ(world.activeSceneName(), "Level");
  ASSERT_EQ(loads, 4) << "the first load and three reloads";

  const std::map<std::string, int> after = HandlerCounts();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [event, count] : before) {
    SCOPED_TRACE(event);
    EXPECT_EQ(after.at(event), count);
  }
  // The box counters' static actions: the one widget of the live scene, however many came before.
  EXPECT_EQ(after.at("CollectableBoxesUIController::OnLootBoxChanged"), 1);
  EXPECT_EQ(after.at("CollectableBoxesUIController::OnVIPLootBoxChanged"), 1);
}

}  // namespace
