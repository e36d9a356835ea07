#pragma once
// The two counters of boxes collected in flight and not yet placed on the desk: gift boxes
// ("loot_box_collected") and VIP boxes ("vip_collected"), both persisted and never below 0. The
// counters are static, so the desk, the collectables and the planet popup change them without a
// widget in the scene; the widget that shows them listens to the two change actions.
//
// The widget (a component on the counters' rect, built by app/hud/BoxCounters): both counters
// show for 3 s of real time when the level starts, the non-empty ones again at lift-off (normal
// flights only), each pops and counts when its value changes, and both hide when the level's
// earnings are claimed. The 3 s hide is owned by the widget, so it dies with its scene (a retry
// raises OnGameStarted in the old scene too). It subscribes while enabled.
#include <glm/glm.hpp>

#include "core/DelegateList.h"
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Label;
}

namespace Quillmark {

class RocketController;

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

  static constexpr float kShowSeconds = 3.0f;  // real time at level start
  static constexpr float kPopSeconds = 0.25f;
  static constexpr glm::vec3 kPunch{1.05f, 1.05f, 1.05f};

  // Set by the builder.
  engine::Ref<engine::Label> currentLootBoxTxt;
  engine::Ref<engine::Label> currentVIPBoxTxt;
  engine::Ref<engine::GameObject> preLiftOffLayoutGroup;
  engine::Ref<engine::GameObject> lootBoxUI;
  engine::Ref<engine::GameObject> VIPBoxUI;
  bool isHighScore = false;
  bool isPvpMode = false;

  bool hidePending() const { return hide_.IsActive(); }

  void OnEnable() override;
  void OnDisable() override;

  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rc);
  void OnUserClaimedLevelEarningsHandler();
  void OnHighScoreModeHandler(bool active);
  void OnPvpModeHandler(bool pvp);
  void OnLootBoxChangedHandler(int oldValue, int newValue);
  void OnVIPLootBoxChangedHandler(int oldValue, int newValue);
  glm::vec3 Vector3EventHandler();

 private:
  void Animate(engine::GameObject* element, engine::Label* label, int oldValue, int newValue);
  static void Show(engine::GameObject* element, bool on);

  engine::TweenHandle hide_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
