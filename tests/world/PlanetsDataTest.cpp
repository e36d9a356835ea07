// The planet chain, its skies and the skill list are read by the one loader and checked: every
// record where the game will look for it, heights that rise, tolerances the flight can reach,
// skills in the order the landing reads them. Past the chain's end the accessor stands in with
// the last record.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "desk/RocketsData.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/render/Looks.h"
#include "flight/SkillDataSO.h"
#include "world/PlanetSkies.h"
#include "world/PlanetsData.h"

namespace {

using namespace Quillmark;

// A record's idle rocket: 30 s on the pad, 60 s in flight, 100 a mission, a 1,000 dollar box.
std::string IdleParameters(int liftOff = 30, int arrive = 60, const char* firstSlot = "Dollar") {
  // Only the first slot's currency varies; the second is always a Diamond slot with room for 0.
  // The text starts at the key and ends at the object's closing brace, so a caller that appends it
  // to a record has to supply the leading comma.
  return "\"idleParameters\": {\"liftOffSecond\": " + std::to_string(liftOff) + ", \"arriveSecond\": " +
         std::to_string(arrive) +
         ", \"initialRevenue\": 100, \"initialUpgradeCost\": 500, \"cashBox\": {\"cashBoxSlotList\": "
         "[{\"currencyType\": \"" +
         firstSlot + "\", \"cappacity\": 1000}, {\"currencyType\": \"Diamond\", \"cappacity\": 0}]}}";
}

// Three records (home and two planets; `overrides` replaces fields) and three one-slot rockets.
std::string Record(int index, const std::string& overrides = "") {
  // Defaults rise with the index, so records 0, 1 and 2 get level caps 2, 3 and 4, heights 400,
  // 500 and 600 and skies 0, 1 and 2. The overrides go in last, which puts a replaced key in the
  // object twice; the tests rely on the later value winning. Each override must begin with a
  // comma.
  return "{\"planetIndex\": " + std::to_string(index) + ", \"name\": \"P" + std::to_string(index) +
         "\", \"planetName\": \"P" + std::to_string(index) + "\", \"planetIcon\": \"planet/" + std::to_string(index) +
         "\", \"isDummy\": false, \"componentMaxLevel\": " + std::to_string(index + 2) +
         ", \"height\": " + std::to_string(400 + 100 * index) +
         ", \"baseSpeed\": 10, \"totalToleranceLevelAmount\": 3, \"collectablePhaseCount\": 3, "
         "\"lootBoxGiftCount\": 0, \"lootBoxMaxPiece\": 0, \"rocketIndex\": 0, \"isPvpModeEnabled\": false, "
         "\"skybox\": " +
         std::to_string(index) +
         ", \"look\": {\"bodyColor\": \"#3E8EDE\", \"secondColor\": \"#FFFFFF\", \"pattern\": \"bands\", "
         "\"radius\": 10, \"ring\": true, \"ringColor\": \"#E8D9A8\"}, " +
         IdleParameters() + overrides + "}";
}

// Records are joined in the order given and keep the planetIndex they carry, so a caller can build
// a chain whose indices do not match their positions.
std::string Chain(const std::vector<std::string>& records) {
  std::string s =
      "{\"skyboxDefaultTintColor\": [1, 1, 1, 1], \"skyboxNextTintColor\": [0.15, 0.15, 0.15, 1], "
      "\"dummyLook\": {\"bodyColor\": \"#8C8C8C\"}, \"data\": [";
  for (size_t i = 0; i < records.size(); ++i) s += (i ? ", " : "") + records[i];
  return s + "]}";
}

std::string Skies(int count) {
  std::string s = "{\"skies\": [";
  // The separator is wrapped in std::string because the text after it is a literal too, and two
  // character pointers cannot be added.
  for (int i = 0; i < count; ++i)
    s += std::string(i ? ", " : "") + "{\"name\": \"s" + std::to_string(i) +
         "\", \"zenith\": \"#264FD9\", \"horizon\": \"#A6D9FF\", \"ground\": \"#D9E6FF\", \"exposure\": 1, "
         "\"rotation\": [0, " +
         std::to_string(10 * i) + ", 0]}";
  return s + "]}";
}

// One slot per rocket keeps the tolerance limit small enough to work out by hand: with record 0's
// level cap of 2 it is (1 + 1) x 2 = 4, so the default tolerance of 3 passes and 5 does not. The
// catalogue holds indices 0 to 2.
RocketsData ThreeRockets() {
  RocketsData r;
  for (int i = 0; i < 3; ++i) {
    RocketsData::RocketData d;
    d.index = i;
    d.slotCount = 1;
    r.data.push_back(d);
  }
  return r;
}

// The problems of a chain checked as a three-record chain with `fillers` fillers at its end.
std::vector<std::string> Problems(const std::string& chainText, int skyCount = 6, int fillers = 0) {
  // Loading and checking both report into the DataFile they are given, so the two error lists are
  // read only after Check has run. They are returned as one, sky problems first, and a case need
  // not say which step found its problem.
  engine::DataFile skyFile = engine::DataFile::FromText("skies.json", Skies(skyCount));
  auto skies = PlanetSkies::Load(skyFile);
  engine::DataFile file = engine::DataFile::FromText("planets.json", chainText);
  auto planets = PlanetsData::Load(file);
  PlanetsData::Check(*planets, ThreeRockets(), *skies, 3, fillers, file);
  std::vector<std::string> all = skyFile.errors();
  all.insert(all.end(), file.errors().begin(), file.errors().end());
  return all;
}

class PlanetsDataTest : public GameFixture {};

TEST_F(PlanetsDataTest, AThreeRecordChainReadsEveryField) {
  // Only the last record is a filler, so a single load covers both sides of the dummyMesh rule:
  // null for a real planet, set for a filler.
  const std::string chain = Chain({Record(0), Record(1), Record(2, ", \"isDummy\": true")});
  engine::DataFile file = engine::DataFile::FromText("planets.json", chain);
  auto planets = PlanetsData::Load(file);
  // The message after << is evaluated only when the assertion fails, so front() is never called on
  // an empty error list.
  ASSERT_TRUE(file.ok()) << file.errors().front();
  ASSERT_EQ(planets->Length(), 3);
  // The vector comparison is exact: each parsed number has to end up as the same float as the
  // literal here.
  EXPECT_EQ(planets->skyboxNextTintColor, glm::vec4(0.15f, 0.15f, 0.15f, 1.0f));
  const PlanetData& one = planets->At(1);
  EXPECT_EQ(one.name, "P1");
  // Record 1 has the cap 1 + 2 = 3 and, below, the height 400 + 100 = 500.
  EXPECT_EQ(one.ComponentMaxLevel(), 3);
  EXPECT_FLOAT_EQ(one.Parameters().Height(), 500.0f);
  EXPECT_EQ(one.Parameters().PlanetIcon(), "planet/1");
  EXPECT_EQ(one.look.pattern, "bands");
  EXPECT_TRUE(one.look.ring);
  EXPECT_FALSE(one.IsDummy());
  EXPECT_EQ(one.dummyMesh, nullptr);
  EXPECT_TRUE(planets->At(2).IsDummy());
  // The mesh is already there after Load; Check has not been called on this chain.
  EXPECT_NE(planets->At(2).dummyMesh, nullptr) << "a filler carries the shared grey body";
  const Economy::IdleController& idle = one.idleParameters;
  EXPECT_EQ(idle.liftOffSecond, 30);
  EXPECT_EQ(idle.arriveSecond, 60);
  // The cycle is the wait plus the flight: 30 + 60 = 90 seconds.
  EXPECT_EQ(idle.Cycle(), 90);
  EXPECT_EQ(idle.initialRevenue, 100);
  EXPECT_EQ(idle.initialUpgradeCost, 500);
  ASSERT_EQ(idle.cashBox.cashBoxSlotList.size(), 2u);
  EXPECT_EQ(idle.cashBox.cashBoxSlotList[0].currencyType, CurrencyType::Dollar);
  EXPECT_EQ(idle.cashBox.cashBoxSlotList[0].cappacity, 1000);
  EXPECT_EQ(idle.cashBox.cashBoxSlotList[1].currencyType, CurrencyType::Diamond);
  // This chain has no filler, matching the default of 0 fillers in Problems. It is also the
  // baseline for the rejection cases: the default records raise no problem, so whatever a case
  // reports comes from its own change.
  const std::vector<std::string> none = Problems(Chain({Record(0), Record(1), Record(2)}));
  EXPECT_TRUE(none.empty()) << none.front();
}

// Regression: the indices rise at every landing, and once they passed the chain the record was
// read past the end of the array.
TEST_F(PlanetsDataTest, PastTheChainReadsTheLastRecordWithOneLogLine) {
  engine::DataFile file = engine::DataFile::FromText("planets.json", Chain({Record(0), Record(1), Record(2)}));
  auto planets = PlanetsData::Load(file);
  // The capture starts after the load, so it holds only what the accessor logs.
  engine::LogCapture log;
  // Addresses are compared, not values: the accessor must hand out the stored record itself, and a
  // copy would fail. Index 3 is asked for twice so that a repeated log line would show in the
  // count.
  EXPECT_EQ(&planets->At(3), &planets->At(2));
  EXPECT_EQ(&planets->At(3), &planets->At(2));
  // Below the chain the accessor falls back to the first record, not the last.
  EXPECT_EQ(&planets->At(-1), &planets->At(0));
  int lines = 0;
  // Each comparison adds 0 or 1. Only lines naming index 3 count, so anything logged for -1 does
  // not disturb the total.
  for (const std::string& line : log.Lines()) lines += line.find("planet index 3") != std::string::npos;
  EXPECT_EQ(lines, 1) << "one line, however often the index is asked for";
}

TEST_F(PlanetsDataTest, TheCheckRejectsBrokenChains) {
  struct Case {
    const char* what;
    std::string chain;
    int skies;
    const char* problem;  // a fragment of the expected line
    int fillers = 0;
  };
  // Each case departs from the accepted chain in one respect. A height of 300 in record 1 falls
  // below record 0's 400. Rocket 3 is one past the catalogue's 0 to 2, and sky 6 is one past the
  // six skies numbered 0 to 5. With only five skies, the records' own skies 0 to 2 still exist, so
  // it is the count itself that is refused. The filler case passes fillers = 1, which makes the
  // last record, a real planet, the wrong kind.
  const std::vector<Case> cases = {
      {"an index gap", Chain({Record(0), Record(1, ", \"planetIndex\": 2"), Record(2)}), 6,
       "/data/1/planetIndex: is 2, expected its position"},
      {"a zero height", Chain({Record(0, ", \"height\": 0"), Record(1), Record(2)}), 6,
       "/data/0/height: must be above 0"},
      {"a falling height", Chain({Record(0), Record(1, ", \"height\": 300"), Record(2)}), 6,
       "/data/1/height: must rise"},
      {"a tolerance above (slots + 1) x the cap",
       Chain({Record(0, ", \"totalToleranceLevelAmount\": 5"), Record(1), Record(2)}), 6,
       "/data/0/totalToleranceLevelAmount: must be 1 to 4"},
      {"a zero tolerance", Chain({Record(0, ", \"totalToleranceLevelAmount\": 0"), Record(1), Record(2)}), 6,
       "/data/0/totalToleranceLevelAmount"},
      {"no box rows", Chain({Record(0), Record(1, ", \"collectablePhaseCount\": 0"), Record(2)}), 6,
       "/data/1/collectablePhaseCount"},
      {"a filler before the end", Chain({Record(0), Record(1, ", \"isDummy\": true"), Record(2)}), 6,
       "/data/1/isDummy"},
      {"a real planet where the filler goes", Chain({Record(0), Record(1), Record(2)}), 6, "/data/2/isDummy", 1},
      {"a rocket outside the catalogue", Chain({Record(0), Record(1, ", \"rocketIndex\": 3"), Record(2)}), 6,
       "/data/1/rocketIndex: 3 is not in the rocket catalogue"},
      {"a sky that does not exist", Chain({Record(0), Record(1, ", \"skybox\": 6"), Record(2)}), 6,
       "/data/1/skybox: no sky 6"},
      {"a short chain", Chain({Record(0), Record(1)}), 6, "/data: expected 3 planets, got 2"},
      {"too few skies", Chain({Record(0), Record(1), Record(2)}), 5, "/skies: expected at least 6 skies"},
      {"an idle cycle of 0", Chain({Record(0), Record(1, ", " + IdleParameters(0, 0)), Record(2)}), 6,
       "/data/1/idleParameters: liftOffSecond and arriveSecond"},
      {"a cash box whose first slot is not the dollar slot",
       Chain({Record(0, ", " + IdleParameters(30, 60, "Diamond")), Record(1), Record(2)}), 6,
       "/data/0/idleParameters/cashBox/cashBoxSlotList: the first slot must be the Dollar slot"},
      {"no base speed", Chain({Record(0), Record(1, ", \"baseSpeed\": 0"), Record(2)}), 6, "/data/1/baseSpeed"},
      {"a level cap of 1", Chain({Record(0, ", \"componentMaxLevel\": 1"), Record(1), Record(2)}), 6,
       "/data/0/componentMaxLevel: must be 2 to"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = Problems(c.chain, c.skies, c.fillers);
    bool found = false;
    // A match anywhere in the list is enough, so a case still passes when its change sets off
    // further problems as well.
    for (const std::string& p : problems) found |= p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": got " << (problems.empty() ? "no problem" : problems.front());
  }
}

TEST_F(PlanetsDataTest, TheSkillListMustFollowSkillOrderWithRisingLevels) {
  // The type is passed as text, not as an enum value, so that a name the game does not know can be
  // written too.
  auto skill = [](const char* type, int level) {
    return std::string("{\"skillName\": \"S\", \"skillSprite\": \"s\", \"skillType\": \"") + type +
           "\", \"skillUnlockLevel\": " + std::to_string(level) + "}";
  };
  auto list = [](const std::vector<std::string>& items) {
    std::string s = "{\"skillList\": [";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s + "]}";
  };
  struct Case {
    const char* what;
    std::string text;
    const char* problem;  // nullptr: accepted
  };
  // The swapped case keeps the levels at 3, 5, 7, 9, so only the order of the types is wrong. The
  // levels case repeats 3, which shows that equal levels do not count as rising.
  const std::vector<Case> cases = {
      {"the four in order",
       list({skill("HyperJump", 3), skill("BoxMagnet", 5), skill("HeatShieldCooler", 7), skill("ExtraFuellSkill", 9)}),
       nullptr},
      {"two swapped",
       list({skill("BoxMagnet", 3), skill("HyperJump", 5), skill("HeatShieldCooler", 7), skill("ExtraFuellSkill", 9)}),
       "/skillList/0/skillType: skills must be listed in skill order"},
      {"levels not rising",
       list({skill("HyperJump", 3), skill("BoxMagnet", 3), skill("HeatShieldCooler", 7), skill("ExtraFuellSkill", 9)}),
       "/skillList/1/skillUnlockLevel: unlock levels must rise"},
      {"one missing", list({skill("HyperJump", 3), skill("BoxMagnet", 5), skill("HeatShieldCooler", 7)}),
       "/skillList: expected 4 skills, got 3"},
      {"an unknown skill",
       list({skill("Teleport", 3), skill("BoxMagnet", 5), skill("HeatShieldCooler", 7), skill("ExtraFuellSkill", 9)}),
       "unknown skill \"Teleport\""},
  };
  for (const Case& c : cases) {
    engine::DataFile f = engine::DataFile::FromText("skills.json", c.text);
    // Load applies the order and level rules itself; there is no separate check step as there is
    // for the planets.
    auto so = SkillDataSO::Load(f);
    // The accepted case has to leave the loop here, because searching for a null fragment below
    // would be undefined behaviour.
    if (!c.problem) {
      EXPECT_TRUE(f.ok()) << c.what << ": " << f.errors().front();
      continue;
    }
    bool found = false;
    for (const std::string& p : f.errors()) found |= p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": got " << (f.errors().empty() ? "no problem" : f.errors().front());
  }
}

// The shipped chain follows the authoring rule of docs/data-assets.md.
TEST_F(PlanetsDataTest, TheShippedChainFollowsItsRule) {
  GameAssets assets = InstallShippedAssets();
  ASSERT_TRUE(assets.planets && assets.skills);
  const PlanetsData& chain = *assets.planets;
  // The length must be settled first: the accessor answers an index past the end with the last
  // record, so a shorter chain would not fail cleanly in the rows below.
  ASSERT_EQ(chain.Length(), 400);
  struct Case {
    int p;
    bool dummy;
    int cap;
    float height;
    int rocketIndex;
    int phases;
    bool pvp;
    int idleRocket;
  };
  // The rows sit on both sides of each change: 32 and 33 for the end of PvP, 34 and 35 for the
  // first filler. In them the height is 400 + 100 x p, the cap is p + 2 up to a limit of 400, and
  // the rocket index is p rounded down to a multiple of 5, so planet 8 has 5 and planet 399 has
  // 395. The idle rocket index stays at 32 from planet 32 on.
  const std::vector<Case> cases = {
      {0, false, 2, 400.0f, 0, 3, false, 0},          {1, false, 3, 500.0f, 0, 3, false, 1},
      {4, false, 6, 800.0f, 0, 4, true, 4},           {8, false, 10, 1200.0f, 5, 5, true, 8},
      {32, false, 34, 3600.0f, 30, 10, true, 32},     {33, false, 35, 3700.0f, 30, 10, false, 32},
      {34, false, 36, 3800.0f, 30, 10, false, 32},    {35, true, 37, 3900.0f, 35, 10, false, 32},
      {399, true, 400, 40300.0f, 395, 10, false, 32},
  };
  for (const Case& c : cases) {
    const PlanetData& d = chain.At(c.p);
    SCOPED_TRACE(c.p);
    EXPECT_EQ(d.planetParameters.planetIndex, c.p);
    EXPECT_EQ(d.isDummy, c.dummy);
    EXPECT_EQ(d.componentMaxLevel, c.cap);
    EXPECT_FLOAT_EQ(d.planetParameters.height, c.height);
    // Planet 0 gives (400 + 100) / 60 = 8.333, which has no exact decimal form; the tolerance
    // leaves room for a rounded value in the data.
    EXPECT_NEAR(d.planetParameters.baseSpeed, (c.height + 100.0f) / 60.0f, 1e-3f);
    EXPECT_EQ(d.planetParameters.rocketIndex, c.rocketIndex);
    // This ties two assets together: changing the rocket catalogue's unlock levels without the
    // planet chain, or the reverse, fails here.
    EXPECT_EQ(d.planetParameters.rocketIndex, assets.desk.rockets->At(c.p)->unlockLevel)
        << "the rocket of a planet is the model its entry first appeared with";
    EXPECT_EQ(d.planetParameters.collectablePhaseCount, c.phases);
    EXPECT_EQ(d.isPvpModeEnabled, c.pvp);
    EXPECT_EQ(chain.IdleRocketIndex(c.p), c.idleRocket);
    // Filler names count from 1 while indices count from 0, so record 35 is "PLANET 36".
    if (c.dummy) {
      EXPECT_EQ(d.planetParameters.planetName, "PLANET " + std::to_string(c.p + 1));
    }
  }
  // The last pair compared is 33 and 34; the fillers from 35 on are left out.
  for (int p = 1; p < 35; ++p) EXPECT_NE(chain.At(p).skybox, chain.At(p - 1).skybox) << "neighbours' skies differ";
  // The idle rockets: slower and richer along the chain, planet 0 paying the tutorial's 100.
  struct Idle {
    int p, liftOff, arrive;
    // 64 bits are needed: planet 34 pays 47,782,093,470, far beyond what a 32-bit integer holds.
    int64_t revenue;
  };
  // In these rows lift-off takes 30 + 15 x p seconds and the flight twice that, so planet 34 has
  // 540 and 1,080. Revenue grows 1.8 times per planet: 100, 180, 324.
  for (const Idle& c : std::vector<Idle>{{0, 30, 60, 100}, {1, 45, 90, 180}, {2, 60, 120, 324}, {34, 540, 1080, 47782093470}}) {
    const Economy::IdleController& idle = chain.At(c.p).idleParameters;
    SCOPED_TRACE(c.p);
    EXPECT_EQ(idle.liftOffSecond, c.liftOff);
    EXPECT_EQ(idle.arriveSecond, c.arrive);
    EXPECT_EQ(idle.initialRevenue, c.revenue);
    EXPECT_EQ(idle.initialUpgradeCost, 5 * c.revenue);
    ASSERT_EQ(idle.cashBox.cashBoxSlotList.size(), 2u);
    EXPECT_EQ(idle.cashBox.cashBoxSlotList[0].currencyType, CurrencyType::Dollar);
    // The dollar slot holds ten missions at the initial revenue, 1,000 for planet 0.
    EXPECT_EQ(idle.cashBox.cashBoxSlotList[0].cappacity, 10 * c.revenue);
    EXPECT_EQ(idle.cashBox.cashBoxSlotList[1].currencyType, CurrencyType::Diamond);
  }
  // A cycle of 0 is refused for a real planet but normal for a filler, so code that divides by the
  // cycle has to rule out fillers first.
  EXPECT_EQ(chain.At(35).idleParameters.Cycle(), 0) << "fillers carry no idle rocket";
  EXPECT_EQ(chain.At(0).skybox, 0);
  ASSERT_EQ(assets.skills->skillList.size(), 4u);
  const int levels[] = {3, 5, 7, 9};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(assets.skills->skillList[static_cast<size_t>(i)].skillUnlockLevel, levels[i]);
}

}  // namespace
