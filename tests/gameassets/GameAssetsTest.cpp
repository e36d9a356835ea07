// The one asset loader reads every file once and changes nothing process-wide; installing the
// result makes the value libraries and settings the game's, with persistent values read from the
// store.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/run/AppAssets.h"
#include "core/GameFixture.h"
#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/settings/SettingsAssets.h"
#include "engine/DataAsset.h"
#include "engine/TempDir.h"
#include "gameassets/GameAssets.h"

namespace {

using namespace Quillmark;

const std::filesystem::path kShipped = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";

class GameAssetsTest : public GameFixture {};

TEST_F(GameAssetsTest, InstallingTheShippedAssetsEnablesTheirValuesFromTheStore) {
  store().SetString("totalCurrency", "900");
  store().SetInt("MusicSetting", 0);
  engine::DataCheck report;
  app::AppAssets assets = app::LoadAppAssets(kShipped, report);
  ASSERT_TRUE(report.ok()) << report.errors().front();
  EXPECT_TRUE(Core::LiveValueLibrary::Instance().All().empty()) << "loading alone installs nothing";

  InstallGameAssets(assets.game);
  EXPECT_EQ(Core::LiveValueLibrary::Instance().Get(Core::LiveNames::totalCurrency).Value(), 900);
  EXPECT_EQ(Core::RemoteValueLibrary::Instance().Get(Core::RemoteNames::remoteInterTimer).value(), 30.0f);
  EXPECT_FALSE(SettingsAssets::Instance().music()->currentValue);
  EXPECT_TRUE(SettingsAssets::Instance().sound()->currentValue);
  // The plain values stay for the scene builders.
  EXPECT_EQ(assets.game.payout.firstPayoutMinimum, 51);
  EXPECT_EQ(assets.game.hapticClips.size(), 3u);
  EXPECT_FALSE(assets.game.coinFly.firstMoveCurve.keys().empty());
  EXPECT_EQ(assets.game.mediation.keySource, "asset");
  EXPECT_FALSE(assets.sound.effects.empty());
}

TEST_F(GameAssetsTest, EveryFileIsReadAndReportedOnce) {
  size_t jsonFiles = 0;
  for (const auto& e : std::filesystem::directory_iterator(kShipped)) jsonFiles += e.path().extension() == ".json";
  engine::DataCheck report;
  app::LoadAppAssets(kShipped, report);
  // ads.json has a part for the game and a part for the window: one file, read once.
  EXPECT_EQ(report.filesChecked(), jsonFiles);

  testing_support::TempDir broken;
  broken.Write("ads.json", "{");
  engine::DataCheck brokenReport;
  app::LoadAppAssets(broken.path(), brokenReport);
  int adsLines = 0;
  for (const auto& line : brokenReport.errors()) adsLines += line.find("ads.json") != std::string::npos;
  EXPECT_EQ(adsLines, 1) << "a broken file shared by two readers is one problem";
}

TEST_F(GameAssetsTest, AMissingFolderIsOneProblemAndLeavesEmptyLibraries) {
  engine::DataCheck report;
  GameAssets assets = LoadGameAssets("/no/such/assets", report);
  ASSERT_EQ(report.errors().size(), 1u);
  EXPECT_EQ(report.errors()[0], "assets folder not found: /no/such/assets");
  ASSERT_NE(assets.remoteValues, nullptr);
  ASSERT_NE(assets.liveValues, nullptr);
}

}  // namespace
