#pragma once
// The level scene (build index 2, after the boot and publisher scenes): the pad and the rocket
// under the sky, the UI canvas with the root screens (the in-game screen with the dollar and
// diamond counters for now), the canvas of the flying coins, and the scene's managers (the
// Managers locator, the wallet and its coin fly). Rebuilt from scratch at every load; docs/scenes.md lists its
// objects in order.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include <vector>

#include "core/LogList.h"
#include "core/haptics/VibrationTypes.h"
#include "economy/CoinFlyCurves.h"
#include "economy/LevelPayout.h"

namespace engine {
class World;
}

namespace app {

struct LevelSceneSettings {
  std::shared_ptr<const Quillmark::Economy::CoinFlyCurves> coinFly;
  // The payout's tuned numbers of assets/payout.json (defaults: the shipped ones).
  Quillmark::Economy::PayoutRules payout;
  // The play log's asset, kept by the app for the whole run; none means no play log.
  std::shared_ptr<Quillmark::Core::LogList> playLog;
  // Called once per build, before any object is made (script probes count the builds).
  std::function<void(engine::World&)> onBuild;
  // Haptic clips of assets/haptics.json, read once at start.
  std::vector<Quillmark::TypeHapticClip> hapticClips;
};

void BuildLevelScene(engine::World& world, const LevelSceneSettings& settings);

// Names of the objects other code and scripts find the scene's pieces by.
namespace level {
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kUiRoot = "UIRoot";
inline constexpr const char* kIngameScreen = "IngameScreen";
inline constexpr const char* kDollarIcon = "DollarIcon";
inline constexpr const char* kDollarText = "DollarText";
inline constexpr const char* kDiamondIcon = "DiamondIcon";
inline constexpr const char* kDiamondText = "DiamondText";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kCoinCanvas = "CoinFlyCanvas";
inline constexpr const char* kManagers = "Managers";
}  // namespace level

}  // namespace app
