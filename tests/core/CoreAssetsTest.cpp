/*
 * Runs LoadCoreAssets against the shipped folder and then a deliberately bad one, reading the
 * outcome from the DataCheck it fills and from the live and remote value libraries.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/CoreAssets.h"
#include "engine/DataAsset.h"
#include "engine/TempDir.h"

using namespace Quillmark::Core;

using CoreAssets = GameFixture;

TEST_F(CoreAssets, StartUpLoadsInstallsAndEnablesTheShippedAssets) {
  // Stored before loading, so the live value must come up as 900 from the store.
  store().SetString("totalCurrency", "900");
  engine::DataCheck check;
  EXPECT_TRUE(LoadCoreAssets(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", check));
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(check.filesChecked(), 2u);
  EXPECT_EQ(LiveValueLibrary::Instance().Long("totalCurrency").Value(), 900);
  EXPECT_TRUE(RemoteValueLibrary::Instance().Bool("remoteShopSubscription").value());
}

TEST_F(CoreAssets, AMissingOrBrokenFileIsReportedByName) {
  testing_support::TempDir assets;
  // Only this file is written, so one error is for the absent remote-values.json and the other for
  // the type "Forever".
  assets.Write("live-values.json",
               R"({"liveValues": [{"name": "x", "kind": "long", "type": "Forever", "defaultValue": 0}]})");
  engine::DataCheck check;
  EXPECT_FALSE(LoadCoreAssets(assets.path(), check));
  ASSERT_EQ(check.errors().size(), 2u);
  EXPECT_NE(check.errors()[0].find("remote-values.json"), std::string::npos);
  EXPECT_NE(check.errors()[1].find("/liveValues/0/type"), std::string::npos);
}
