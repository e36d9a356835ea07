#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/SaveManager.h"
#include "engine/Log.h"

using namespace Quillmark::Core;

using SaveManagerTest = GameFixture;

TEST_F(SaveManagerTest, DeclaresEveryKeyUnderItsOwnNameInOrder) {
  auto all = SaveManager::All();
  ASSERT_EQ(all.size(), 84u);
  EXPECT_EQ(all.front()->Key(), "isUserWinPvp");
  EXPECT_EQ(all[50]->Key(), "is_first_landed_to_planet_");
  EXPECT_EQ(all.back()->Key(), "IsLastPlayedModeHighScore");
  EXPECT_EQ(SaveManager::vip_box_spawed.Key(), "vip_box_spawed");
  EXPECT_EQ(SaveManager::FirstLevelSucced.Key(), "FirstLevelSucced");

  std::ifstream in(std::filesystem::path(ROCKET_SOURCE_DIR) / "docs" / "save-format.md");
  std::stringstream doc;
  doc << in.rdbuf();
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string row = "| " + std::to_string(i) + " | `" + all[i]->Key() + "` |";
    EXPECT_NE(doc.str().find(row), std::string::npos) << "docs/save-format.md lacks " << row;
  }
}

TEST(SaveKey, BuildsIndexedKeys) {
  struct Case {
    SaveKey key;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {SaveManager::SlotLevel + 0, "SlotLevel0"},
      {SaveManager::SlotLevel + 10, "SlotLevel10"},
      {SaveManager::SlotType + -1, "SlotType-1"},
      {SaveManager::unlockedSkillIndex + "_" + 2 + "_is_new", "unlockedSkillIndex_2_is_new"},
      {SaveKey::Parse(7), "7"},
      {SaveKey::Parse(-42), "-42"},
      {SaveKey::Parse(1.5f), "1.5"},
      {SaveKey::Parse(0.1f), "0.1"},
      {SaveKey::Parse(250.0f), "250"},
      {SaveKey::Parse(1e15f), "1E+15"},
      {SaveKey::Parse(0.00001f), "1E-05"},
      {SaveKey::Parse(0.0001f), "0.0001"},
      {SaveKey::Parse(-2.25f, ','), "-2,25"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key.Key(), c.expected);
}

TEST_F(SaveManagerTest, EncodesBoolsAsIntsAndLongsAsText) {
  struct Case {
    const char* name;
    int stored;
    bool defaultValue;
    bool expected;
  };
  // -1000 marks "nothing stored".
  const std::vector<Case> bools = {
      {"seven", 7, false, true},
      {"minus one", -1, true, false},
      {"zero", 0, true, false},
      {"absent, default true", -1000, true, true},
      {"absent, default false", -1000, false, false},
  };
  for (const auto& c : bools) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    if (c.stored != -1000) store().SetInt("isNoAds", c.stored);
    EXPECT_EQ(SaveManager::GetBool(SaveManager::isNoAds, c.defaultValue), c.expected);
  }

  SaveManager::SetBool(SaveManager::isSubscribed, true);
  EXPECT_EQ(store().GetInt("isSubscribed"), 1);

  SaveManager::SetLong(SaveManager::shop_subscription_dollar_multiplier, 123456789012);
  EXPECT_EQ(store().GetString("shop_subscription_dollar_multiplier"), "123456789012");
  EXPECT_EQ(SaveManager::GetLong(SaveManager::shop_subscription_dollar_multiplier, 1), 123456789012);
  SaveManager::SetLong(SaveManager::shop_subscription_diamond_multiplier, -5);
  EXPECT_EQ(SaveManager::GetLong(SaveManager::shop_subscription_diamond_multiplier, 1), -5);
  EXPECT_EQ(SaveManager::GetLong(SaveKey::Parse("nothing here"), 1), 1);
}

TEST_F(SaveManagerTest, ALongThatIsNotADecimalNumberReadsAsTheDefaultWithALogLine) {
  engine::LogCapture log;
  for (const char* text : {"12x", "", "1.5", "99999999999999999999", "-"}) {
    SCOPED_TRACE(text);
    store().SetString("totalCurrency", text);
    EXPECT_EQ(SaveManager::GetLong(SaveKey::Parse("totalCurrency"), 3), 3);
  }
  EXPECT_TRUE(log.Contains("totalCurrency"));
  store().SetString("totalCurrency", " 42 ");
  EXPECT_EQ(SaveManager::GetLong(SaveKey::Parse("totalCurrency"), 3), 42);
}

TEST_F(SaveManagerTest, TryGetTellsAnAbsentKeyFromAStoredZero) {
  int i = -1;
  EXPECT_FALSE(SaveManager::TryGetInt(SaveManager::MergeLevel, i));
  EXPECT_EQ(i, 0);
  SaveManager::SetInt(SaveManager::MergeLevel, 0);
  i = -1;
  EXPECT_TRUE(SaveManager::TryGetInt(SaveManager::MergeLevel, i));
  EXPECT_EQ(i, 0);

  bool b = true;
  EXPECT_FALSE(SaveManager::TryGetBool(SaveManager::first_inter, b));
  EXPECT_FALSE(b);
  float f = 1.0f;
  EXPECT_FALSE(SaveManager::TryGetFloat(SaveManager::HsHighScore, f));
  EXPECT_EQ(f, 0.0f);
  std::string s = "x";
  EXPECT_FALSE(SaveManager::TryGetString(SaveManager::PlayerName, s));
  EXPECT_EQ(s, "");
  SaveManager::SetString(SaveManager::PlayerName, "Ada");
  EXPECT_TRUE(SaveManager::TryGetString(SaveManager::PlayerName, s));
  EXPECT_EQ(s, "Ada");

  // A key holding another kind is not mistaken for this one.
  SaveManager::SetFloat(SaveManager::HsHighScore, 250.0f);
  EXPECT_FALSE(SaveManager::TryGetInt(SaveManager::HsHighScore, i));
}

TEST_F(SaveManagerTest, TheVipFlagAndTheVipCountAreSeparateKeys) {
  SaveManager::SetInt(SaveManager::vip_box_take_lift_off_value, 4);
  SaveManager::SetBool(SaveManager::vip_box_spawed, true);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::vip_box_take_lift_off_value, 0), 4);
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::vip_box_spawed, false));
  EXPECT_TRUE(SaveManager::HasKey(SaveManager::vip_box_spawed));
  EXPECT_FALSE(SaveManager::HasKey(SaveManager::vip_collected));
}
