#pragma once
// The two counters of boxes collected in flight and not yet placed on the desk: gift boxes
// ("loot_box_collected") and VIP boxes ("vip_collected"), both persisted and never below 0. The
// counters are static, so the desk, the collectables and the planet popup change them without a
// widget in the scene; the widget that shows them listens to the two change actions. This is the
// counters' part; the widget's own behaviour joins it with the flight HUD.
#include "core/DelegateList.h"
#include "engine/Object.h"

namespace Quillmark {

class CollectableBoxesUIController : public engine::Component {
 public:
  static constexpr const char* VIPSpawned = "vip_spawned";
  static constexpr const char* VIPCount = "vip_count";

  // (old value, new value) after every change; handlers are removed by whoever added them.
  static Core::DelegateList<void(int, int)>& OnLootBoxChanged();
  static Core::DelegateList<void(int, int)>& OnVIPLootBoxChanged();

  // Adds `amount` (negative takes away) and stores the result, at least 0.
  static void IncreaseLootBox(int amount);
  // The same for VIP boxes; also writes 0 under "vip_spawned" and "vip_count".
  static void IncreaseVIPLootBox(int amount);
};

}  // namespace Quillmark
