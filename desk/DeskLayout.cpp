/*
 * Reads the desk's layout from its data file and checks it. Problems are added to the file's error
 * list and reading goes on, so one load can report several, and the path overload returns that
 * list beside the layout.
 */
#include "desk/DeskLayout.h"

#include <set>

#include "desk/DataReaders.h"
#include "engine/DataAsset.h"

namespace Quillmark::Desk {

std::shared_ptr<DeskLayout> LoadDeskLayout(engine::DataFile& f) {
  auto d = std::make_shared<DeskLayout>();
  d->position = ReadVec3(f, "/position");
  d->euler = ReadVec3(f, "/euler");
  // The field's own default is passed as the fallback here, as it is for the surface size.
  d->cellSize = ReadVec3(f, "/cellSize", d->cellSize);
  d->labelOffset = ReadVec3(f, "/labelOffset");
  d->surfaceCenter = ReadVec3(f, "/surface/center");
  d->surfaceSize = ReadVec3(f, "/surface/size", d->surfaceSize);
  for (const std::string& c : f.Array("/cells")) d->cells.push_back(ReadVec3(f, c));
  // Asked only of a file that loaded, so a missing file does not also complain about its cells.
  if (d->cells.empty() && f.loaded()) f.AddError("/cells", "the desk needs at least one cell");
  // A kind listed twice would come up twice as often in an even draw over the list, so the second
  // mention is an error and is left out.
  std::set<RocketPartType> seen;
  for (const std::string& t : f.Array("/moduleTypes")) {
    const std::string name = f.String(t);
    auto kind = ParseRocketPartType(name);
    if (!kind || !IsModuleKind(*kind))
      f.AddError(t, "expected HeatShield, FuelTank or Booster, got \"" + name + "\"");
    else if (!seen.insert(*kind).second)
      f.AddError(t, "\"" + name + "\" is listed twice");
    else
      d->moduleTypes.push_back(*kind);
  }
  d->spawnYCurve = engine::AnimationCurve::FromData(f, "/spawnYCurve");
  d->lootBoxSpawnPos = ReadVec3(f, "/lootBoxSpawnPos");
  d->rayDetectOffset = ReadVec3(f, "/rayDetectOffset");
  auto layer = [&](const char* field, int fallback) {
    const int v = f.Int(field, fallback);
    // Layers have to fit a 32-bit mask. A value of 40 is reported and replaced by the fallback.
    if (v < 0 || v > 31) {
      f.AddError(field, "a layer is 0 to 31");
      return fallback;
    }
    return v;
  };
  d->moduleLayer = layer("/layers/modules", 8);
  d->deskCellLayer = layer("/layers/deskCells", 9);
  d->rocketCellLayer = layer("/layers/rocketCells", 10);
  // Compares the final values, defaults included: setting modules to 9 and leaving out deskCells,
  // which falls back to 9, is a clash.
  if (d->moduleLayer == d->deskCellLayer || d->moduleLayer == d->rocketCellLayer ||
      d->deskCellLayer == d->rocketCellLayer)
    f.AddError("/layers", "modules, desk cells and rocket cells need three different layers");
  return d;
}

AssetLoad<DeskLayout> LoadDeskLayout(const std::filesystem::path& file) {
  engine::DataFile f(file);
  auto d = LoadDeskLayout(f);
  // The layout is returned even when there are errors, so the caller has to look at the list and
  // not just at the pointer.
  return {std::move(d), f.errors()};
}

}  // namespace Quillmark::Desk
