#pragma once
// The game's data assets plus the two the app reads itself: the ad overlay's pacing (the
// "overlay" part of ads.json) and the sound recipes (audio.json). One call reads them all through
// the game's loader (gameassets/GameAssets.h), so start-up and --check-data share every line of
// it and report the same problems.
#include <filesystem>
#include <iosfwd>

#include "app/ads/AdOverlaySettings.h"
#include "app/sound/SoundRecipes.h"
#include "gameassets/GameAssets.h"

namespace engine {
class DataCheck;
}

namespace app {

struct AppAssets {
  Quillmark::GameAssets game;
  AdOverlaySettings adOverlay;
  sound::SoundRecipes sound;
};

AppAssets LoadAppAssets(const std::filesystem::path& folder, engine::DataCheck& report);

// --check-data: loads every asset of `folder` and prints each problem to `err`, then a count;
// "data assets: all good" to `out` when there is none. Returns the exit code (0 or 1).
int CheckData(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

}  // namespace app
