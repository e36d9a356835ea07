// The setting assets: what a stored value reads as, and loading them from their data file.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/SettingsAssets.h"
#include "engine/DataAsset.h"
#include "core/ui/UiFixture.h"

namespace {

using Quillmark::SettingsAssets;
using Quillmark::SettingsElementType;

using SettingsAssetsTest = UiFixture;

// Checks the shared settings instance against stored values and against data files. Settings take
// their on or off state from the store when the instance is reset or loaded, so a test writes its
// keys before making that call. A load can fail and still apply the entries it could use, leaving
// defaults for the rest. The last two tests tie the shipped asset to the expected names and to the
// save format document.
TEST_F(SettingsAssetsTest, AStoredOneReadsOnAnythingElseOffAndNothingStoredOn) {
  struct Case {
    const char* what;
    bool stored;
    int value;
    bool expectOn;
  };
  const std::vector<Case> cases = {
      {"never stored", false, 0, true},
      {"stored 1", true, 1, true},
      {"stored 0", true, 0, false},
      {"stored 2", true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().DeleteAll();
    if (c.stored) store().SetInt("MusicSetting", c.value);
    // Reset has to follow the store write, because the music setting picks up this row's value
    // here.
    SettingsAssets::Instance().Reset();
    EXPECT_EQ(SettingsAssets::Instance().music()->currentValue, c.expectOn);
    EXPECT_TRUE(SettingsAssets::Instance().sound()->currentValue) << "other settings are untouched";
  }
}

TEST_F(SettingsAssetsTest, LoadsNamesAndPicturesAndKeepsDefaultsForFaultyEntries) {
  // Zero is stored under Sfx, the name the file gives the Sound setting. With the default key
  // nothing would be stored and the setting would read on.
  store().SetInt("Sfx", 0);
  // One usable entry, one unknown type and one repeated type. Music and Vibration end up without a
  // valid entry.
  engine::DataFile file = engine::DataFile::FromText("settings.json", R"({"settings": [
      {"name": "Sfx", "type": "Sound",
       "onImage": {"sprite": "circle", "color": [0, 1, 0, 1], "caption": "YES"},
       "offImage": {"sprite": "ring", "color": [1, 0, 0, 1], "caption": "NO"}},
      {"name": "Tunes", "type": "Musik"},
      {"name": "Again", "type": "Sound"}
  ]})");
  EXPECT_FALSE(SettingsAssets::Instance().Load(file));

  Quillmark::SettingsBoolElement* sound = SettingsAssets::Instance().sound();
  EXPECT_EQ(sound->name(), "Sfx");
  EXPECT_FALSE(sound->currentValue) << "read under its own name when loaded";
  // The setting is off, so the off image is the one returned.
  EXPECT_EQ(sound->GetSprite().caption, "NO");
  EXPECT_EQ(sound->GetSprite().sprite, "ring");
  EXPECT_EQ(SettingsAssets::Instance().music()->name(), "MusicSetting") << "the misspelt type left the default";
  EXPECT_EQ(SettingsAssets::Instance().vibration()->name(), "VibrationSetting");

  const std::vector<std::string>& errors = file.errors();
  // Matches a fragment in any error, so neither the order nor the full wording of the messages
  // matters.
  auto mentions = [&](const std::string& fragment) {
    for (const auto& e : errors)
      if (e.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(mentions("Musik"));
  EXPECT_TRUE(mentions("second Sound"));
  EXPECT_TRUE(mentions("no Music setting"));
}

TEST_F(SettingsAssetsTest, TheShippedFileLoadsCleanly) {
  engine::DataCheck check;
  EXPECT_TRUE(SettingsAssets::Instance().Load(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets/settings.json", &check));
  EXPECT_TRUE(check.ok());
  EXPECT_EQ(SettingsAssets::Instance().vibration()->name(), "VibrationSetting");
}

// Regression: the save format promised the settings keys "when it lands", long after they had.
TEST_F(SettingsAssetsTest, EveryShippedSettingIsADocumentedStoreKey) {
  ASSERT_TRUE(SettingsAssets::Instance().Load(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets/settings.json"));
  std::ifstream in(std::filesystem::path(ROCKET_SOURCE_DIR) / "docs" / "save-format.md");
  // The extra parentheses keep this from being parsed as a function declaration. An unopened file
  // gives an empty text, and the row searches below then fail.
  const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (SettingsElementType type :
       {SettingsElementType::Sound, SettingsElementType::Music, SettingsElementType::Vibration}) {
    const std::string& name = SettingsAssets::Instance().Get(type)->name();
    // The whole table row must match, spacing included, so a reworded type or default column fails
    // here.
    EXPECT_NE(doc.find("| `" + name + "` | int: 1 on, 0 off | 1 |"), std::string::npos) << name;
  }
  EXPECT_EQ(doc.find("when it lands"), std::string::npos);
}

}  // namespace
