/*
 * Reads a folder of JSON assets into one GameAssets value, gathering problems in the report
 * instead of stopping at the first. The files in the table come first, then the desk's set, then
 * the planets, whose check needs the rockets already loaded. Each name handled goes into a set,
 * which the last steps use to find extra files still to open and JSON files that nobody claimed.
 * Installing is a separate step that moves the two value libraries and the settings to their
 * process-wide owners.
 */
#include "gameassets/GameAssets.h"

#include <algorithm>
#include <set>

#include "desk/InputManager.h"
#include "engine/DataAsset.h"

namespace Quillmark {

namespace {

// Every file the game reads, in reading order, with its reader.
struct AssetFile {
  const char* name;
  // A plain function pointer, so the readers below can't capture anything: all they work with is
  // the open file and the assets they fill.
  void (*read)(engine::DataFile& file, GameAssets& into);
};

const AssetFile kFiles[] = {
    {Core::RemoteValueLibrary::kFileName,
     [](engine::DataFile& f, GameAssets& a) {
       a.remoteValues = Core::RemoteValueLibrary::Load(f);
       // Runs only on a file that loaded, so a failed load isn't followed by a check of values
       // that were not read.
       if (f.loaded()) a.remoteValues->CheckAsked(f);
     }},
    {Core::LiveValueLibrary::kFileName,
     [](engine::DataFile& f, GameAssets& a) {
       a.liveValues = Core::LiveValueLibrary::Load(f);
       if (f.loaded()) a.liveValues->CheckAsked(f);
     }},
    {"settings.json", [](engine::DataFile& f, GameAssets& a) { a.settings = SettingsAssets::Read(f); }},
    {"haptics.json", [](engine::DataFile& f, GameAssets& a) { a.hapticClips = VibrationManager::LoadClips(f); }},
    {Economy::CoinFlyCurves::kFileName,
     [](engine::DataFile& f, GameAssets& a) { a.coinFly = Economy::CoinFlyCurves::Load(f); }},
    {Economy::PayoutRules::kFileName,
     [](engine::DataFile& f, GameAssets& a) { a.payout = Economy::PayoutRules::Load(f); }},
    {FlightSettings::kFileName, [](engine::DataFile& f, GameAssets& a) { a.flight = FlightSettings::Load(f); }},
    {Economy::EconomyData::kFileName,
     [](engine::DataFile& f, GameAssets& a) { a.economy = Economy::EconomyData::Load(f); }},
    {"ads.json",
     [](engine::DataFile& f, GameAssets& a) { a.mediation = platform::MediationSettings::Load(f, "", ""); }},
    {ClaimArc::ArcSettings::kFileName, [](engine::DataFile& f, GameAssets& a) { a.arcs = ClaimArc::ArcSettings::Load(f); }},
};

// Needs `assets.desk` filled in beforehand; without rockets the cross-check is skipped.
void ReadPlanets(const std::filesystem::path& folder, GameAssets& assets, engine::DataCheck& report) {
  engine::DataFile skyFile(folder / PlanetSkies::kFileName);
  std::shared_ptr<PlanetSkies> skies = PlanetSkies::Load(skyFile);
  report.Add(skyFile);

  engine::DataFile planetFile(folder / PlanetsData::kFileName);
  std::shared_ptr<PlanetsData> planets = PlanetsData::Load(planetFile);
  planets->skies = skies;
  if (planetFile.loaded() && assets.desk.rockets)
    PlanetsData::Check(*planets, *assets.desk.rockets, *skies, RocketsData::kPlanetChainLength,
                       InputManager::dummyPlanetCount, planetFile);
  // Added only after the check, which records its findings in this same file object.
  report.Add(planetFile);
  assets.planets = std::move(planets);

  engine::DataFile skillFile(folder / SkillDataSO::kFileName);
  assets.skills = SkillDataSO::Load(skillFile);
  report.Add(skillFile);
}

}  // namespace

GameAssets LoadGameAssets(const std::filesystem::path& folder, engine::DataCheck& report,
                          std::span<const ExtraAssetReader> extra) {
  GameAssets assets;
  std::error_code ec;
  // The error_code overload turns an unreadable path into "not a directory" instead of an
  // exception.
  if (!std::filesystem::is_directory(folder, ec)) {
    report.AddError("assets folder not found: " + folder.generic_string());
    // Empty stand-ins, so whoever goes on regardless still has libraries to ask.
    assets.remoteValues = std::make_unique<Core::RemoteValueLibrary>();
    assets.liveValues = std::make_unique<Core::LiveValueLibrary>();
    // On this path `planets` and `skills` stay null and the extra readers are not called.
    return assets;
  }

  std::set<std::string> claimed;
  // Has to run before the file is added to the report, so that problems found by an extra reader
  // are included.
  auto readExtras = [&](const std::string& name, engine::DataFile& file) {
    for (const ExtraAssetReader& r : extra)
      if (r.file == name && r.read) r.read(file);
  };
  for (const AssetFile& f : kFiles) {
    engine::DataFile file(folder / f.name);
    f.read(file, assets);
    readExtras(f.name, file);
    report.Add(file);
    claimed.insert(f.name);
  }
  // The desk's three files check one another, so they have one reader of their own.
  assets.desk = Desk::LoadDeskAssets(folder, report);
  for (const char* name : {DeskLayout::kFileName, ModuleDataSO::kFileName, RocketsData::kFileName})
    claimed.insert(name);
  // The planets name their skies and rockets by index, so they are read after both and checked
  // against them.
  ReadPlanets(folder, assets, report);
  for (const char* name : {PlanetSkies::kFileName, PlanetsData::kFileName, SkillDataSO::kFileName})
    claimed.insert(name);

  // insert() fails for a name already in the set. If two extras name the same new file, the first
  // opens it and runs both readers, and the second is skipped.
  for (const ExtraAssetReader& r : extra) {
    if (!claimed.insert(r.file).second) continue;  // read above, with the game's reader
    engine::DataFile file(folder / r.file);
    readExtras(r.file, file);
    report.Add(file);
  }

  // A data file that nothing reads is a mistake waiting to be tuned in vain.
  std::vector<std::filesystem::path> unread;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json" && !claimed.contains(entry.path().filename().string()))
      unread.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(unread.begin(), unread.end());
  for (const auto& path : unread)
    report.AddError(path.generic_string() + ": no loader reads this file (add it to LoadGameAssets or remove it)");
  return assets;
}

// Moves out of `assets`, so treat those members as spent afterwards. Live values are enabled
// before the library is published, so whoever asks the instance finds them ready.
void InstallGameAssets(GameAssets& assets) {
  Core::RemoteValueLibrary::SetInstance(std::move(assets.remoteValues));
  if (assets.liveValues) assets.liveValues->EnableAll();
  Core::LiveValueLibrary::SetInstance(std::move(assets.liveValues));
  SettingsAssets::Instance().Install(std::move(assets.settings));
}

}  // namespace Quillmark
