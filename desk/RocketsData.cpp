/*
 * Expands the rules of the rocket file into one entry per planet, builds body meshes on demand and
 * checks a finished catalogue. The loader reads mounts and designs first because the entries copy
 * from them, then the race rockets, whose icons CopyMatearilas writes into the finished entries. A
 * bad value is recorded as an error on the data file and loading goes on with a fallback or
 * without that row, so one load can report several problems.
 */
#include "desk/RocketsData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "core/SaveManager.h"
#include "desk/DataReaders.h"
#include "desk/ModuleMeshes.h"
#include "engine/DataAsset.h"

namespace Quillmark {

bool RocketsData::RocketData::IsNew() const {
  return Core::SaveManager::GetInt(Core::SaveManager::is_rocket_new_ + index, 0) == 1;
}

void RocketsData::RocketData::SetIsNew(bool value) const {
  Core::SaveManager::SetInt(Core::SaveManager::is_rocket_new_ + index, value ? 1 : 0);
}

const RocketsData::RocketData* RocketsData::At(int index) const {
  // Checked first because clamp needs its lower bound not above the upper one, and an empty list
  // would give 0 and -1.
  if (data.empty()) return nullptr;
  return &data[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(data.size()) - 1))];
}

const RocketDesign& RocketsData::DesignOf(const RocketData& entry) const {
  // Static, so the reference returned for a catalogue without designs outlives the call.
  static const RocketDesign kPlain;
  if (designs.empty()) return kPlain;
  return designs[static_cast<size_t>(std::clamp(entry.design, 0, static_cast<int>(designs.size()) - 1))];
}

std::shared_ptr<engine::Mesh> RocketsData::BodyMeshOf(const RocketData& entry) const {
  const RocketDesign& d = DesignOf(entry);
  // Entries with the same design number share one mesh. This const method fills the map without a
  // lock, so calls must not overlap between threads.
  if (auto it = bodyMeshes_.find(entry.design); it != bodyMeshes_.end()) return it->second;
  namespace prim = engine::meshes;
  auto mesh = std::make_shared<engine::Mesh>();
  auto at = [](float y) { return glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f}); };
  // The body stops below the fuel tank's section and the heat shield is the nose, so the modules
  // the player attaches are what the rocket is made of.
  Desk::AppendMesh(*mesh, *prim::Frustum(0.62f, 0.5f, 0.5f), at(0.25f));
  Desk::AppendMesh(*mesh, *prim::Cylinder(0.5f, 2.4f), at(1.7f));
  Desk::AppendMesh(*mesh, *prim::Frustum(0.32f, 0.22f, 0.35f), at(-0.12f));
  for (int i = 0; i < d.finCount; ++i) {
    // Spreads the fins evenly, starting at +z: three fins stand at 90, 210 and 330 degrees. With
    // finCount 0 the loop never runs, so nothing is divided by zero.
    const float a = glm::radians(360.0f / static_cast<float>(d.finCount) * static_cast<float>(i) + 90.0f);
    // Turning by -a about y points the box's x axis along (cos a, 0, sin a), so the 0.5 side of
    // the fin reaches outward from the body.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {std::cos(a) * 0.62f, 0.45f, std::sin(a) * 0.62f}) *
                  glm::rotate(glm::mat4(1.0f), -a, glm::vec3(0, 1, 0));
    Desk::AppendMesh(*mesh, *prim::Box({0.5f, 0.7f, 0.08f}), m);
  }
  mesh->RecomputeBounds();
  bodyMeshes_[entry.design] = mesh;
  return mesh;
}

void RocketsData::CopyMatearilas() {
  // The shorter list sets the count, so an index without a sprite, or a sprite without an index,
  // is ignored.
  const size_t n = std::min(pvpRocketIndexs.size(), pvpRocketSprites.size());
  for (size_t i = 0; i < n; ++i)
    for (RocketData& d : data)
      if (d.index == pvpRocketIndexs[i]) d.skinRocketIcon = pvpRocketSprites[i];
}

namespace Desk {

namespace {

std::shared_ptr<engine::Material> MakeMaterial(std::string name, glm::vec4 color) {
  auto m = std::make_shared<engine::Material>();
  m->name = std::move(name);
  m->color = color;
  return m;
}

std::optional<BoosterSide> ParseSide(const std::string& s) {
  if (s == "left") return BoosterSide::Left;
  if (s == "right") return BoosterSide::Right;
  if (s == "mid") return BoosterSide::Mid;
  return std::nullopt;
}

}  // namespace

std::shared_ptr<RocketsData> LoadRocketsData(engine::DataFile& f) {
  auto out = std::make_shared<RocketsData>();
  const int planets = f.Int("/planetCount", 400);
  const int perModel = f.Int("/planetsPerModel", 5);
  // Recording the error does not stop the load; the clamped copies made before the entry loop keep
  // the divisions and the entry count valid.
  if (planets < 1) f.AddError("/planetCount", "must be at least 1");
  if (perModel < 1) f.AddError("/planetsPerModel", "must be at least 1");
  const int first = f.Int("/boosterCount/first", 2);
  const int step = f.Int("/boosterCount/step", 2);
  const int every = f.Int("/boosterCount/everyModels", 3);
  const int most = f.Int("/boosterCount/max", 14);
  if (every < 1) f.AddError("/boosterCount/everyModels", "must be at least 1");
  const glm::vec3 heatAt = ReadVec3(f, "/heatShieldAt");
  const glm::vec3 fuelAt = ReadVec3(f, "/fuelTankAt");

  std::vector<RocketMount> mounts;
  std::set<SlotPosition> seen;
  for (const std::string& m : f.Array("/mounts")) {
    RocketMount mount;
    const std::string name = f.String(At(m, "position"));
    auto pos = ParseSlotPosition(name);
    if (!pos || !IsBoosterPosition(*pos)) {
      f.AddError(At(m, "position"), "\"" + name + "\" is not a booster position");
      continue;
    }
    // The position is taken before the side is read, so a row dropped for a bad side still makes a
    // later row with the same position a duplicate.
    if (!seen.insert(*pos).second) {
      f.AddError(At(m, "position"), "\"" + name + "\" is listed twice");
      continue;
    }
    const std::string sideName = f.String(At(m, "side"));
    auto side = ParseSide(sideName);
    if (!side) {
      f.AddError(At(m, "side"), "expected left, right or mid, got \"" + sideName + "\"");
      continue;
    }
    mount.position = *pos;
    mount.side = *side;
    mount.at = ReadVec3(f, At(m, "at"));
    mounts.push_back(mount);
  }
  // Counts only the mounts accepted above, so a rejected row can bring this error as well.
  if (most > static_cast<int>(mounts.size()))
    f.AddError("/boosterCount/max",
               "is " + std::to_string(most) + " but only " + std::to_string(mounts.size()) + " mounts are listed");

  for (const std::string& d : f.Array("/designs")) {
    RocketDesign design;
    design.rocketName = f.String(At(d, "rocketName"), "Rocket");
    design.bodyColor = ReadColor(f, At(d, "bodyColor"));
    design.trimColor = ReadColor(f, At(d, "trimColor"));
    design.skinColor = ReadColor(f, At(d, "skinColor"));
    design.finCount = f.Int(At(d, "finCount"), 3);
    if (design.finCount < 0 || design.finCount > 8) {
      f.AddError(At(d, "finCount"), "must be 0 to 8");
      design.finCount = 3;
    }
    design.camera.cameraOfset = ReadVec3(f, At(d, "cameraOffset"));
    design.camera.cameraLookAt = ReadVec3(f, At(d, "cameraLookAt"));
    design.followOffset = ReadVec3(f, At(d, "followOffset"));
    out->designs.push_back(std::move(design));
  }
  // The loaded() test keeps a file that did not load from also being reported as having no
  // designs.
  if (out->designs.empty() && f.loaded()) f.AddError("/designs", "needs at least one design");

  const int count = std::clamp(planets, 0, 10000);
  const int models = std::max(1, perModel);
  // At least 1, so the remainder and the division below work without designs; DesignOf then
  // supplies the plain one.
  const int designCount = std::max<int>(1, static_cast<int>(out->designs.size()));
  out->data.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    RocketsData::RocketData e;
    e.index = i;
    // With 5 planets per model and 4 designs, index 23 is model 4, which wraps to design 0 with
    // mark 2. It unlocks at level 20 and its name ends in " Mk 2"; mark 1 adds no suffix.
    e.model = i / models;
    e.design = e.model % designCount;
    const int mark = e.model / designCount + 1;
    const RocketDesign& design = out->DesignOf(e);
    e.unlockLevel = e.model * models;
    e.rocketName = design.rocketName + (mark > 1 ? " Mk " + std::to_string(mark) : "");
    e.name = "Lv " + std::to_string(e.unlockLevel) + "\t" + e.rocketName;
    e.activeSprite = "rocket/" + std::to_string(e.model);
    e.skinTexture = "rocket-skin/" + std::to_string(e.design);
    const std::string tag = "/" + std::to_string(e.model);
    // Made anew for each entry: rockets of the same model have materials with equal names and
    // colours but not the same objects.
    e.materials = {MakeMaterial("RocketBody" + tag, design.bodyColor),
                   MakeMaterial("RocketTrim" + tag, design.trimColor)};
    // This name carries no model tag because CheckRocketsData looks for exactly "RocketSkin". The
    // trim is the same object as in materials.
    e.skinmaterials = {MakeMaterial("RocketSkin", design.skinColor), e.materials[1]};
    // With the defaults, models 0 to 2 get 2 boosters, models 3 to 5 get 4, and model 7 gets 2 + 2
    // * 2 = 6. The limit by mounts.size() keeps the copy below inside the list.
    e.slotCount = std::clamp(first + step * (e.model / std::max(1, every)), 0,
                             std::min<int>(most, static_cast<int>(mounts.size())));
    // Takes the first slotCount accepted mounts, so the order of the rows in the file decides
    // which positions appear on early models.
    e.boosterMounts.assign(mounts.begin(), mounts.begin() + e.slotCount);
    e.heatShieldAt = heatAt;
    e.fuelTankAt = fuelAt;
    e.rocketShopCameraData = design.camera;
    e.cameraOffset = design.followOffset;
    out->data.push_back(std::move(e));
  }

  for (const std::string& p : f.Array("/pvpRockets")) {
    // The default of -1 makes a row without an index fail the range test.
    const int index = f.Int(At(p, "index"), -1);
    if (index < 0 || index >= count) {
      f.AddError(At(p, "index"), "no rocket has index " + std::to_string(index));
      continue;
    }
    // The three lists grow together, one element each per accepted row, so the same place in each
    // belongs to the same race rocket.
    out->pvpRocketIndexs.push_back(index);
    out->pvpRocketTextures.push_back(f.String(At(p, "texture")));
    out->pvpRocketSprites.push_back(f.String(At(p, "sprite")));
  }
  // Has to follow both loops, since it matches the race lists against entries that must already
  // exist.
  out->CopyMatearilas();
  return out;
}

AssetLoad<RocketsData> LoadRocketsData(const std::filesystem::path& file) {
  engine::DataFile f(file);
  auto d = LoadRocketsData(f);
  return {std::move(d), f.errors()};
}

// Appends every problem it finds and leaves the catalogue unchanged; what problems already held is
// kept.
void CheckRocketsData(const RocketsData& data, int entries, int maxPerSide, const std::string& fileName,
                      std::vector<std::string>& problems) {
  if (static_cast<int>(data.data.size()) != entries)
    problems.push_back(fileName + ": data: expected " + std::to_string(entries) + " rockets, got " +
                       std::to_string(data.data.size()));
  for (const RocketsData::RocketData& e : data.data) {
    const std::string at = fileName + ": data/" + std::to_string(e.index) + ": ";
    if (static_cast<int>(e.boosterMounts.size()) != e.slotCount)
      problems.push_back(at + "has " + std::to_string(e.boosterMounts.size()) + " booster positions for slotCount " +
                         std::to_string(e.slotCount));
    std::set<SlotPosition> used;
    int sides[3] = {0, 0, 0};
    for (const RocketMount& m : e.boosterMounts) {
      if (!IsBoosterPosition(m.position))
        problems.push_back(at + std::string(NameOf(m.position)) + " is not a booster position");
      if (!used.insert(m.position).second) problems.push_back(at + std::string(NameOf(m.position)) + " is used twice");
      // Left, Right and Mid number 0 to 2 and index the counters directly, so another side needs a
      // larger array and a longer loop below.
      ++sides[static_cast<int>(m.side)];
    }
    for (int s = 0; s < 3; ++s)
      if (sides[s] > maxPerSide)
        problems.push_back(at + std::to_string(sides[s]) + " boosters on one side, at most " +
                           std::to_string(maxPerSide) + " fit");
    const bool skin = std::any_of(e.skinmaterials.begin(), e.skinmaterials.end(),
                                  [](const auto& m) { return m && m->name == "RocketSkin"; });
    if (!skin) problems.push_back(at + "no skin material named \"RocketSkin\"");
  }
}

}  // namespace Desk

}  // namespace Quillmark
