// The desk's three data assets expand their rules into the full catalogues the game reads: 400
// levels of each module kind with a desk pose for every cell and the flight values of the kind,
// and one rocket per planet with its booster positions. A problem in a file is one line naming
// the file and the field, and loading goes on with defaults.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desk/DeskAssets.h"
#include "desk/InputManager.h"
#include "engine/DataAsset.h"
#include "engine/PrefsStore.h"

using namespace Quillmark;

namespace {

// The tests load the real assets from the source tree, or short JSON texts for the error cases,
// and compare the expanded catalogues with the rules they should follow. The loaders never throw a
// result away: they return their data and report what was wrong as lines in a problem list, which
// the tests search by fragment. For modules there are two stages, the loader and a check of the
// finished data, and both feed the same list. The path starts at the source directory, so the
// working directory of the test run does not matter.
const std::filesystem::path kAssets = std::filesystem::path(ROCKET_SOURCE_DIR) / "assets";

// Matches a fragment anywhere in a line, so a case can give only the file and field when the rest
// of the wording is not under test. An empty list contains nothing.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const auto& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(DeskAssets, TheGamesAssetsLoadWithoutAProblem) {
  std::vector<std::string> problems;
  DeskAssets a = Desk::LoadDeskAssets(kAssets, problems);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  // Everything below dereferences these three, so the test stops here if one is missing.
  ASSERT_TRUE(a.layout && a.modules && a.rockets);
  const int cells = static_cast<int>(a.layout->cells.size());
  EXPECT_EQ(cells, 12);
  EXPECT_EQ(a.layout->moduleTypes, (std::vector<RocketPartType>{RocketPartType::HeatShield, RocketPartType::FuelTank,
                                                                RocketPartType::Booster}));
  for (RocketPartType kind : kModuleKinds) {
    SCOPED_TRACE(std::string(NameOf(kind)));
    // The count is asserted before the loop, because the loop asks for each level up to the
    // maximum by number.
    ASSERT_EQ(a.modules->LevelCount(kind), InputManager::maxMergeLevel);
    // Levels are numbered from 1, and the last one, 400, is included.
    for (int level = 1; level <= InputManager::maxMergeLevel; ++level) {
      const ModuleLevelSO* e = a.modules->Entry(kind, level);
      ASSERT_TRUE(e);
      EXPECT_EQ(e->level, level);
      // A module needs its own pose for every cell it can stand in; with fewer poses than cells, a
      // module in a late cell would have none.
      EXPECT_EQ(static_cast<int>(e->slotBasedTransforms.size()), cells);
      EXPECT_FALSE(e->icon.empty());
    }
  }
  EXPECT_EQ(static_cast<int>(a.rockets->data.size()), RocketsData::kPlanetChainLength);
}

TEST(DeskAssets, LevelsFollowTheirRules) {
  std::vector<std::string> problems;
  DeskAssets a = Desk::LoadDeskAssets(kAssets, problems);
  struct Case {
    int level;
    float maxHeat;
    int tier;
  };
  // Heat starts at 3 and gains 0.5 per level: level 10 gives 3 + 9 x 0.5 = 7.5, level 400 gives 3
  // + 399 x 0.5 = 202.5. Ten levels share a tier, counted from 0, so (level - 1) / 10 is 0 for
  // level 10, 1 for level 11 and 39 for level 400.
  for (const Case& c : std::vector<Case>{{1, 3.0f, 0}, {2, 3.5f, 0}, {10, 7.5f, 0}, {11, 8.0f, 1}, {400, 202.5f, 39}}) {
    SCOPED_TRACE(c.level);
    EXPECT_FLOAT_EQ(a.modules->HeatShield(c.level)->maxHeat, c.maxHeat);
    EXPECT_EQ(a.modules->Booster(c.level)->tier, c.tier);
    EXPECT_GT(a.modules->FuelTank(c.level)->FuelCapacity, 0);
    EXPECT_GT(a.modules->FuelTank(c.level)->MaxFuelBlendShape, 0.0f);
  }
  // Flames grow with the level; capacities too.
  EXPECT_LT(a.modules->Booster(1)->postfireParticleSettings.postFireScaleZ,
            a.modules->Booster(400)->postfireParticleSettings.postFireScaleZ);
  EXPECT_LT(a.modules->FuelTank(1)->FuelCapacity, a.modules->FuelTank(2)->FuelCapacity);
  // Every tier of a kind has its own look, and the three kinds differ in colour.
  std::set<std::pair<std::string, std::string>> looks;
  // tier * 10 + 1 is the first level of each tier: 1, 11, 21 and so on up to 391.
  for (int tier = 0; tier < 40; ++tier) {
    const ModuleLook& l = a.modules->LookOf(RocketPartType::Booster, tier * 10 + 1);
    ASSERT_TRUE(l.mesh && l.material && l.accentMesh && l.accentMaterial);
    // The pair of body and accent material names stands for a look. The set drops repeats, so it
    // reaches 40 only if no two tiers share both names.
    looks.insert({l.material->name, l.accentMaterial->name});
  }
  EXPECT_EQ(looks.size(), 40u);
  // Addresses are compared, not contents: levels 3 and 7 are both in tier 0 and must get the same
  // object.
  EXPECT_EQ(&a.modules->LookOf(RocketPartType::Booster, 3), &a.modules->LookOf(RocketPartType::Booster, 7))
      << "one look per tier, built once";
  EXPECT_NE(a.modules->LookOf(RocketPartType::HeatShield, 1).material->color,
            a.modules->LookOf(RocketPartType::FuelTank, 1).material->color);
  EXPECT_NE(a.modules->LookOf(RocketPartType::FuelTank, 1).material->color,
            a.modules->LookOf(RocketPartType::Booster, 1).material->color);
}

TEST(DeskAssets, EveryRocketHasItsPositions) {
  std::vector<std::string> problems;
  DeskAssets a = Desk::LoadDeskAssets(kAssets, problems);
  // No model has been seen yet, so the first rocket is treated as the start of a new model.
  int lastModel = -1;
  for (const auto& e : a.rockets->data) {
    SCOPED_TRACE(e.index);
    // The flight and desk code needs one mount per booster cell, so the list must be exactly as
    // long as the slot count.
    EXPECT_EQ(static_cast<int>(e.boosterMounts.size()), e.slotCount);
    EXPECT_GE(e.slotCount, 2);
    // A later planet may reuse a model unlocked earlier, but a rocket never unlocks after its own
    // planet.
    EXPECT_LE(e.unlockLevel, e.index);
    if (e.model != lastModel) {
      EXPECT_EQ(e.unlockLevel, e.index) << "a model unlocks on the planet it first appears on";
    }
    lastModel = e.model;
    // The name is made from the unlock level, not the planet's index, with a tab before the
    // rocket's own name. Planets that share a model therefore also share the level shown.
    EXPECT_EQ(e.name, "Lv " + std::to_string(e.unlockLevel) + "\t" + e.rocketName);
    // One material with this name is enough, wherever it stands in the list.
    bool skin = false;
    for (const auto& m : e.skinmaterials) skin = skin || m->name == "RocketSkin";
    EXPECT_TRUE(skin);
  }
  // The first model covers indexes 0 to 4 and the next one starts at 5, so 4 and 5 are the two
  // sides of a change.
  EXPECT_EQ(a.rockets->data[0].model, a.rockets->data[4].model) << "a model repeats between its planets";
  EXPECT_NE(a.rockets->data[4].model, a.rockets->data[5].model);
  EXPECT_EQ(a.rockets->data[5].skinRocketIcon, "rival/1") << "the race icons are copied in at load";
}

TEST(DeskAssets, IsNewIsKeptInTheStore) {
  // The flag is kept in the store, so the test starts from an empty one, where a rocket that was
  // never marked reads as not new.
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
  std::vector<std::string> problems;
  DeskAssets a = Desk::LoadDeskAssets(kAssets, problems);
  // The entry is const and can still be marked, because SetIsNew writes to the store under the
  // rocket's index and not to the catalogue.
  const auto& rocket = a.rockets->data[7];
  EXPECT_FALSE(rocket.IsNew());
  rocket.SetIsNew(true);
  EXPECT_EQ(engine::PrefsStore::Instance().GetInt("is_rocket_new_7", -1), 1);
  EXPECT_TRUE(rocket.IsNew());
  engine::PrefsStore::Instance().SetInt("is_rocket_new_7", 2);
  EXPECT_FALSE(rocket.IsNew()) << "only a stored 1 reads new";
  rocket.SetIsNew(false);
  // Clearing writes a 0 and does not remove the key; the default of -1 would show a missing one.
  EXPECT_EQ(engine::PrefsStore::Instance().GetInt("is_rocket_new_7", -1), 0);
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
}

TEST(DeskAssets, AProblemIsOneLineNamingTheFileAndTheField) {
  struct Case {
    const char* what;
    const char* file;  // which asset the text stands for
    const char* text;
    const char* line;  // a fragment of the expected line
  };
  // The fields in the expected lines count from 0, so a second mount with the same position is
  // reported at /mounts/1, where the repeat is, not at the first one.
  const std::vector<Case> cases = {
      {"a cell that is not a vector", "desk", R"({"cells": [[0, 0], [1, 0, 0]]})",
       "desk.json: /cells/0: expected [x, y, z]"},
      {"an unknown module kind", "desk", R"({"cells": [[0,0,0]], "moduleTypes": ["Star"]})",
       "desk.json: /moduleTypes/0: expected HeatShield, FuelTank or Booster"},
      {"two layers the same", "desk", R"({"cells": [[0,0,0]], "layers": {"modules": 9, "deskCells": 9}})",
       "desk.json: /layers: modules, desk cells and rocket cells need three different layers"},
      {"an unknown shape", "modules", R"({"kinds": {"Booster": {"shapes": ["disc"]}}})",
       "modules.json: /kinds/Booster/shapes/0: unknown Booster shape \"disc\""},
      {"a pose short of the desk", "modules", R"({"cellTurns": [1, 2]})",
       "modules.json: /cellTurns: expected 12 entries (one per desk cell), got 2"},
      {"a colour that is not one", "modules", R"({"kinds": {"FuelTank": {"bodyColor": "teal-ish"}}})",
       "modules.json: /kinds/FuelTank/bodyColor: expected a colour"},
      {"too few levels", "modules", R"({"levels": 399})", "modules.json: heatShieldData: expected 400 levels, got 399"},
      {"an empty tank", "modules", R"({"kinds": {"FuelTank": {"fuelCapacity": {"first": 0, "perLevel": 0}}}})",
       "modules.json: /kinds/FuelTank/fuelCapacity: every level's capacity must be at least 1"},
      {"a position twice", "rockets",
       R"({"mounts": [{"position": "Center", "side": "mid", "at": [0,0,0]}, {"position": "Center", "side": "mid", "at": [0,0,0]}]})",
       "rockets.json: /mounts/1/position: \"Center\" is listed twice"},
      {"the fuel tank's place as a booster", "rockets",
       R"({"mounts": [{"position": "FuelTank", "side": "mid", "at": [0,0,0]}]})",
       "rockets.json: /mounts/0/position: \"FuelTank\" is not a booster position"},
      {"more boosters than mounts", "rockets",
       R"({"boosterCount": {"max": 3}, "mounts": [{"position": "Center", "side": "mid", "at": [0,0,0]}], "designs": [{}]})",
       "rockets.json: /boosterCount/max: is 3 but only 1 mounts are listed"},
      {"a wrong-typed ray offset", "desk", R"({"position": [0,0,0], "cells": [[0,0,0]], "rayDetectOffset": "up"})",
       "desk.json: /rayDetectOffset:"},
      {"no position", "desk", R"({"cells": [[0,0,0]]})", "desk.json: /position: missing"},
      {"a wrong-typed level count", "modules", R"({"levels": "many"})",
       "modules.json: /levels: expected integer, got string"},
      {"a wrong-typed planet count", "rockets", R"({"planetCount": "lots"})",
       "rockets.json: /planetCount: expected integer, got string"},
      {"a race rocket that does not exist", "rockets", R"({"planetCount": 10, "pvpRockets": [{"index": 12}]})",
       "rockets.json: /pvpRockets/0/index: no rocket has index 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> problems;
    const std::string file = std::string(c.file);
    if (file == "desk") {
      // The name given with the text is the one that appears in the reported lines, so it has to
      // match the start of the expected fragment.
      engine::DataFile f = engine::DataFile::FromText("desk.json", c.text);
      Desk::LoadDeskLayout(f);
      problems = f.errors();
    } else if (file == "modules") {
      engine::DataFile f = engine::DataFile::FromText("modules.json", c.text);
      // The 12 is the number of desk cells the poses must cover. With cellTurns of two entries the
      // line therefore reads "expected 12 entries" and "got 2".
      auto data = Desk::LoadModuleData(f, 12);
      problems = f.errors();
      // The loader's errors are copied first and the check appends to them. The other way round,
      // the copy would wipe out what the check found, such as a catalogue of 399 levels.
      Desk::CheckModuleData(*data, InputManager::maxMergeLevel, 12, "modules.json", problems);
    } else {
      engine::DataFile f = engine::DataFile::FromText("rockets.json", c.text);
      Desk::LoadRocketsData(f);
      problems = f.errors();
    }
    // The short texts leave out fields on purpose, so other lines may be reported as well; only
    // the expected one has to be among them.
    EXPECT_TRUE(AnyContains(problems, c.line)) << (problems.empty() ? "no problem reported" : problems.front());
  }
}

TEST(DeskAssets, AMissingFolderIsReportedAndTheAssetsStillExist) {
  std::vector<std::string> problems;
  // Each file is tried on its own, so one missing file does not hide the report about the next.
  DeskAssets a = Desk::LoadDeskAssets(kAssets / "no-such-folder", problems);
  EXPECT_TRUE(AnyContains(problems, "desk.json: file not found"));
  EXPECT_TRUE(AnyContains(problems, "modules.json: file not found"));
  EXPECT_TRUE(AnyContains(problems, "rockets.json: file not found"));
  // Callers can use the assets without a null check even when nothing could be read, since the
  // loaders fall back to defaults.
  ASSERT_TRUE(a.layout && a.modules && a.rockets);
}

}  // namespace
