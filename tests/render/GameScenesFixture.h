#pragma once
// A render test of the game's own scenes: the assets read and installed as start-up does, the
// boot, publisher and level scenes built by the app, the level up after three frames.
#include <filesystem>
#include <memory>

#include "app/run/AppAssets.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/RenderFixture.h"

namespace rendertest {

class GameScenesFixture : public RenderFixture {
 protected:
  // Builds the scenes on a fresh in-memory store and returns the UI the renderer draws. The
  // level gets the desk and rocket catalogues, and the planet chain when asked for.
  const engine::UIDrawList* StartGame(bool withPlanets) {
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
    engine::DataCheck report;
    assets = app::LoadAppAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", report);
    EXPECT_TRUE(report.ok());
    Quillmark::InstallGameAssets(assets.game);
    app::LevelSceneSettings level;
    level.desk = assets.game.desk;
    level.flight = assets.game.flight;
    if (withPlanets) level.planets = assets.game.planets;
    world.SetBuildList({[](engine::World& w) { app::BuildBootScene(w, {}); },
                        [](engine::World& w) { app::BuildPublisherScene(w); },
                        [level](engine::World& w) { app::BuildLevelScene(w, level); }});
    world.LoadScene(0);
    for (int i = 0; i < 3; ++i) world.Tick(1.0 / 30.0);
    return &world.GetSystem<engine::UiSystem>()->drawList();
  }

  app::AppAssets assets;
};

}  // namespace rendertest
