#pragma once
// The level's managers, last in the scene, built in this order:
//   "AdsManager" and "InterEventListener", the ads policy of this level (AddAdsObjects);
//   "Managers": the Managers locator, the play log (SaveToLogs, when the app keeps one), the
//   wallet (CurrencyManager), its coin burst (CoinFly, after the wallet), and the
//   "VibrationManager" object under it, which the locator points at; the idle economy's
//   IdleManager (its first-frame credit and the one-second arrival check).
// "Managers" comes back inactive, its wallet wired to the live values and the payout, the coin
// burst to its templates and curves: the level scene wires both to the counters and the coin
// canvas, then
// calls Activate, so every component on it wakes with its references in place.
#include "app/scenes/level/LevelSceneSettings.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Quillmark {
class VibrationManager;
namespace Core {
class SaveToLogs;
}
namespace Economy {
class CoinFly;
class CurrencyManager;
class IdleManager;
}  // namespace Economy
namespace InstanceManager {
class Managers;
}
namespace Services {
class AdsManager;
class InterEventListener;
}  // namespace Services
}  // namespace Quillmark

namespace app::level {

inline constexpr const char* kManagers = "Managers";

struct LevelManagers {
  engine::Ref<Quillmark::Services::AdsManager> ads;
  engine::Ref<Quillmark::Services::InterEventListener> interEventListener;
  engine::Ref<engine::GameObject> object;  // "Managers"
  engine::Ref<Quillmark::InstanceManager::Managers> managers;
  engine::Ref<Quillmark::Core::SaveToLogs> playLog;  // empty without a play log
  engine::Ref<Quillmark::Economy::CurrencyManager> wallet;
  engine::Ref<Quillmark::Economy::CoinFly> coinFly;
  engine::Ref<Quillmark::VibrationManager> vibration;
  engine::Ref<Quillmark::Economy::IdleManager> idle;

  // Switches "Managers" on: its components wake in the order they were added.
  void Activate() const;
};

LevelManagers BuildManagersSection(engine::World& w, const LevelSceneSettings& settings);

}  // namespace app::level
