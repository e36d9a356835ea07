/*
 * Runs a collectable slot from placement to reward. Init resets the slot for its next use;
 * Collected passes through TakeOnce, whose flag stops repeated calls, then starts the fly-in
 * tweens and pays by type in Reward. A hyper jump outlasts that path: it moves the rocket with its
 * own tween and remembers which rocket it took, so that EndJump can give that one back. The two
 * subclasses run the base collection first and then add their extra box.
 */
#include "world/CollectableBase.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/audio/AudioManager.h"
#include "desk/HeatShieldController.h"
#include "engine/World.h"
#include "flight/CameraController.h"
#include "engine/tween/TweenSystem.h"
#include "flight/RocketController.h"
#include "world/CollectableBoxesUIController.h"

namespace Quillmark {

using Core::EventManager;

using Core::SaveManager;

// With no default label, a compiler can warn when a new type is left out; a value outside the enum
// gives "?".
const char* NameOf(CollectableType type) {
  switch (type) {
    case CollectableType::LootBox: return "LootBox";
    case CollectableType::VipLootBox: return "VipLootBox";
    case CollectableType::HyperJump: return "HyperJump";
    case CollectableType::ExtraFuel: return "ExtraFuel";
  }
  return "?";
}

void CollectableBase::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketSpawned, {this, &CollectableBase::OnRocketSpawnedHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &CollectableBase::OnPvpModeHandler});
}

void CollectableBase::OnDisable() {
  subscriptions_.Clear();
  _moveTween.Kill();
}

void CollectableBase::OnRocketSpawnedHandler(RocketController* rc) { rocketController = engine::Ref(rc); }

// Hides by scale, which leaves the component enabled and subscribed, so the same event can bring
// the slot back.
void CollectableBase::OnPvpModeHandler(bool pvp) { transform().localScale = glm::vec3(pvp ? 0.0f : 1.0f); }

void CollectableBase::Init(int index, CollectableType type, int phase, glm::vec3 position, float impact) {
  // A fly-in left running would go on pulling the slot to its old target and shrinking it after
  // the reset below.
  _scaleTween.Kill();
  _moveTween.Kill();
  transform().SetParent(nullptr);
  transform().localScale = glm::vec3(1.0f);
  isCollected_ = false;
  _collectableType = type;
  _collectableIndex = index;
  _collectablePhase = phase;
  for (int i = 0; i < kCollectableTypeCount; ++i)
    if (engine::GameObject* visual = collectableVisuals[i].Get()) visual->SetActive(i == static_cast<int>(type));
  transform().SetPosition(position);
  collectableImpact_ = impact;
}

bool CollectableBase::TakeOnce() {
  if (isCollected_) return false;
  // Set before the event, so a handler that asks for the same collection again gets false.
  isCollected_ = true;
  EventManager::OnCollectableCollected.Raise(_collectableIndex);
  return true;
}

void CollectableBase::Collected() {
  if (!TakeOnce()) return;
  FlyIntoRocket();
  Reward();
}

void CollectableBase::FlyIntoRocket() {
  RocketController* rc = rocketController.Get();
  HeatShieldController* shield = rc ? rc->heatShield.Get() : nullptr;
  engine::TweenSystem& tweens = engine::Tweens(world());
  // The shield comes first, then the rocket, then the slot's own place, where the box only
  // shrinks. The point is read once, so the tween does not follow a moving rocket.
  const glm::vec3 to = shield ? shield->transform().position() : (rc ? rc->transform().position() : transform().position());
  _moveTween = tweens.Move(transform(), to, kFlySeconds);
  _scaleTween = tweens.Scale(transform(), 0.0f, kFlySeconds);
}

void CollectableBase::Announce(const char* message, bool vipClip) {
  lastMessage_ = message;
  if (auto* managers = InstanceManager::Managers::instance())
    if (CameraController* rig = managers->cameraController.Get()) rig->Collect(lastMessage_);
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlaySound(vipClip ? audio->clips.collectVipBox : audio->clips.collectBox, 1.0f, 1.0f, false);
}

void CollectableBase::Reward() {
  RocketController* rc = rocketController.Get();
  switch (_collectableType) {
    case CollectableType::LootBox:
      CollectableBoxesUIController::IncreaseLootBox(1);
      // The gift box has the brighter of the two jingles.
      Announce(LootBoxText, true);
      break;
    case CollectableType::VipLootBox:
      CollectableBoxesUIController::IncreaseVIPLootBox(1);
      Announce(VIPLootBoxText, false);
      SaveManager::SetInt(SaveManager::vip_box_take_lift_off_value, SaveManager::GetInt(SaveManager::LiftOff, 0));
      break;
    case CollectableType::HyperJump:
      if (rc) rc->highScoreModeCollectedCollectableAmount += 1;
      Announce("", false);
      if (engine::ParticleSystem* confetti = confettiParticle.Get()) confetti->Play();
      HyperJump();
      break;
    case CollectableType::ExtraFuel:
      EventManager::OnExtraFuelRewardedWatched.Raise(collectableImpact_);
      Announce("", false);
      if (engine::ParticleSystem* confetti = confettiParticle.Get()) confetti->Play();
      if (rc) rc->highScoreModeCollectedCollectableAmount += 1;
      break;
  }
}

// Without a rocket the jump is skipped, and only the announcement and confetti from Reward remain.
void CollectableBase::HyperJump() {
  RocketController* rc = rocketController.Get();
  if (!rc) return;
  EventManager::IsCollectableHyperJumpActive.Raise(true);
  rc->isUsingSkill = true;
  jumping_ = true;
  // Held apart from rocketController, which a newly spawned rocket replaces even during a jump.
  jumpingRocket_ = rocketController;
  engine::Transform& t = rc->transform();
  // The end point is fixed at the start, along the rocket's up direction: impact 3 gives 3 * 100 =
  // 300 units.
  const glm::vec3 to = t.position() + t.up() * (collectableImpact_ * kJumpPerImpact);
  engine::Ref<CollectableBase> self(this);
  // The engine runs the kill callback after a completion too; EndJump runs once either way.
  jumpTween_ = engine::Tweens(world())
                   .Move(t, to, kJumpSeconds)
                   .SetEase(engine::Ease::InCirc)
                   .OnComplete([self] {
                     if (CollectableBase* c = self.Get()) c->EndJump(true);
                   })
                   .OnKill([self] {
                     if (CollectableBase* c = self.Get()) c->EndJump(false);
                   });
}

void CollectableBase::EndJump(bool) {
  // The flag drops before anything else, so the kill callback that follows a completion stops here
  // and the event is not raised twice.
  if (!jumping_) return;
  jumping_ = false;
  // A jump cut short must hand the rocket back too, or it never moves or burns fuel again.
  if (RocketController* rc = jumpingRocket_.Get()) rc->isUsingSkill = false;
  jumpingRocket_ = {};
  // Raised even if the rocket is gone, and after the hand-back, so listeners find isUsingSkill
  // already cleared.
  EventManager::IsCollectableHyperJumpActive.Raise(false);
}

void CollectableLootBox::Collected() {
  // Read before the base call, which sets the flag; read afterwards it would be true and the extra
  // box would never be credited. On a slot of type LootBox one collection adds 1 + 1 = 2.
  const bool already = IsCollected();
  CollectableBase::Collected();
  if (already) return;
  CollectableBoxesUIController::IncreaseLootBox(1);
  Announce(LootBoxText, true);
}

// On a slot of type VipLootBox the count changes in two steps, so listeners hear 4 to 5 and then 5
// to 6.
void CollectableVIPLootBox::Collected() {
  const bool already = IsCollected();
  CollectableBase::Collected();
  if (already) return;
  CollectableBoxesUIController::IncreaseVIPLootBox(1);
  Announce(VIPLootBoxText, false);
}

}  // namespace Quillmark
