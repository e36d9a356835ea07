// Loading tuned numbers: typed reads, and one clear line per problem naming file and field.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/DataAsset.h"
#include "tests/engine/TempDir.h"

using engine::DataCheck;
using engine::DataFile;

namespace {

// Feeds small JSON texts to DataFile, from disk or straight from memory, and checks typed reads,
// fallbacks and the exact wording of errors. Fields are named by slash-separated paths, and a
// failed read returns its fallback and adds a line to the file's error list. DataCheck then
// gathers the lists of several files into one report and an exit status. This sample holds one
// wrong value on purpose, the text radius of "Gas", which stays harmless until a test reads it.
const char* kPlanets = R"({
  "name": "Home system",
  "count": 4,
  "wholeFloat": 3.0,
  "gravity": 9.81,
  "unlocked": true,
  "planets": [
    {"name": "Moon", "radius": 1.5},
    {"name": "Mars", "radius": 3},
    {"name": "Rock", "radius": 0.25},
    {"name": "Gas", "radius": "huge"}
  ],
  "prices": {"booster": 100, "a/b~c": 7}
})";

}  // namespace

TEST(DataAsset, TypedGettersReadTheFile) {
  testing_support::TempDir dir;
  DataFile f(dir.Write("planets.json", kPlanets));
  EXPECT_EQ(f.String("/name"), "Home system");
  EXPECT_EQ(f.Int("/count"), 4);
  // A number written as 3.0 has no fractional part, so it counts as an integer; 9.81 in the next
  // test does not.
  EXPECT_EQ(f.Int("/wholeFloat"), 3);
  EXPECT_DOUBLE_EQ(f.Number("/gravity"), 9.81);
  EXPECT_FLOAT_EQ(f.Float("/planets/0/radius"), 1.5f);
  EXPECT_DOUBLE_EQ(f.Number("/planets/1/radius"), 3.0);  // an integer is a number too
  EXPECT_TRUE(f.Bool("/unlocked"));
  EXPECT_TRUE(f.Has("/planets/2"));
  EXPECT_FALSE(f.Has("/planets/9"));
  // Has asks without recording anything: the misses here must leave ok() true at the end of the
  // test.
  EXPECT_FALSE(f.Has("/nothing/here"));

  std::vector<std::string> names;
  // Array yields the path of each element, such as "/planets/0", so a member's name can be
  // appended to it.
  for (const auto& planet : f.Array("/planets")) names.push_back(f.String(planet + "/name"));
  EXPECT_EQ(names, (std::vector<std::string>{"Moon", "Mars", "Rock", "Gas"}));

  auto prices = f.Members("/prices");
  ASSERT_EQ(prices.size(), 2u);
  // Members come sorted by key and not in file order: "booster" stands first in the text but
  // second here.
  EXPECT_EQ(prices[0].first, "a/b~c");
  EXPECT_EQ(f.Int(prices[0].second), 7);  // the key's '/' and '~' are escaped in its field
  EXPECT_EQ(f.Int(prices[1].second), 100);
  EXPECT_TRUE(f.ok()) << testing::PrintToString(f.errors());
}

TEST(DataAsset, EachBadFieldGivesOneLineAndTheFallback) {
  testing_support::TempDir dir;
  const auto path = dir.Write("planets.json", kPlanets);
  const std::string file = path.generic_string();
  struct Case {
    // Returns whether the getter gave back its fallback; where one is passed, it differs from the
    // value in the file, so a wrongly accepted read shows.
    std::function<bool(DataFile&)> readGivesFallback;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](DataFile& f) { return f.Number("/planets/3/radius", -1) == -1; },
       "/planets/3/radius: expected number, got string"},
      {[](DataFile& f) { return f.Number("/planets/7/radius", -1) == -1; }, "/planets/7/radius: missing"},
      {[](DataFile& f) { return f.Int("/gravity", -1) == -1; }, "/gravity: expected integer, got 9.81"},
      {[](DataFile& f) { return f.Int("/name", -1) == -1; }, "/name: expected integer, got string"},
      {[](DataFile& f) { return f.String("/count", "x") == "x"; }, "/count: expected string, got number"},
      {[](DataFile& f) { return f.Bool("/count", true); }, "/count: expected boolean, got number"},
      {[](DataFile& f) { return f.Array("/prices").empty(); }, "/prices: expected array, got object"},
      {[](DataFile& f) { return f.Members("/planets").empty(); }, "/planets: expected object, got array"},
      {[](DataFile& f) { return f.Array("").empty(); }, "/: expected array, got object"},
      {[](DataFile& f) { return f.String("/planets/0/name/first", "x") == "x"; },
       "/planets/0/name/first: missing"},
  };
  for (const auto& c : cases) {
    // A fresh file for each case, because errors pile up in the object and the check below expects
    // exactly one.
    DataFile f(path);
    EXPECT_TRUE(c.readGivesFallback(f)) << c.error;
    EXPECT_EQ(f.errors(), std::vector<std::string>{file + ": " + c.error});
    EXPECT_FALSE(f.ok());
  }
}

TEST(DataAsset, OutOfRangeIntegerIsAnError) {
  DataFile f = DataFile::FromText("big.json", R"({"n": 3000000000, "m": -2147483648})");
  // 3000000000 is above 2147483647, the largest 32-bit int, and must give the fallback instead of
  // wrapping; -2147483648 is the smallest one and still fits.
  EXPECT_EQ(f.Int("/n", 5), 5);
  EXPECT_EQ(f.Int("/m"), -2147483648);
  EXPECT_EQ(f.errors(), std::vector<std::string>{"big.json: /n: expected integer, got 3000000000 (out of range)"});
}

TEST(DataAsset, UnreadableFileIsOneErrorAndGettersStayQuiet) {
  testing_support::TempDir dir;
  struct Case {
    std::string name;
    std::string text;  // "" with missing=true: no file at all
    bool missing;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"absent.json", "", true, "file not found"},
      {"empty.json", "", false, "parse error at line 1, column 1:"},
      {"comma.json", "{\n  \"a\": 1,\n  \"b\": 2,\n}\n", false, "parse error at line 4, column 1:"},
      {"value.json", "{\n  \"a\": 1,\n  \"b\": wrong\n}", false, "parse error at line 3, column 8:"},
      {"unclosed.json", "[1, 2", false, "parse error at line 1, column 6:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = c.missing ? dir / c.name : dir.Write(c.name, c.text);
    DataFile f(path);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.Number("/a", 2.5), 2.5);
    EXPECT_EQ(f.Array("/list").size(), 0u);
    // Still one line after two reads: a file that failed to load has said so already, and a line
    // for each field would bury the cause.
    ASSERT_EQ(f.errors().size(), 1u);
    // rfind with position 0 is a "starts with" test; the parser's own detail may follow the part
    // compared.
    EXPECT_EQ(f.errors()[0].rfind(path.generic_string() + ": " + c.error, 0), 0u) << f.errors()[0];
  }
}

TEST(DataAsset, CheckGathersProblemsAcrossFilesAndFailsTheRun) {
  testing_support::TempDir dir;
  DataFile good = DataFile::FromText("assets/economy.json", R"({"startMoney": 100})");
  good.Int("/startMoney");
  DataFile bad = DataFile::FromText("assets/planets.json", R"({"planets": [{"radius": "big"}]})");
  for (const auto& p : bad.Array("/planets"))
    if (bad.Number(p + "/radius") <= 0) bad.AddError(p + "/radius", "must be positive");
  DataFile missing(dir / "audio.json");

  DataCheck check;
  check.Add(good);
  EXPECT_TRUE(check.ok());
  check.Add(bad);
  check.Add(missing);
  // A problem that spans files has no DataFile of its own; it adds to the problems but not to the
  // file count, hence 3 files and 4 problems.
  check.AddError("assets/shop.json: offer 'rocket5' names unknown rocket 'rocket9'");

  std::ostringstream out;
  // The result serves as an exit status: 1 with problems, 0 without.
  EXPECT_EQ(check.Report(out), 1);
  EXPECT_EQ(out.str(),
            "assets/planets.json: /planets/0/radius: expected number, got string\n"
            "assets/planets.json: /planets/0/radius: must be positive\n" +
                (dir / "audio.json").generic_string() + ": file not found\n" +
                "assets/shop.json: offer 'rocket5' names unknown rocket 'rocket9'\n"
                "data check: 3 files, 4 problems\n");

  DataCheck clean;
  clean.Add(good);
  std::ostringstream cleanOut;
  EXPECT_EQ(clean.Report(cleanOut), 0);
  EXPECT_EQ(cleanOut.str(), "data check: 1 file, no problems\n");
}
