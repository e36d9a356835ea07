#pragma once
// Every data asset of the game, read and checked in one place. Start-up and --check-data both
// call LoadGameAssets: it opens each file of assets/ once, reads its typed fields, and adds one
// line per problem to the report, naming the file and the field ("assets/settings.json:
// /settings/0/name: expected string, got number"). It reads only: nothing process-wide changes
// until InstallGameAssets, so a failed check leaves the game as it was.
//
// A new asset: a member below, a line in the file table of GameAssets.cpp, its reader next to the
// class that uses it (a static Load(engine::DataFile&) that records problems in the file), and a
// section in docs/data-assets.md. A JSON file in the folder that no reader claims is a problem
// too, so a file cannot be shipped and forgotten; callers therefore pass the readers of every
// layer above (app::LoadAppAssets does), or those layers' files count as unread.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/LiveValueLibrary.h"
#include "core/RemoteValueLibrary.h"
#include "core/haptics/VibrationManager.h"
#include "core/settings/SettingsAssets.h"
#include "desk/DeskAssets.h"
#include "economy/CoinFlyCurves.h"
#include "economy/EconomyData.h"
#include "economy/LevelPayout.h"
#include "flight/ArcSettings.h"
#include "flight/FlightSettings.h"
#include "flight/SkillDataSO.h"
#include "platform/ads/MediationSettings.h"
#include "world/PlanetSkies.h"
#include "world/PlanetsData.h"

namespace engine {
class DataCheck;
class DataFile;
}  // namespace engine

namespace Quillmark {

struct GameAssets {
  // Core: remote values (remote-values.json), live values (live-values.json, not yet enabled),
  // the player's settings (settings.json), the haptic clips (haptics.json).
  std::unique_ptr<Core::RemoteValueLibrary> remoteValues;
  std::unique_ptr<Core::LiveValueLibrary> liveValues;
  SettingsAssets::Elements settings;
  std::vector<TypeHapticClip> hapticClips;
  // Economy: the coin fly's curves (coin-fly.json), the payout's numbers (payout.json), the
  // designers' economy curves (economy.json).
  Economy::CoinFlyCurves coinFly;
  Economy::PayoutRules payout;
  Economy::EconomyData economy;
  // The ads mediation's app key as the asset has it (ads.json); start-up applies the overrides.
  platform::MediationSettings mediation;
  // The desk and the rockets: the desk's cells (desk.json), the module catalogue (modules.json)
  // and the rocket catalogue (rockets.json), read together since they check each other.
  DeskAssets desk;
  // The flight's own numbers (flight.json): grace seconds, fuel colours, the pad prop.
  FlightSettings flight;
  // The multiplier arcs' needle speed, reward text and colour curve (arcs.json).
  ClaimArc::ArcSettings arcs;
  // The planet chain (planets.json) with its sky looks (skies.json), checked against the rocket
  // catalogue, and the skill list (skills.json).
  std::shared_ptr<const PlanetsData> planets;
  std::shared_ptr<const SkillDataSO> skills;
};

// An asset the layers above the game read themselves (the window's ad overlay, the sound
// recipes). The loader opens `file` with the others and hands it over after the game's own
// reader of the same file, if any, so each file is read and reported once.
struct ExtraAssetReader {
  std::string file;
  std::function<void(engine::DataFile&)> read;
};

GameAssets LoadGameAssets(const std::filesystem::path& folder, engine::DataCheck& report,
                          std::span<const ExtraAssetReader> extra = {});

// Makes the loaded assets the process's: the remote value library, the live value library (its
// values enabled here, so persistent ones read the store: install the store first) and the
// settings. Takes those out of `assets`; the plain values stay for the scene builders.
void InstallGameAssets(GameAssets& assets);

}  // namespace Quillmark
