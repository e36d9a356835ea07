#pragma once
// Base of the game's unit tests: every test starts with every process-wide owner reset
// (ProcessReset.h: a bus with no handlers, a fresh memory-only preferences store, no remote
// configuration, empty asset libraries, no play log, no renderer, the stand-ins fresh), a
// hand-driven clock and wall clock, and the fixed seed, and leaves them that way for the next.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/run/AppAssets.h"
#include "app/run/GamePorts.h"
#include "core/ProcessReset.h"
#include "engine/Clock.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "gameassets/GameAssets.h"
#include "platform/RemoteConfig.h"

class GameFixture : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 1;

  GameFixture() {
    ResetGame();
    app::InstallGamePorts();  // as start-up does: the reset leaves none
    world.SetClock(clock);
    world.SetWallClock(wallClock);
    engine::World::SetCurrent(&world);
  }
  // Scene objects go first, while everything the test made (assets, logs) still exists: their
  // components unregister and unsubscribe on the way out, as they do when a scene unloads.
  void TearDown() override { DestroyScene(); }
  ~GameFixture() override {
    if (engine::World::Current() == &world) engine::World::SetCurrent(nullptr);
    ResetGame();
  }

  // Everything process-wide that one test could leak into the next (ProcessReset.h).
  static void ResetGame() { testing_support::ResetProcessState(); }

  void DestroyScene() {
    for (auto& go : world.objects()) world.Destroy(go.get());
    world.Tick(0.0);
  }

  engine::PrefsStore& store() { return engine::PrefsStore::Instance(); }

  // The shipped data assets, read by start-up's own loader and installed as start-up does (the
  // test's store is in place by then, so persistent values read it). Returns what stays for the
  // scene builders: the payout's numbers, the coin fly's curves, the haptic clips.
  static Quillmark::GameAssets InstallShippedAssets() {
    engine::DataCheck report;
    app::AppAssets assets = app::LoadAppAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", report);
    EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.errors().front());
    Quillmark::InstallGameAssets(assets.game);
    return std::move(assets.game);
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::shared_ptr<engine::ManualWallClock> wallClock = std::make_shared<engine::ManualWallClock>();
  engine::World world{kSeed};
};
