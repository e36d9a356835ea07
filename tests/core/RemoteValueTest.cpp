#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/RemoteValueLibrary.h"
#include "core/Utilities.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/TempDir.h"

using namespace Quillmark::Core;

namespace {

using RemoteValues = GameFixture;

platform::RemoteConfig& Config() { return platform::RemoteConfig::Instance(); }

RemoteFloatSO InterTimer() {
  RemoteFloatSO v;
  v.name = "remoteInterTimer";
  v.remoteKey = "inter_timer";
  v.defaultValue = 30.0f;
  return v;
}

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(RemoteValues, ReadTheServiceAtEveryReadAndFallBackToTheDefault) {
  const RemoteFloatSO timer = InterTimer();
  EXPECT_EQ(timer.value(), 30.0f);  // nothing received yet
  Config().Set("something_else", 1);
  EXPECT_EQ(timer.value(), 30.0f);  // a key the service does not know
  Config().Set("inter_timer", 45.5);
  EXPECT_EQ(timer.value(), 45.5f);  // changed while running: seen at the next read
  Config().Set("inter_timer", 12);
  EXPECT_EQ(timer.value(), 12.0f);  // a whole number is a fine float
}

TEST_F(RemoteValues, AValueOfTheWrongTypeGivesTheDefaultAndOneLogLine) {
  struct Case {
    const char* name;
    nlohmann::json stored;
  };
  RemoteBoolSO flag;
  flag.remoteKey = "speed_arc_on";
  flag.defaultValue = true;
  RemoteIntegerSO level;
  level.remoteKey = "inter_start_level";
  level.defaultValue = -1;
  const std::vector<Case> cases = {{"text for a bool", "false"}, {"number for a bool", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Config().Set("speed_arc_on", c.stored);
    EXPECT_TRUE(flag.value());
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("speed_arc_on"));
  }
  for (nlohmann::json bad : {nlohmann::json(2.5), nlohmann::json(4294967296LL), nlohmann::json("3")}) {
    Config().Set("inter_start_level", bad);
    EXPECT_EQ(level.value(), -1) << bad.dump();
  }
  Config().Set("inter_start_level", 3.0);
  EXPECT_EQ(level.value(), 3);
}

TEST_F(RemoteValues, TextAndStringOfTheSameKeyAgree) {
  RemoteStringSO s;
  RemoteTextSO t;
  s.remoteKey = t.remoteKey = "bot_names";
  s.defaultValue = t.defaultValue = "Astra\nVega";
  EXPECT_EQ(s.value(), t.value());
  Config().Set("bot_names", "Luna Orion");
  EXPECT_EQ(s.value(), "Luna Orion");
  EXPECT_EQ(t.value(), "Luna Orion");
}

TEST_F(RemoteValues, ComeFromTheSaveFolderOrTheFileGivenAtStart) {
  testing_support::TempDir saves, elsewhere;
  const RemoteFloatSO timer = InterTimer();

  EXPECT_TRUE(Config().LoadAtStart(saves.path()));  // no file: fine, defaults
  EXPECT_FALSE(Config().received());
  EXPECT_EQ(timer.value(), 30.0f);

  saves.Write("remote-config.json", R"({"inter_timer": 20})");
  EXPECT_TRUE(Config().LoadAtStart(saves.path()));
  EXPECT_EQ(timer.value(), 20.0f);

  auto given = elsewhere.Write("tuning.json", R"({"inter_timer": 5})");
  EXPECT_TRUE(Config().LoadAtStart(saves.path(), given));  // the given file wins
  EXPECT_EQ(timer.value(), 5.0f);

  engine::LogCapture log;
  auto broken = elsewhere.Write("broken.json", R"({"inter_timer": )");
  EXPECT_FALSE(Config().LoadAtStart(saves.path(), broken));
  EXPECT_EQ(timer.value(), 30.0f);
  EXPECT_TRUE(log.Contains("broken.json"));
  EXPECT_FALSE(Config().LoadAtStart(saves.path(), elsewhere / "missing.json"));
  auto list = elsewhere.Write("list.json", "[1, 2]");
  EXPECT_FALSE(Config().LoadAtStart(saves.path(), list));
}

TEST_F(RemoteValues, TheShippedAssetsLoadCleanlyAndAreAllDocumented) {
  engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / RemoteValueLibrary::kFileName);
  auto library = RemoteValueLibrary::Load(file);
  EXPECT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
  EXPECT_EQ(library->All().size(), 21u);
  EXPECT_EQ(library->Bool("isSpeedArcOn").remoteKey, "speed_arc_on");
  EXPECT_EQ(library->Integer("modulePriceIncreaseCoeff").value(), 7);  // 2 x 2 x 7 - 10 = 18
  // The leaderboard needs at least as many names as it has opponent rows (20), none with "Bot".
  const auto names = Utilities::ToStringList(library->Text("remoteBotNames").value());
  EXPECT_GE(names.size(), 20u);
  for (const auto& n : names) EXPECT_EQ(n.find("Bot"), std::string::npos) << n;

  const std::string doc = ReadText(std::filesystem::path(ROCKET_SOURCE_DIR) / "docs" / "data-assets.md");
  for (const auto& v : library->All()) {
    if (v->KindName() == std::string("text")) continue;  // the name list is summarised, not copied
    const std::string row =
        "| `" + v->name + "` | " + v->KindName() + " | `" + v->remoteKey + "` | " + v->DefaultText() + " |";
    EXPECT_NE(doc.find(row), std::string::npos) << "docs/data-assets.md lacks the row " << row;
  }
}

TEST(RemoteValueLibrary, ReportsEveryFaultyEntryByField) {
  auto file = engine::DataFile::FromText("remote-values.json", R"({"remoteValues": [
    {"name": "a", "kind": "bool", "remoteKey": "k_a", "defaultValue": "yes"},
    {"name": "b", "kind": "colour", "remoteKey": "k_b", "defaultValue": 1},
    {"name": "a", "kind": "int", "remoteKey": "k_c", "defaultValue": 1},
    {"name": "d", "kind": "int", "defaultValue": 1}
  ]})");
  auto library = RemoteValueLibrary::Load(file);
  ASSERT_EQ(file.errors().size(), 4u);
  EXPECT_NE(file.errors()[0].find("/remoteValues/0/defaultValue"), std::string::npos);
  EXPECT_NE(file.errors()[1].find("/remoteValues/1/kind"), std::string::npos);
  EXPECT_NE(file.errors()[2].find("/remoteValues/2/name"), std::string::npos);
  EXPECT_NE(file.errors()[3].find("/remoteValues/3/remoteKey"), std::string::npos);
}
