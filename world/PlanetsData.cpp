/*
 * Reads the planet chain, checks it and answers lookups by planet index. Load turns each JSON
 * record into a PlanetData, filling gaps with defaults; Check then tests the rules that need the
 * whole chain, the rocket catalogue and the skies, so it must run after all three are loaded. Both
 * add their findings to the DataFile and carry on, so one run can list many mistakes. The lookups
 * leave the records unchanged.
 */
#include "world/PlanetsData.h"

#include <algorithm>
#include <cmath>

#include "core/WarnOnce.h"
#include "desk/DataReaders.h"
#include "desk/InputManager.h"
#include "desk/RocketsData.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/render/Looks.h"
#include "engine/render/Mesh.h"
#include "world/PlanetSkies.h"

namespace Quillmark {

namespace {

// A colour written as [r, g, b, a] (the tints need alpha and values below one).
glm::vec4 ReadRgba(engine::DataFile& file, const std::string& field, glm::vec4 fallback) {
  // An empty list gives the fallback without an error here, while any other length than four is
  // reported and also falls back. Callers pass the member's initial value as the fallback.
  const std::vector<std::string> parts = file.Array(field);
  if (parts.empty()) return fallback;
  if (parts.size() != 4) {
    file.AddError(field, "expected [r, g, b, a]");
    return fallback;
  }
  glm::vec4 c;
  for (int i = 0; i < 4; ++i) c[i] = file.Float(parts[static_cast<size_t>(i)], fallback[i]);
  return c;
}

// The idle rocket's timing, revenue and cash box of a record.
void ReadIdleParameters(engine::DataFile& file, const std::string& field, PlanetData& d) {
  Economy::IdleController& idle = d.idleParameters;
  idle.liftOffSecond = file.Int(field + "/liftOffSecond");
  idle.arriveSecond = file.Int(field + "/arriveSecond");
  idle.initialRevenue = static_cast<int64_t>(file.Number(field + "/initialRevenue"));
  idle.initialUpgradeCost = static_cast<int64_t>(file.Number(field + "/initialUpgradeCost"));
  for (const std::string& slotField : file.Array(field + "/cashBox/cashBoxSlotList")) {
    Economy::CashBoxSlot slot;
    const std::string currency = file.String(slotField + "/currencyType");
    if (currency == "Dollar") {
      slot.currencyType = CurrencyType::Dollar;
    } else if (currency == "Diamond") {
      slot.currencyType = CurrencyType::Diamond;
    } else {
      // An unknown currency is reported, but the slot is still added with its default type, so the
      // slots keep the positions they have in the file.
      file.AddError(slotField + "/currencyType", "must be \"Dollar\" or \"Diamond\"");
    }
    slot.cappacity = static_cast<int64_t>(file.Number(slotField + "/cappacity"));
    idle.cashBox.cashBoxSlotList.push_back(slot);
  }
}

// The pattern names Load accepts; a new pattern has to be listed here or its records are reported
// as errors.
constexpr const char* kPatterns[] = {"plain", "bands", "spots", "caps", "continents"};

}  // namespace

const PlanetData& PlanetsData::At(int index) const {
  const int last = Length() - 1;
  if (index >= 0 && index <= last) return data[static_cast<size_t>(index)];
  // For a chain of 12 records, index 15 gives 11 and index -3 gives 0. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  const int clamped = std::clamp(index, 0, std::max(last, 0));
  if (Core::WarnOnce::First("planet index past the chain " + std::to_string(index)))
    engine::Log().warn("planet index {} is outside the chain of {} planets; planet {} stands in", index, Length(),
                       clamped);
  return data[static_cast<size_t>(clamped)];
}

// Null either when no sky list has been attached, which Load leaves to its caller, or when the
// record's index is outside that list.
const engine::Sky* PlanetsData::SkyOf(const PlanetData& record) const {
  return skies ? skies->At(record.skybox) : nullptr;
}

// The header repeats the filler count as a plain number; this stops the build if the two ever
// differ.
static_assert(PlanetsData::kFillerCount == InputManager::dummyPlanetCount);

// With 10 real planets, 0 to 7 use their own index, while 8, 9 and all fillers get 7. Fewer than
// three real planets would give a negative index, which Check reports.
int PlanetsData::IdleRocketIndex(int planetIndex, int fillerCount) const {
  const int realCount = Length() - fillerCount;
  return planetIndex >= realCount - 2 ? realCount - 3 : planetIndex;
}

std::shared_ptr<PlanetsData> PlanetsData::Load(engine::DataFile& file) {
  auto planets = std::make_shared<PlanetsData>();
  planets->skyboxDefaultTintColor = ReadRgba(file, "/skyboxDefaultTintColor", planets->skyboxDefaultTintColor);
  planets->skyboxNextTintColor = ReadRgba(file, "/skyboxNextTintColor", planets->skyboxNextTintColor);

  // Every filler shares one grey ball.
  auto dummyMesh = engine::meshes::Sphere(1.0f, 16, 32);
  // The fillers hold pointers to this one material, so a change to it shows on all of them.
  auto dummyMaterial = std::make_shared<engine::Material>();
  dummyMaterial->name = "PlanetDummy";
  dummyMaterial->color = Desk::ReadColor(file, "/dummyLook/bodyColor", glm::vec4(0.55f, 0.55f, 0.55f, 1.0f));

  for (const std::string& field : file.Array("/data")) {
    PlanetData d;
    d.name = file.String(field + "/name");
    d.isDummy = file.Bool(field + "/isDummy");
    if (d.isDummy) {
      d.dummyMesh = dummyMesh;
      d.dummyMaterial = dummyMaterial;
    }
    d.componentMaxLevel = file.Int(field + "/componentMaxLevel", 2);
    d.skybox = file.Int(field + "/skybox");
    d.isPvpModeEnabled = file.Bool(field + "/isPvpModeEnabled");
    PlanetParameters& p = d.planetParameters;
    p.collectablePhaseCount = file.Int(field + "/collectablePhaseCount", 1);
    p.height = file.Float(field + "/height");
    p.baseSpeed = file.Float(field + "/baseSpeed");
    p.lootBoxGiftCount = file.Int(field + "/lootBoxGiftCount");
    p.lootBoxMaxPiece = file.Int(field + "/lootBoxMaxPiece");
    p.planetName = file.String(field + "/planetName");
    p.planetIcon = file.String(field + "/planetIcon");
    // Taken from the file as written, not from the record's position; Check compares the two.
    p.planetIndex = file.Int(field + "/planetIndex");
    p.rocketIndex = file.Int(field + "/rocketIndex");
    p.totalToleranceLevelAmount = file.Int(field + "/totalToleranceLevelAmount", 1);
    PlanetLook& look = d.look;
    look.bodyColor = Desk::ReadColor(file, field + "/look/bodyColor");
    look.secondColor = Desk::ReadColor(file, field + "/look/secondColor");
    look.pattern = file.String(field + "/look/pattern", look.pattern);
    // An omitted pattern keeps the look's own default, and that default has to pass this test as
    // well.
    if (std::none_of(std::begin(kPatterns), std::end(kPatterns), [&](const char* n) { return look.pattern == n; }))
      file.AddError(field + "/look/pattern", "unknown pattern \"" + look.pattern + "\"");
    look.radius = file.Float(field + "/look/radius", look.radius);
    if (look.radius < 8.0f || look.radius > 14.0f) file.AddError(field + "/look/radius", "must be 8 to 14");
    look.ring = file.Bool(field + "/look/ring");
    look.ringColor = Desk::ReadColor(file, field + "/look/ringColor");
    // A filler may leave the block out and keep the default values; a real planet's block is read
    // in any case.
    if (!d.isDummy || file.Has(field + "/idleParameters")) ReadIdleParameters(file, field + "/idleParameters", d);
    planets->data.push_back(std::move(d));
  }
  return planets;
}

void PlanetsData::Check(const PlanetsData& planets, const RocketsData& rockets, const PlanetSkies& skies,
                        int chainLength, int fillerCount, engine::DataFile& file) {
  // A wrong length is reported, yet the records present are still checked against one another;
  // only an empty chain ends the work here.
  if (planets.Length() != chainLength) {
    file.AddError("/data",
                  "expected " + std::to_string(chainLength) + " planets, got " + std::to_string(planets.Length()));
    if (planets.data.empty()) return;
  }
  const int catalogue = static_cast<int>(rockets.data.size());
  // Counted back from the actual length: 400 records with 365 fillers put the first filler at 35.
  const int firstFiller = planets.Length() - fillerCount;
  float previousHeight = 0.0f;
  for (int i = 0; i < planets.Length(); ++i) {
    const PlanetData& d = planets.data[static_cast<size_t>(i)];
    const PlanetParameters& p = d.planetParameters;
    const std::string at = "/data/" + std::to_string(i);
    auto problem = [&](const std::string& field, const std::string& message) { file.AddError(at + field, message); };

    // At finds a record by position, so the index inside it has to agree.
    if (p.planetIndex != i) problem("/planetIndex", "is " + std::to_string(p.planetIndex) + ", expected its position");
    // One comparison catches both a filler among the real planets and a real planet among the
    // fillers.
    if (d.isDummy != (i >= firstFiller))
      problem("/isDummy", d.isDummy ? "a filler before the last " + std::to_string(fillerCount) + " records"
                                    : "the last " + std::to_string(fillerCount) + " records are fillers");
    // Written as a negated "greater than" so that a NaN fails too.
    if (!(p.height > 0.0f)) problem("/height", "must be above 0");
    if (i > 0 && !(p.height > previousHeight)) problem("/height", "must rise along the chain");
    // Updated even after an error, so each record is held against its direct neighbour: heights
    // 100, 90, 95 report only the 90.
    previousHeight = p.height;
    if (!(p.baseSpeed > 0.0f)) problem("/baseSpeed", "must be above 0");
    if (p.collectablePhaseCount < 1) problem("/collectablePhaseCount", "must be 1 or more");
    // A cap of 1 leaves nothing to merge on the planet (and the range's denominator is built on it).
    if (d.componentMaxLevel < 2 || d.componentMaxLevel > InputManager::maxMergeLevel)
      problem("/componentMaxLevel", "must be 2 to " + std::to_string(InputManager::maxMergeLevel));
    if (p.rocketIndex < 0 || p.rocketIndex >= catalogue) {
      problem("/rocketIndex", std::to_string(p.rocketIndex) + " is not in the rocket catalogue");
    } else {
      // The flight divides the tolerance by this to find the target distance's share.
      const int most = (rockets.data[static_cast<size_t>(p.rocketIndex)].slotCount + 1) * d.componentMaxLevel;
      if (p.totalToleranceLevelAmount < 1 || p.totalToleranceLevelAmount > most)
        problem("/totalToleranceLevelAmount", "must be 1 to " + std::to_string(most) + " (slots + 1 times the cap)");
    }
    // Checked for fillers too, since they borrow a real planet's rocket.
    const int idle = planets.IdleRocketIndex(i, fillerCount);
    if (idle < 0 || idle >= catalogue)
      problem("", "its idle rocket " + std::to_string(idle) + " is not in the rocket catalogue");
    // Fillers are exempt from the economy rules, as their idle block is optional.
    if (!d.isDummy) {
      const Economy::IdleController& mission = d.idleParameters;
      // Either time may be 0, but not both, or the mission would have no length.
      if (mission.liftOffSecond < 0 || mission.arriveSecond < 0 || mission.Cycle() <= 0)
        problem("/idleParameters", "liftOffSecond and arriveSecond must not be negative, and their sum above 0");
      if (mission.initialRevenue <= 0) problem("/idleParameters/initialRevenue", "must be above 0");
      if (mission.initialUpgradeCost <= 0) problem("/idleParameters/initialUpgradeCost", "must be above 0");
      // The cash-box rows read and empty the first slot as the dollar slot.
      const auto& slots = mission.cashBox.cashBoxSlotList;
      if (slots.empty() || slots.front().currencyType != CurrencyType::Dollar)
        problem("/idleParameters/cashBox/cashBoxSlotList", "the first slot must be the Dollar slot");
    }
    if (!skies.At(d.skybox)) problem("/skybox", "no sky " + std::to_string(d.skybox) + " in skies.json");
  }
}

}  // namespace Quillmark
