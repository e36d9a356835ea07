#include "app/run/Options.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/ads/AdsMode.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Rocket Merge: merge modules, launch rockets, land on planets."};
  cli.set_version_flag("--version", std::string("rocket-merge ") + ROCKET_VERSION);
  cli.add_flag("--headless", o.headless, "Run without a window or audio device, at a fixed step, as fast as possible");
  int64_t frames = -1;
  cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  auto* seed = cli.add_option("--seed", o.seed, "Seed of the game's random generator");
  cli.add_option("--save-dir", o.saveDir, "Save folder (default $XDG_DATA_HOME/rocket-merge)");
  cli.add_flag("--fresh-save", o.freshSave, "Empty the save folder first (for tests)");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG file");
  cli.add_option("--script", o.script, "Play a script (see docs/scripts.md)")->check(CLI::ExistingFile);
  cli.add_option("--remote-config", o.remoteConfig, "Read remote values from this JSON file")
      ->check(CLI::ExistingFile);
  cli.add_option("--assets", o.assetsDir, "Folder of the data assets")->check(CLI::ExistingDirectory);
  cli.add_flag("--check-data", o.checkData, "Load every data asset, report problems and exit");
  cli.add_option("--ads", o.ads,
                 "How ads answer: ready-finish (the overlay decides in a window), finish, never-ready, skip, fail")
      ->check(CLI::IsMember(platform::AdsModeNames()));
  cli.add_option("--ads-app-key", o.adsAppKey, "Mediation app key (else $ROCKET_ADS_APP_KEY, else the ads asset)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (frames >= 0) o.frames = frames;
  o.seedGiven = seed->count() > 0;
  return std::nullopt;
}

}  // namespace app
