/*
 * Turns the rules in a data file into full per-level lists for three module kinds, then answers
 * lookups by kind and level from those lists. Loading reads the tier settings first, then one rule
 * set per kind, and one loop fills the three lists together. Problems are collected as messages
 * while loading continues with a usable value, so the caller must look at the errors as well as
 * the result. Looks are not made during loading: the first request for a kind and tier builds the
 * meshes and materials and caches them in looks_. A separate check can then compare a finished
 * catalogue with the expected level and cell counts.
 */
#include "desk/ModuleDataSO.h"

#include <algorithm>
#include <cmath>

#include "desk/DataReaders.h"
#include "desk/ModuleMeshes.h"
#include "engine/DataAsset.h"

namespace Quillmark {

namespace {

// These numbers index the styles array and form the first half of the looks_ key, so they must
// keep the order in which LoadModuleData fills styles. Another value gives -1, which callers must
// test before using it as an index.
int KindIndex(RocketPartType kind) {
  switch (kind) {
    case RocketPartType::HeatShield:
      return 0;
    case RocketPartType::FuelTank:
      return 1;
    case RocketPartType::Booster:
      return 2;
    default:
      return -1;
  }
}

// Levels start at 1 and indices at 0: with 400 entries, level 1 reads index 0, level 400 reads
// index 399, and levels 0 and 401 give nullptr. The result points into the vector, so resizing
// that list would leave it dangling.
template <class T>
const T* EntryIn(const std::vector<T>& list, int level) {
  return level >= 1 && level <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(level - 1)] : nullptr;
}

}  // namespace

const ModuleLevelSO* ModuleDataSO::Entry(RocketPartType kind, int level) const {
  switch (kind) {
    case RocketPartType::HeatShield:
      return HeatShield(level);
    case RocketPartType::FuelTank:
      return FuelTank(level);
    case RocketPartType::Booster:
      return Booster(level);
    default:
      return nullptr;
  }
}

const HeatShieldSO* ModuleDataSO::HeatShield(int level) const { return EntryIn(heatShieldData, level); }
const FuelTankSO* ModuleDataSO::FuelTank(int level) const { return EntryIn(fuelTankData, level); }
const BoosterSO* ModuleDataSO::Booster(int level) const { return EntryIn(boosterData, level); }

int ModuleDataSO::LevelCount(RocketPartType kind) const {
  switch (kind) {
    case RocketPartType::HeatShield:
      return static_cast<int>(heatShieldData.size());
    case RocketPartType::FuelTank:
      return static_cast<int>(fuelTankData.size());
    case RocketPartType::Booster:
      return static_cast<int>(boosterData.size());
    default:
      return 0;
  }
}

// Integer division groups the levels: with 10 levels per tier, levels 1 to 10 give tier 0, level
// 11 gives 1 and level 400 gives 39. Levels below 1 count as tier 0, and the inner max prevents a
// division by zero.
int ModuleDataSO::TierOf(int level) const { return std::max(0, level - 1) / std::max(1, levelsPerTier); }

const ModuleKindStyle* ModuleDataSO::StyleOf(RocketPartType kind) const {
  const int k = KindIndex(kind);
  return k < 0 ? nullptr : &styles[static_cast<size_t>(k)];
}

// Although const, the first call for a kind and tier writes to looks_. The returned reference
// stays valid while the catalogue lives, because adding to a std::map does not move its existing
// entries.
const ModuleLook& ModuleDataSO::LookOf(RocketPartType kind, int level) const {
  static const ModuleLook kNone;
  const ModuleKindStyle* style = StyleOf(kind);
  if (!style) return kNone;
  // The lower bound of 1 keeps the clamp range valid even when the kind has no entries. With 400
  // levels, a request for level 500 is treated as level 400 and shares its tier.
  const int last = std::max(1, LevelCount(kind));
  const int tier = TierOf(std::clamp(level, 1, last));
  auto key = std::make_pair(KindIndex(kind), tier);
  if (auto it = looks_.find(key); it != looks_.end()) return it->second;

  // Shapes repeat once the tiers run past the list: with three shapes, tier 4 uses index 1. The
  // empty check also avoids a modulo by zero.
  const std::string shape =
      style->shapes.empty() ? std::string() : style->shapes[static_cast<size_t>(tier) % style->shapes.size()];
  // Unlike shapes and accents, tints do not wrap: grades past the end keep the last one. With 10
  // tiers per grade and two tints, tier 39 is grade 3 and still uses index 1.
  const glm::vec3 tint =
      gradeTints.empty()
          ? glm::vec3(1.0f)
          : gradeTints[std::min(gradeTints.size() - 1, static_cast<size_t>(tier / std::max(1, tiersPerGrade)))];
  const glm::vec4 accent =
      accentPalette.empty() ? glm::vec4(1.0f) : accentPalette[static_cast<size_t>(tier) % accentPalette.size()];
  // The division is done on integers before the cast, so the glow rises in whole steps. With the
  // default sizes, level 30 is tier 2 and grade 0, with no emission, while level 300 is tier 29
  // and grade 2, with 0.24 of the accent colour.
  const float grade = static_cast<float>(tier / std::max(1, tiersPerGrade));
  const std::string name = std::string(NameOf(kind)) + "/" + std::to_string(tier);

  ModuleLook look;
  look.mesh = Desk::BuildModuleMesh(kind, shape, false);
  look.accentMesh = Desk::BuildModuleMesh(kind, shape, true);
  look.material = std::make_shared<engine::Material>();
  look.material->name = name + "/Body";
  // A tint above 1 can brighten the body, but each channel stops at 1. Alpha is set to 1, whatever
  // the style's colour holds.
  look.material->color = glm::vec4(glm::min(glm::vec3(style->bodyColor) * tint, glm::vec3(1.0f)), 1.0f);
  look.accentMaterial = std::make_shared<engine::Material>();
  look.accentMaterial->name = name + "/Accent";
  look.accentMaterial->color = accent;
  // Higher grades glow a little, so a level-300 module reads as precious next to a level-30 one.
  look.accentMaterial->emission = glm::vec3(accent) * (0.12f * grade);
  return looks_.emplace(key, std::move(look)).first->second;
}

namespace Desk {

namespace {

struct KindRules {
  ModuleKindStyle style;
  LevelBasedTransforms deskPose;
  float growPerLevelInTier = 0.0f;
};

// Only known shape names reach the style; an unknown one is reported and skipped. If that leaves
// the list empty although the field is present, a second error is recorded at the list itself.
KindRules ReadKind(engine::DataFile& f, const std::string& field, RocketPartType kind) {
  KindRules k;
  k.style.icon = f.String(At(field, "icon"), std::string(NameOf(kind)));
  k.style.bodyColor = ReadColor(f, At(field, "bodyColor"));
  const std::string shapes = At(field, "shapes");
  for (const std::string& s : f.Array(shapes)) {
    std::string name = f.String(s);
    if (!IsKnownModuleShape(kind, name))
      f.AddError(s, "unknown " + std::string(NameOf(kind)) + " shape \"" + name + "\"");
    else
      k.style.shapes.push_back(std::move(name));
  }
  if (k.style.shapes.empty() && f.Has(shapes)) f.AddError(shapes, "needs at least one shape");
  const std::string pose = At(field, "deskPose");
  k.deskPose.localPosition = ReadVec3(f, At(pose, "position"));
  k.deskPose.localEuler = ReadVec3(f, At(pose, "euler"));
  // One number scales all three axes, so a module keeps its proportions.
  k.deskPose.localScale = glm::vec3(f.Float(At(pose, "scale"), 1.0f));
  k.growPerLevelInTier = f.Float(At(pose, "growPerLevelInTier"), 0.0f);
  return k;
}

// Writes the part shared by the three kinds. The levelsPerTier of data must be final before this
// runs, since both the tier and the growth step depend on it.
void Fill(ModuleLevelSO& e, int level, const ModuleDataSO& data, const KindRules& k,
          const std::vector<float>& cellTurns, int deskCellCount) {
  e.level = level;
  e.tier = data.TierOf(level);
  e.icon = k.style.icon + "/" + std::to_string(e.tier);
  // Within a tier every level is a little larger, so neighbours on the desk still differ.
  const float step = static_cast<float>((level - 1) % std::max(1, data.levelsPerTier));
  // A negative count becomes 0 here, because casting it straight to size_t would ask for an
  // enormous vector.
  e.slotBasedTransforms.resize(static_cast<size_t>(std::max(0, deskCellCount)));
  for (int c = 0; c < deskCellCount; ++c) {
    LevelBasedTransforms& t = e.slotBasedTransforms[static_cast<size_t>(c)].levelBasedTransform;
    // The copy has to come before the turn, which is added on top of the kind's own angle. Cells
    // beyond the end of cellTurns keep the plain pose.
    t = k.deskPose;
    if (c < static_cast<int>(cellTurns.size())) t.localEuler.y += cellTurns[static_cast<size_t>(c)];
    // Growth starts again in each tier: with 10 levels per tier and a growth of 0.02, level 11 has
    // step 0 and factor 1.0, and level 20 has step 9 and factor 1.18.
    t.localScale = k.deskPose.localScale * (1.0f + k.growPerLevelInTier * step);
  }
}

// Keeps the colour and drops only alpha, so a gradient ending here fades out without shifting hue.
glm::vec4 Faded(glm::vec4 c) { return {c.r, c.g, c.b, 0.0f}; }

}  // namespace

std::shared_ptr<ModuleDataSO> LoadModuleData(engine::DataFile& f, int deskCellCount) {
  auto data = std::make_shared<ModuleDataSO>();
  const int levels = f.Int("/levels", 400);
  if (f.Has("/levels") && (levels < 1 || levels > 10000)) f.AddError("/levels", "must be between 1 and 10000");
  // An out-of-range value is reported above but still yields a list: 0 becomes 1 level and 20000
  // becomes 10000.
  const int count = std::clamp(levels, 1, 10000);
  data->levelsPerTier = f.Int("/levelsPerTier", 10);
  if (data->levelsPerTier < 1) {
    f.AddError("/levelsPerTier", "must be at least 1");
    data->levelsPerTier = 10;
  }
  data->tiersPerGrade = f.Int("/tiersPerGrade", 10);
  if (data->tiersPerGrade < 1) {
    f.AddError("/tiersPerGrade", "must be at least 1");
    data->tiersPerGrade = 10;
  }
  for (const std::string& c : f.Array("/accentPalette")) data->accentPalette.push_back(ReadColor(f, c));
  for (const std::string& t : f.Array("/gradeTints")) data->gradeTints.push_back(ReadVec3(f, t, glm::vec3(1.0f)));
  std::vector<float> cellTurns;
  for (const std::string& t : f.Array("/cellTurns")) cellTurns.push_back(f.Float(t));
  // A wrong number of turns is only reported. Fill ignores extra entries and leaves cells without
  // one unturned.
  if (f.Has("/cellTurns") && static_cast<int>(cellTurns.size()) != deskCellCount)
    f.AddError("/cellTurns", "expected " + std::to_string(deskCellCount) + " entries (one per desk cell), got " +
                                 std::to_string(cellTurns.size()));

  const KindRules heat = ReadKind(f, "/kinds/HeatShield", RocketPartType::HeatShield);
  const KindRules fuel = ReadKind(f, "/kinds/FuelTank", RocketPartType::FuelTank);
  const KindRules boost = ReadKind(f, "/kinds/Booster", RocketPartType::Booster);
  // The order must match KindIndex, or a kind would be drawn with another kind's style.
  data->styles = {heat.style, fuel.style, boost.style};

  const LevelRule maxHeat = ReadLevelRule(f, "/kinds/HeatShield/maxHeat", {3.0, 0.5});
  const LevelRule capacity = ReadLevelRule(f, "/kinds/FuelTank/fuelCapacity", {100.0, 25.0});
  const float blend = f.Float("/kinds/FuelTank/maxFuelBlendShape", 1.0f);
  if (blend <= 0.0f || blend > 1.0f) f.AddError("/kinds/FuelTank/maxFuelBlendShape", "must be in (0, 1]");
  const glm::vec3 fuelPos = ReadVec3(f, "/kinds/FuelTank/fuelLocalPosition");
  const glm::vec3 fuelScale = ReadVec3(f, "/kinds/FuelTank/fuelLocalScale", glm::vec3(1.0f));
  const std::string pre = "/kinds/Booster/preFire";
  const float preY = f.Float(At(pre, "localPositionY"));
  const LevelRule preScale = ReadLevelRule(f, At(pre, "scale"), {1.0, 0.0});
  const glm::vec4 preColor = ReadColor(f, At(pre, "mainColor"));
  const std::string post = "/kinds/Booster/postFire";
  const float postY = f.Float(At(post, "localPositionY"));
  const LevelRule postScaleZ = ReadLevelRule(f, At(post, "scaleZ"), {1.0, 0.01});
  const glm::vec4 postColor = ReadColor(f, At(post, "mainColor"));
  const glm::vec4 extraColor = ReadColor(f, At(post, "additionalColor"));
  const int extraEvery = f.Int(At(post, "additionalCountEveryTiers"), 8);
  if (extraEvery < 1) f.AddError(At(post, "additionalCountEveryTiers"), "must be at least 1");

  // All three lists get their final size before the loop, so the references taken inside it are
  // not invalidated by growth.
  data->heatShieldData.resize(static_cast<size_t>(count));
  data->fuelTankData.resize(static_cast<size_t>(count));
  data->boosterData.resize(static_cast<size_t>(count));
  for (int level = 1; level <= count; ++level) {
    const auto i = static_cast<size_t>(level - 1);
    HeatShieldSO& h = data->heatShieldData[i];
    Fill(h, level, *data, heat, cellTurns, deskCellCount);
    h.maxHeat = static_cast<float>(maxHeat.At(level));

    FuelTankSO& t = data->fuelTankData[i];
    Fill(t, level, *data, fuel, cellTurns, deskCellCount);
    t.FuelCapacity = static_cast<int>(std::lround(capacity.At(level)));
    // The clamp keeps the stored fill above zero even after a reported error: a blend of 0 is
    // stored as 0.01.
    t.MaxFuelBlendShape = std::clamp(blend, 0.01f, 1.0f);
    t.fuelLocalPosition = fuelPos;
    t.fuelLocalScale = fuelScale;

    BoosterSO& b = data->boosterData[i];
    Fill(b, level, *data, boost, cellTurns, deskCellCount);
    // The values follow the field order of PrefireParticleSettings. Position and scale are both
    // floats, so swapping them would still compile.
    b.prefireParticleSettings = {preY, static_cast<float>(preScale.At(level)), preColor,
                                 engine::Gradient::Between(preColor, Faded(preColor))};
    auto& p = b.postfireParticleSettings;
    p.postFireLocalPositionY = postY;
    p.postFireScaleZ = static_cast<float>(postScaleZ.At(level));
    p.postFireMainColor = postColor;
    p.postFireColorOverLifetime = engine::Gradient::Between(postColor, Faded(postColor));
    p.postFireAdditionalParticleColor = extraColor;
    p.postFireAdditionalParticleColorOverLifetime = engine::Gradient::Between(extraColor, Faded(extraColor));
    // Needs the tier that Fill has just set. With a step of 8, tiers 0 to 7 give 1, tier 8 gives 2
    // and tier 39 gives 5; a step below 1, reported earlier, divides by 1 instead.
    p.postFireAdditionalParticleCount = 1 + b.tier / std::max(1, extraEvery);
  }
  if (maxHeat.At(1) <= 0.0) f.AddError("/kinds/HeatShield/maxHeat", "the first level's heat must be above 0");
  // Tests the rule's value before rounding, so a capacity of 0.6 is reported although it is stored
  // as 1.
  if (capacity.At(1) < 1.0 || capacity.At(count) < 1.0)
    f.AddError("/kinds/FuelTank/fuelCapacity", "every level's capacity must be at least 1");
  return data;
}

AssetLoad<ModuleDataSO> LoadModuleData(const std::filesystem::path& file, int deskCellCount) {
  engine::DataFile f(file);
  // Must run before errors() is read, because loading is what records the problems in f.
  auto data = LoadModuleData(f, deskCellCount);
  return {std::move(data), f.errors()};
}

void CheckModuleData(const ModuleDataSO& data, int levels, int deskCellCount, const std::string& fileName,
                     std::vector<std::string>& problems) {
  // A generic lambda, because the three lists hold different types; each entry is then read
  // through its ModuleLevelSO base. A wrong list length does not stop the checks on the entries
  // that exist.
  auto check = [&](const char* list, const auto& entries) {
    const std::string at = fileName + ": " + list;
    if (static_cast<int>(entries.size()) != levels)
      problems.push_back(at + ": expected " + std::to_string(levels) + " levels, got " +
                         std::to_string(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
      const ModuleLevelSO& e = entries[i];
      const std::string entry = at + "/" + std::to_string(i);
      // Lookups go by position alone, so an entry at index 4 has to describe level 5.
      if (e.level != static_cast<int>(i) + 1)
        problems.push_back(entry + ": describes level " + std::to_string(e.level) + " instead of " +
                           std::to_string(i + 1));
      if (static_cast<int>(e.slotBasedTransforms.size()) != deskCellCount)
        problems.push_back(entry + ": has " + std::to_string(e.slotBasedTransforms.size()) + " desk poses for " +
                           std::to_string(deskCellCount) + " desk cells");
      if (e.icon.empty()) problems.push_back(entry + ": has no icon");
    }
  };
  check("heatShieldData", data.heatShieldData);
  check("fuelTankData", data.fuelTankData);
  check("boosterData", data.boosterData);
  // The negated comparison also catches NaN, which a plain "<= 0" would let through. Stopping at
  // the first hit keeps one bad rule from adding a line per level.
  for (const HeatShieldSO& h : data.heatShieldData)
    if (!(h.maxHeat > 0.0f)) {
      problems.push_back(fileName + ": heatShieldData/" + std::to_string(h.level - 1) + ": maxHeat must be above 0");
      break;
    }
  for (const FuelTankSO& t : data.fuelTankData)
    if (t.FuelCapacity <= 0) {
      problems.push_back(fileName + ": fuelTankData/" + std::to_string(t.level - 1) + ": FuelCapacity must be above 0");
      break;
    }
}

}  // namespace Desk

}  // namespace Quillmark
