#pragma once
// One slot of the box rows: a gift box, a VIP box, or in the high-score mode an extra-fuel or
// hyper-jump pickup. The spawner re-initialises the same six slots row after row; the slot's
// arrow (CollectableNewIndicator) decides when the rocket is close enough and calls Collected().
// A collection raises OnCollectableCollected with the slot's index (the spawner lays out the
// next row), flies the box into the rocket and credits its reward once: a box already collected
// does nothing, whoever asks again. A component on the slot object, made by the collectable
// template; it subscribes while enabled.
//
// Every slot of the scene carries the base component, which handles all four types by itself.
// CollectableLootBox and CollectableVIPLootBox add a second box of their kind on top of a real
// collection (never on a repeated call).
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "world/CollectableType.h"

namespace Quillmark {

class RocketController;

class CollectableBase : public engine::Component {
 public:
  static constexpr const char* LootBoxText = "GIFT BOX COLLECTED";
  static constexpr const char* VIPLootBoxText = "VIP BOX COLLECTED";
  static constexpr float kFlySeconds = 0.5f;   // into the heat shield, shrinking to nothing
  static constexpr float kJumpSeconds = 1.5f;  // the hyper jump's throw
  static constexpr float kJumpPerImpact = 100.0f;

  // One visual per type, indexed by the type's value (set by the template).
  std::array<engine::Ref<engine::GameObject>, kCollectableTypeCount> collectableVisuals;
  engine::Ref<engine::ParticleSystem> confettiParticle;
  engine::Ref<RocketController> rocketController;

  bool IsCollected() const { return isCollected_; }
  // The box magnet takes a box without a collection of its own.
  void SetCollected(bool on) { isCollected_ = on; }
  CollectableType collectableType() const { return _collectableType; }
  int collectableIndex() const { return _collectableIndex; }
  int collectablePhase() const { return _collectablePhase; }
  float collectableImpact() const { return collectableImpact_; }
  bool isJumping() const { return jumping_; }

  // Stops a running fly-in, detaches the slot, scale 1, not collected, shows the type's visual
  // and moves to `position`. Leaves the slot's active flag alone. A hyper jump under way goes on:
  // it belongs to the rocket, not to the slot.
  virtual void Init(int index, CollectableType type, int phase, glm::vec3 position, float impact);
  // The collection; see the file comment.
  virtual void Collected();

  void OnEnable() override;
  void OnDisable() override;

  void OnRocketSpawnedHandler(RocketController* rc);
  void OnPvpModeHandler(bool pvp);

  // The message the camera rig was asked to show for the last collection ("" for the high-score
  // pickups).
  const std::string& lastMessage() const { return lastMessage_; }

 protected:
  // Marks the slot collected and raises OnCollectableCollected; false when it already was.
  bool TakeOnce();
  // Shows a collection's message and plays its clip.
  void Announce(const char* message, bool vipClip);

 private:
  void FlyIntoRocket();
  void Reward();
  void HyperJump();
  void EndJump(bool completed);

  bool isCollected_ = false;
  CollectableType _collectableType = CollectableType::LootBox;
  int _collectableIndex = 0;
  int _collectablePhase = 0;
  float collectableImpact_ = 0.0f;
  engine::TweenHandle _moveTween;
  engine::TweenHandle _scaleTween;
  engine::TweenHandle jumpTween_;  // its own, so the next row's Init never cuts a jump short
  engine::Ref<RocketController> jumpingRocket_;
  bool jumping_ = false;
  std::string lastMessage_;
  Core::SubscriptionSet subscriptions_;
};

// A gift-box slot: a real collection credits one more gift box.
class CollectableLootBox : public CollectableBase {
 public:
  static constexpr const char* LootBoxText = "GIFT BOX COLLECTED";
  void Collected() override;
};

// A VIP-box slot: a real collection credits one more VIP box.
class CollectableVIPLootBox : public CollectableBase {
 public:
  static constexpr const char* VIPLootBoxText = "VIP BOX COLLECTED";
  void Collected() override;
};

}  // namespace Quillmark
