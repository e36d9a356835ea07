/*
 * Fills the app's own asset fields through callbacks handed to the game's loader, and runs that
 * same load as a check.
 */
#include "app/run/AppAssets.h"

#include <ostream>

#include "app/sound/SoundBank.h"
#include "engine/DataAsset.h"

namespace app {

AppAssets LoadAppAssets(const std::filesystem::path& folder, engine::DataCheck& report) {
  AppAssets assets;
  // Each lambda holds a reference to the local `assets`, so none may be called after this function
  // returns.
  const Quillmark::ExtraAssetReader readers[] = {
      {"ads.json", [&](engine::DataFile& f) { assets.adOverlay = AdOverlaySettings::Load(f); }},
      {sound::SoundBank::kFileName, [&](engine::DataFile& f) { assets.sound = sound::SoundBank::Read(f); }},
  };
  assets.game = Quillmark::LoadGameAssets(folder, report, readers);
  return assets;
}

int CheckData(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  engine::DataCheck report;
  // The returned assets are dropped; `report` alone decides the exit code.
  LoadAppAssets(folder, report);
  for (const auto& problem : report.errors()) err << problem << "\n";
  if (!report.ok()) {
    err << report.errors().size() << " problem(s) in the data assets\n";
    return 1;
  }
  out << "data assets: all good\n";
  return 0;
}

}  // namespace app
