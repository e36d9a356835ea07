// --check-data and start-up read the data assets through the one loader: a copy of the shipped
// folder with one fault planted fails the check with a line naming the file and the field, and
// start-up refuses to run on it with the same line.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/AppAssets.h"
#include "app/run/Game.h"
#include "core/GameFixture.h"
#include "engine/TempDir.h"

namespace {

using nlohmann::json;

// A copy of the shipped assets folder, to spoil one file of.
class AssetsCopy {
 public:
  // Copies only the .json files directly inside the shipped folder, under their own names;
  // directory_iterator does not go into subfolders. The temporary folder is a member, so it exists
  // before this body runs.
  AssetsCopy() {
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets"))
      if (e.path().extension() == ".json") std::filesystem::copy_file(e.path(), dir_ / e.path().filename().string());
  }
  const std::filesystem::path& path() const { return dir_.path(); }

  // Parses the copy as it stands now, so edits made one after another add up. json::parse throws
  // on malformed text or a missing file, so a file spoiled by Text or Remove cannot be edited
  // through Set or Erase afterwards.
  json Read(const std::string& file) const {
    std::ifstream in(dir_ / file);
    return json::parse(in);
  }
  // Rewrites the whole file from the parsed document. Array order survives, which the planet and
  // skill rules depend on. It is const, like the other editors, because it changes the folder's
  // files and not this object; faults receive the copy as a const reference.
  void Write(const std::string& file, const json& doc) const { dir_.Write(file, doc.dump(2)); }
  void Set(const std::string& file, const std::string& field, json value) const {
    json doc = Read(file);
    // The field is a JSON pointer such as "/clips/0/amplitude", where 0 is an array position. It
    // should name an existing field: the non-const operator[] adds a missing object key, which
    // would plant an extra field in place of a wrong-typed one.
    doc[json::json_pointer(field)] = std::move(value);
    Write(file, doc);
  }
  void Erase(const std::string& file, const std::string& field) const {
    json doc = Read(file);
    const json::json_pointer ptr(field);
    // Splits the pointer so the key can be erased from its owner: "/levelPayout/diamondBase" gives
    // the parent "/levelPayout" and the key "diamondBase". The parent has to be an object, since
    // erasing by key throws on an array.
    doc[ptr.parent_pointer()].erase(ptr.back());
    Write(file, doc);
  }
  // Drops the entry of `list` whose "name" is `name`.
  void EraseNamed(const std::string& file, const std::string& list, const std::string& name) const {
    json doc = Read(file);
    auto& entries = doc[list];
    for (auto it = entries.begin(); it != entries.end(); ++it)
      if ((*it)["name"] == name) {
        // Erasing invalidates the iterator, so the loop must stop here. Only the first match goes,
        // and with no match the file is written back with its entries still in place.
        entries.erase(it);
        break;
      }
    Write(file, doc);
  }
  // Bypasses the JSON writer, so it can leave malformed text in a file or create one the shipped
  // folder lacks, as the moons.json case does.
  void Text(const std::string& file, const std::string& text) const { dir_.Write(file, text); }
  void Remove(const std::string& file) const { std::filesystem::remove(dir_ / file); }

 private:
  testing_support::TempDir dir_;
};

// One table row: the label for failure traces, the edit that spoils a clean copy, and the text the
// report must then hold.
struct Fault {
  const char* what;
  std::function<void(const AssetsCopy&)> plant;
  // Matched as a substring, so a row may stop at the field's path and leave the rest of the
  // message open, as the coin-fly.json row does.
  std::string expected;  // a line of the report contains this
};

// Builds a new list on each call. The check test and the start-up test both walk it, so a row
// added here is tried against both.
std::vector<Fault> Faults() {
  return {
      // A wrong-typed field in every asset.
      {"ads.json: a text for a number", [](auto& a) { a.Set("ads.json", "/overlay/bannerHeight", "tall"); },
       "ads.json: /overlay/bannerHeight: expected number, got string"},
      {"ads.json: a number for the app key", [](auto& a) { a.Set("ads.json", "/mediation/androidAppKey", 5); },
       "ads.json: /mediation/androidAppKey: expected string, got number"},
      {"audio.json", [](auto& a) { a.Set("audio.json", "/effects/liftOff/parts/0/frequency", "high"); },
       "audio.json: /effects/liftOff/parts/0/frequency: expected number, got string"},
      {"coin-fly.json", [](auto& a) { a.Set("coin-fly.json", "/firstMoveCurve/0/time", "zero"); },
       "coin-fly.json: /firstMoveCurve/0/time"},
      {"haptics.json: a text for a number", [](auto& a) { a.Set("haptics.json", "/clips/0/amplitude", "strong"); },
       "haptics.json: /clips/0/amplitude: expected number, got string"},
      {"live-values.json", [](auto& a) { a.Set("live-values.json", "/liveValues/0/defaultValue", "none"); },
       "live-values.json: /liveValues/0/defaultValue"},
      {"payout.json", [](auto& a) { a.Set("payout.json", "/levelPayout/beatSquareDollars", "many"); },
       "payout.json: /levelPayout/beatSquareDollars: expected integer, got string"},
      {"remote-values.json", [](auto& a) { a.Set("remote-values.json", "/remoteValues/0/defaultValue", "yes"); },
       "remote-values.json: /remoteValues/0/defaultValue: expected boolean, got string"},
      {"settings.json: a number for a text", [](auto& a) { a.Set("settings.json", "/settings/0/name", 5); },
       "settings.json: /settings/0/name: expected string, got number"},
      // A missing field, a file that is not JSON, a missing file, a file nothing reads.
      {"a missing field", [](auto& a) { a.Erase("payout.json", "/levelPayout/diamondBase"); },
       "payout.json: /levelPayout/diamondBase: missing"},
      {"invalid JSON", [](auto& a) { a.Text("settings.json", "{\"settings\": [\n"); }, "settings.json: parse error"},
      {"a missing file", [](auto& a) { a.Remove("haptics.json"); }, "haptics.json: file not found"},
      {"a file nothing reads", [](auto& a) { a.Text("moons.json", "{}"); }, "moons.json: no loader reads this file"},
      // The planet chain and the skills.
      {"a planet index gap",
       [](auto& a) {
         json doc = a.Read("planets.json");
         // Still an integer, so only the position rule is broken: the entry at position 5 now says
         // 6, and the report quotes that value.
         doc["data"][5]["planetIndex"] = 6;
         a.Write("planets.json", doc);
       },
       "planets.json: /data/5/planetIndex: is 6, expected its position"},
      {"a zero planet height",
       [](auto& a) {
         json doc = a.Read("planets.json");
         // Zero has the right type and fails on range alone.
         doc["data"][3]["height"] = 0;
         a.Write("planets.json", doc);
       },
       "planets.json: /data/3/height: must be above 0"},
      {"a tolerance the rocket cannot reach",
       [](auto& a) {
         json doc = a.Read("planets.json");
         doc["data"][2]["totalToleranceLevelAmount"] = 100000;
         a.Write("planets.json", doc);
       },
       "planets.json: /data/2/totalToleranceLevelAmount: must be 1 to 12"},
      {"skills out of order",
       [](auto& a) {
         json doc = a.Read("skills.json");
         // Both entries stay valid in themselves; only their order is wrong, and the report names
         // the first position that no longer fits.
         std::swap(doc["skillList"][0], doc["skillList"][1]);
         a.Write("skills.json", doc);
       },
       "skills.json: /skillList/0/skillType: skills must be listed in skill order"},
      // The names the holders ask for.
      {"a missing remote value name",
       [](auto& a) { a.EraseNamed("remote-values.json", "remoteValues", "remoteInterTimer"); },
       "remote-values.json: /remoteValues: no remote value \"remoteInterTimer\" (the ads manager reads it as a float)"},
      {"a remote value of another kind",
       [](auto& a) {
         json doc = a.Read("remote-values.json");
         // Taken by reference, because edits to a copy of the entry would not reach the document
         // written below.
         for (auto& v : doc["remoteValues"])
           if (v["name"] == "remoteInterStartLevel") {
             // Kind and default change together so the entry agrees with itself. What remains
             // wrong is that its reader asks for an int.
             v["kind"] = "float";
             v["defaultValue"] = -1.0;
           }
         a.Write("remote-values.json", doc);
       },
       "remote-values.json: /remoteValues: \"remoteInterStartLevel\" is a float (the ads manager reads it as an int)"},
      {"a missing live value name", [](auto& a) { a.EraseNamed("live-values.json", "liveValues", "totalCurrency"); },
       "live-values.json: /liveValues: no live value \"totalCurrency\" (the wallet reads it as a long)"},
  };
}

// Looks at one line at a time, so the file, field and message must stand together. Empty text has
// no lines and gives false.
bool HasLineWith(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class CheckDataTest : public GameFixture {};

TEST_F(CheckDataTest, TheShippedAssetsPass) {
  std::ostringstream out, err;
  EXPECT_EQ(app::CheckData(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets", out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "data assets: all good\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(CheckDataTest, EachPlantedFaultFailsTheCheckNamingFileAndField) {
  for (const Fault& f : Faults()) {
    SCOPED_TRACE(f.what);
    // A new copy for each fault; with a shared one, an earlier fault could account for the failing
    // exit code of a later one.
    AssetsCopy assets;
    f.plant(assets);
    std::ostringstream out, err;
    EXPECT_EQ(app::CheckData(assets.path(), out, err), 1);
    EXPECT_TRUE(HasLineWith(err.str(), f.expected)) << err.str();
    EXPECT_TRUE(HasLineWith(err.str(), "problem(s) in the data assets")) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

TEST_F(CheckDataTest, EveryProblemOfARunIsListedNotJustTheFirst) {
  AssetsCopy assets;
  assets.Set("settings.json", "/settings/0/name", 5);
  assets.Set("haptics.json", "/clips/0/amplitude", "strong");
  // Two wrong types and one missing name, in three files. The count of 3 below shows that reading
  // goes on past a bad file, that names are still checked, and that each fault is counted once.
  assets.EraseNamed("remote-values.json", "remoteValues", "remoteInterTimer");
  std::ostringstream out, err;
  EXPECT_EQ(app::CheckData(assets.path(), out, err), 1);
  EXPECT_TRUE(HasLineWith(err.str(), "settings.json: /settings/0/name")) << err.str();
  EXPECT_TRUE(HasLineWith(err.str(), "haptics.json: /clips/0/amplitude")) << err.str();
  EXPECT_TRUE(HasLineWith(err.str(), "\"remoteInterTimer\"")) << err.str();
  EXPECT_TRUE(HasLineWith(err.str(), "3 problem(s) in the data assets")) << err.str();
}

TEST_F(CheckDataTest, StartUpRefusesAFailingAssetWithTheSameLines) {
  testing_support::TempDir save;
  for (const Fault& f : Faults()) {
    SCOPED_TRACE(f.what);
    AssetsCopy assets;
    f.plant(assets);
    std::ostringstream out, err;
    // The exit code is left to the test above; this run only supplies the lines to compare with
    // start-up's.
    app::CheckData(assets.path(), out, err);

    app::Options options;
    options.headless = true;
    options.assetsDir = assets.path().string();
    // A child of the temporary folder that does not exist yet, so its absence at the end shows
    // that Setup stopped before creating it. The parent can be shared by all rounds for the same
    // reason.
    options.saveDir = (save.path() / "save").string();
    // Declared after the assets copy, so it is destroyed first and its data folder outlives it.
    app::Game game(options);
    std::string error;
    EXPECT_FALSE(game.Setup(error));
    EXPECT_TRUE(HasLineWith(error, f.expected)) << error;
    // Every line the check printed (but its count) is in start-up's refusal.
    std::istringstream lines(err.str());
    for (std::string line; std::getline(lines, line);) {
      // The count line is the check's own summary and is not required in the refusal. The
      // comparison runs one way: start-up may say more, but may not leave out a problem.
      if (line.find("problem(s)") == std::string::npos) {
        EXPECT_TRUE(HasLineWith(error, line)) << line;
      }
    }
    EXPECT_FALSE(std::filesystem::exists(save.path() / "save")) << "nothing is touched before the assets pass";
  }
}

}  // namespace
