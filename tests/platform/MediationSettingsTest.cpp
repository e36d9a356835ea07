// Where the mediation app key comes from: the ads asset, overridden by the environment and then
// the command line; the placeholder when the asset has none.
#include <gtest/gtest.h>

#include "engine/DataAsset.h"
#include "platform/ads/MediationSettings.h"

namespace {

using platform::MediationSettings;

TEST(MediationSettingsTest, TheCommandLineBeatsTheEnvironmentWhichBeatsTheAsset) {
  struct Case {
    const char* asset;
    std::string environment;
    std::string commandLine;
    std::string key;
    std::string source;
    bool assetOk;
  };
  // An empty environment or command line value means not given, and the asset decides. An empty
  // key in the asset is different: it is a string, so it is taken as it stands, with source
  // "asset" and no complaint. A missing key or one of the wrong type, such as 42, gives the
  // placeholder and marks the file as not ok.
  const std::vector<Case> cases = {
      {R"({"mediation": {"androidAppKey": "from-asset"}})", "", "", "from-asset", "asset", true},
      {R"({"mediation": {"androidAppKey": "from-asset"}})", "from-env", "", "from-env", "environment", true},
      {R"({"mediation": {"androidAppKey": "from-asset"}})", "from-env", "from-cli", "from-cli", "command line", true},
      {R"({"mediation": {"androidAppKey": "from-asset"}})", "", "from-cli", "from-cli", "command line", true},
      {R"({"mediation": {"androidAppKey": ""}})", "", "", "", "asset", true},
      {R"({"mediation": {}})", "", "", MediationSettings::kPlaceholderAppKey, "default", false},
      {R"({"mediation": {"androidAppKey": 42}})", "", "", MediationSettings::kPlaceholderAppKey, "default", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asset) + " env=" + c.environment + " cli=" + c.commandLine);
    engine::DataFile file = engine::DataFile::FromText("ads.json", c.asset);
    const MediationSettings s = MediationSettings::Load(file, c.environment, c.commandLine);
    EXPECT_EQ(s.androidAppKey, c.key);
    EXPECT_EQ(s.keySource, c.source);
    // Checked after Load, because reading the key is what marks the file.
    EXPECT_EQ(file.ok(), c.assetOk);
  }
}

TEST(MediationSettingsTest, TheShippedAssetHoldsThePlaceholder) {
  engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / "ads.json");
  const MediationSettings s = MediationSettings::Load(file, "", "");
  // Tells a placeholder written in the asset from the fallback: a missing key would give the same
  // text, but leave the file not ok.
  EXPECT_TRUE(file.ok());
  EXPECT_EQ(s.androidAppKey, MediationSettings::kPlaceholderAppKey);
}

}  // namespace
