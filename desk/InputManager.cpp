/*
 * Reads the pointer every frame and turns it into press events and a steering angle in flight, or
 * into grabbing, moving and dropping a module on the desk. Popups, tutorial steps, game modes and
 * lift-off switch the desk side through SetDeskInput. DropPart compares the held module's cell
 * with the one under it and chooses a move, swap, merge, sale or return. Those steps find the
 * module and both cells through grab_, so it is cleared last, by ReturnSlot or ResetDeskSlot. A
 * merge on a desk cell spans several frames, and _isMergingAnimationActive holds off moves and
 * drops meanwhile.
 */
#include "desk/InputManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/InterEventManager.h"
#include "core/Managers.h"
#include "core/RemoteVariableSO.h"
#include "core/SaveManager.h"
#include "desk/DeskAudio.h"
#include "desk/DeskController.h"
#include "desk/DeskSlot.h"
#include "desk/RocketPart.h"
#include "desk/RocketPartDetector.h"
#include "desk/RocketSlot.h"
#include "desk/SellButton.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "flight/CameraController.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {

InstanceManager::Managers* Scene() { return InstanceManager::Managers::instance(); }

DeskController* SceneDesk() {
  auto* m = Scene();
  return m ? m->deskController.Get() : nullptr;
}

// A null cell counts as not on a rocket, since casting null gives null.
bool OnRocket(const Slot* cell) { return dynamic_cast<const RocketSlot*>(cell) != nullptr; }

}  // namespace

int InputManager::StoredMergeLevel() { return SaveManager::GetInt(SaveManager::MergeLevel, 2); }

// A negative mergeLevel_ means the store has not been read yet; after the first read,
// SetMergeLevel keeps the cached and the stored value equal.
int InputManager::MergeLevel() {
  if (mergeLevel_ < 0) mergeLevel_ = StoredMergeLevel();
  return mergeLevel_;
}

void InputManager::SetMergeLevel(int value) {
  mergeLevel_ = value;
  SaveManager::SetInt(SaveManager::MergeLevel, value);
}

// Picking up a heat shield or a fuel tank hides the indicator, and emptying the hand shows it
// whatever was held. Clearing a hand that is already empty raises nothing, which is why the old
// grab_ is tested before it is replaced.
void InputManager::SetGrab(RocketPart* part) {
  if (grab_ && !part)
    EventManager::OnVisibilityIndicatorCanvasGroup.Raise(true);
  else if (part &&
           (part->rocketPartType == RocketPartType::HeatShield || part->rocketPartType == RocketPartType::FuelTank))
    EventManager::OnVisibilityIndicatorCanvasGroup.Raise(false);
  grab_ = part;
}

// _currentAlpha has to follow the angle, because HandleInput steers from it and the next drag
// would otherwise jump back to the old heading. An angle of 0 gives 0.5, the middle of the range.
void InputManager::SetAngle(float angle) {
  swerveAngle = engine::Mathf::Clamp(angle, -kSwerveLimit, kSwerveLimit);
  _currentAlpha = engine::Mathf::InverseLerp(-kSwerveLimit, kSwerveLimit, swerveAngle);
}

// --- lifecycle and activation -----------------------------------------------------------------

void InputManager::OnEnable() {
  subscriptions_.Add(EventManager::OnGameStarted, {this, &InputManager::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnLiftOff, {this, &InputManager::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnAnyPopupOpened, {this, &InputManager::OnAnyPopupOpenedHandler});
  subscriptions_.Add(EventManager::OnTutorialPreventActive, {this, &InputManager::OnTutorialPreventActiveHandler});
  subscriptions_.Add(EventManager::OnRocketSpawned, {this, &InputManager::OnRocketSpawnedHandler});
  subscriptions_.Add(EventManager::OnHighScoreMode, {this, &InputManager::OnHighScoreModeHandler});
  subscriptions_.Add(EventManager::OnPvpMode, {this, &InputManager::OnPvpModeHandler});
}

void InputManager::OnDisable() { subscriptions_.Clear(); }

void InputManager::Start() {
  CheckInputActivation();
  // The keep-old-module offer starts with merges that make level 3.
  SaveManager::SetBool(SaveManager::isFirstMerge + 1, true);
  SaveManager::SetBool(SaveManager::isFirstMerge + 2, true);
}

void InputManager::Update() { HandleInput(); }

// A running merge keeps its module even when input goes off: FinishMerge still needs grab_ to put
// the result in the cell.
void InputManager::SetDeskInput(bool on) {
  isDeskInputActive = on;
  if (RocketPartDetector* d = rocketPartDetector.Get()) d->SetEnabled(on);
  // A popup or a tutorial step opening mid-drag would leave the module hanging in the air and
  // still held; the desk lets go of it instead.
  if (!on && grab_ && !_isMergingAnimationActive) {
    EventManager::OnReleased.Raise();
    ReturnSlot();
  }
}

void InputManager::CheckInputActivation() {
  // In flight, closing a popup must not wake the desk; the handlers have still counted it by then.
  if (isRocketFlying) return;
  // A close without its open would leave -1, and the next open would then bring the count to 0 and
  // leave the desk active under a popup.
  if (_activePanelCount < 0) _activePanelCount = 0;
  // The desk is hidden in the high-score and race modes, so it takes no input there either,
  // whatever the popups do.
  SetDeskInput(_activePanelCount == 0 && !isHighScoreMode && !isPvpMode);
}

void InputManager::OnGameStartedHandler() { CheckInputActivation(); }

void InputManager::OnLiftOffHandler(RocketController*) {
  isRocketFlying = true;
  SetDeskInput(false);
  isRocketInputActive = true;
  // Makes the first held frame of the flight take its own position as the reference, so a finger
  // already down does not swing the rocket.
  _isFirstDeltaCalculated = false;
}

void InputManager::OnAnyPopupOpenedHandler(bool open) {
  _activePanelCount += open ? 1 : -1;
  CheckInputActivation();
}

// Shares the count with the popups, so the desk wakes only when both popups and tutorial blocks
// are gone.
void InputManager::OnTutorialPreventActiveHandler(bool active) {
  _activePanelCount += active ? 1 : -1;
  CheckInputActivation();
}

void InputManager::OnRocketSpawnedHandler(RocketController*) {
  auto* m = Scene();
  if (CameraController* rig = m ? m->cameraController.Get() : nullptr) cam = rig->cam;
}

void InputManager::OnHighScoreModeHandler(bool active) {
  isHighScoreMode = active;
  // Entering a mode goes straight to SetDeskInput, since CheckInputActivation does nothing during
  // a flight. Leaving one lets the popup count decide.
  if (isHighScoreMode || isPvpMode)
    SetDeskInput(false);
  else
    CheckInputActivation();
}

void InputManager::OnPvpModeHandler(bool active) {
  isPvpMode = active;
  if (isHighScoreMode || isPvpMode)
    SetDeskInput(false);
  else
    CheckInputActivation();
}

// --- every frame ------------------------------------------------------------------------------

float InputManager::PointerViewportX() const {
  // Dividing by the width makes steering depend on the share of the screen crossed, not on pixels;
  // the minimum of 1 avoids a division by zero.
  const float width = static_cast<float>(std::max(1, world().screenSize.x));
  return world().input.mousePosition().x / width;
}

void InputManager::HandleInput() {
  const engine::Input& in = world().input;
  if (isRocketInputActive) {
    // Handled before the press, so a lift and a new touch in one frame leave the state pressed.
    if (in.WorldPointerUp()) {
      EventManager::OnPressed.Raise(false);
      _isFirstDeltaCalculated = false;
    }
    if (in.WorldPointerDown()) EventManager::OnPressed.Raise(true);
    if (in.WorldPointerHeld()) {
      if (!_isFirstDeltaCalculated) {
        previousViewportX = PointerViewportX();
        _isFirstDeltaCalculated = true;
      }
      currentViewportX = PointerViewportX();
      const float sensitivity = swerveSensitivty ? swerveSensitivty->value() : 1.0f;
      // With a sensitivity of 1, a drag from 0.4 to 0.6 of the width moves the alpha from 0.5 to
      // 0.7, an angle of 0.4 of the limit. At the end of the range the reference x still follows
      // the finger, so turning back takes effect at once.
      _currentAlpha = engine::Mathf::Clamp01(_currentAlpha + (currentViewportX - previousViewportX) * sensitivity);
      swerveAngle = engine::Mathf::Lerp(-kSwerveLimit, kSwerveLimit, _currentAlpha);
      previousViewportX = currentViewportX;
    }
  }
  if (isDeskInputActive) {
    // The release is announced first, so the cell's label is back home before the drop decides.
    if (in.WorldPointerUp()) EventManager::OnReleased.Raise();
    // A module still in the hand, as during a merge, blocks a new grab.
    if (in.WorldPointerDown() && !grab_) {
      RocketPartDetector* detector = rocketPartDetector.Get();
      SetGrab(detector ? detector->GrabRocketPart() : nullptr);
    }
    if (grab_ && !_isMergingAnimationActive) {
      MovePart();
      if (in.WorldPointerUp()) DropPart();
    }
  }
}

void InputManager::MovePart() {
  RocketPart* held = grab_.Get();
  RocketPartDetector* detector = rocketPartDetector.Get();
  if (!held || !detector || !world().input.WorldPointerHeld()) return;
  const glm::vec3 lift(0.0f, kHoldHeight, 0.0f);
  // A desk cell under the pointer wins over a rocket cell; with neither, the module stays where it
  // last was.
  if (auto p = detector->DetectOtherDeskSlot())
    held->transform().SetPosition(*p + lift);
  else if (auto q = detector->DetectRocketSlot())
    held->transform().SetPosition(*q + lift);
}

// --- the drop table ---------------------------------------------------------------------------

void InputManager::DropPart() {
  RocketPart* held = grab_.Get();
  if (!held) return;
  // Goes out for every drop of a held module, before its result is known. OnPartDropped follows
  // only for a move, a swap or a merge.
  EventManager::OnRocketPartDropped.Raise();
  Slot* target = held->otherSlot.Get();
  Slot* own = held->mySlot.Get();
  if (!target || !own) {
    ReturnSlot();
    return;
  }
  if (target->slotState == RocketPartType::Empty) {
    SwapToEmpty();
    EventManager::OnPartDropped.Raise();
    return;
  }
  if (target->slotState == RocketPartType::Sell) {
    Sell();
    return;
  }
  // For cells of the same kind the levels decide: a held 3 on a 3 merges if the caps allow, a held
  // 4 on a 3 swaps, and a held 2 on a 3 falls through to the return.
  if (target->slotState == own->slotState) {
    const int held_level = held->Level();
    const int target_level = target->PartLevel();
    if (held_level == target_level) {
      if (CheckMergeLevelAvailable()) {
        Merge(false);
        EventManager::OnPartDropped.Raise();
      } else {
        ReturnSlot();
      }
      return;
    }
    if (held_level > target_level) {
      Swap();
      EventManager::OnPartDropped.Raise();
      return;
    }
  }
  // Another kind, a box, a higher module: back home without a word.
  ReturnSlot();
}

// Two caps apply: the fixed maximum and the merge level reached so far. With a merge level of 2,
// two level 1 modules may merge, while two of level 2 are refused with a message naming level 3,
// as long as the maximum is higher than 2.
bool InputManager::CheckMergeLevelAvailable() {
  const RocketPart* held = grab_.Get();
  const int level = held ? held->Level() : 0;
  if (level < maxMergeLevel && level < MergeLevel()) return true;
  if (level < maxMergeLevel)
    EventManager::OnMessageSent.Raise("REACH TO NEXT PLANET TO MERGE LVL " + std::to_string(MergeLevel() + 1),
                                      glm::vec2(0.0f), 1.0f);
  else
    EventManager::OnMessageSent.Raise(kMaxLevelMessage, glm::vec2(0.0f), 1.0f);
  return false;
}

void InputManager::ReturnSlot() {
  if (RocketPart* held = grab_.Get()) {
    held->ReturnSlot();
    held->otherSlot = nullptr;
  }
  SetGrab(nullptr);
}

void InputManager::ResetGrabSlot() {
  RocketPart* held = grab_.Get();
  if (Slot* own = held ? held->mySlot.Get() : nullptr) own->Initialize(RocketPartType::Empty, 0);
}

// Modules stay with their cells; what travels between cells is the kind and level. So the held
// object is sent home and its cell is then emptied, after the target has taken over the values.
void InputManager::ResetDeskSlot() {
  if (RocketPart* held = grab_.Get()) {
    held->ReturnSlot();
    ResetGrabSlot();
    held->otherSlot = nullptr;
  }
  SetGrab(nullptr);
}

void InputManager::RaiseModuleChanged(bool balanceChanged) {
  // Set before the events go out, so a listener that reads it sees the value for this change.
  _isBoosterBalanceChanged = balanceChanged;
  EventManager::OnRocketModuleChanged.Raise();
  if (balanceChanged) EventManager::OnBoosterBalanceChanged.Raise();
}

// Expects a held module with both cells set, which DropPart has checked.
void InputManager::SwapToEmpty() {
  RocketPart* held = grab_.Get();
  Slot* own = held->mySlot.Get();
  Slot* target = held->otherSlot.Get();
  InterEventManager::OnUserSwapModule.Raise();
  // A booster leaving or joining a rocket tilts it.
  const bool balance = held->rocketPartType == RocketPartType::Booster && (OnRocket(own) || OnRocket(target));
  PlayDeskClip(OnRocket(target) ? &AudioClipCatalogue::swap : &AudioClipCatalogue::addpart, 1.0f);
  // Must precede ResetDeskSlot, which empties the own cell and with it the kind and level copied
  // here.
  target->Initialize(own->slotState, held->Level());
  ResetDeskSlot();
  RaiseModuleChanged(balance);
}

void InputManager::Swap() {
  RocketPart* held = grab_.Get();
  Slot* own = held->mySlot.Get();
  Slot* target = held->otherSlot.Get();
  InterEventManager::OnUserSwapModule.Raise();
  const bool balance = held->rocketPartType == RocketPartType::Booster && (OnRocket(own) || OnRocket(target));
  // Both values are taken before the target is overwritten; they are what the own cell receives.
  const RocketPartType targetState = target->slotState;
  const int targetLevel = target->PartLevel();
  // Comes before the own cell is changed, because the held module belongs to that cell and would
  // take on the other level. A held 4 on a 1 leaves 4 in the target and 1 at home.
  target->Initialize(held->rocketPartType, held->Level());
  if (OnRocket(own)) {
    // A rocket cell keeps its kind even when level 0 comes back to it, where a desk cell turns
    // Empty below.
    own->Initialize(targetLevel != 0 ? targetState : own->slotState, targetLevel);
    ReturnSlot();
  } else if (targetLevel != 0) {
    own->Initialize(targetState, targetLevel);
    ReturnSlot();
  } else {
    own->Initialize(RocketPartType::Empty, 0);
    ResetDeskSlot();
  }
  PlayDeskClip(&AudioClipCatalogue::swap, 1.0f);
  RaiseModuleChanged(balance);
}

void InputManager::Sell() {
  RocketPart* held = grab_.Get();
  Slot* own = held->mySlot.Get();
  InterEventManager::OnUserSellModule.Raise();
  bool balance = false;
  if (auto* button = dynamic_cast<SellButton*>(held->otherSlot.Get())) {
    balance = OnRocket(own);
    // The level is handed over before the cell is emptied, since the held module is part of that
    // cell.
    button->Sell(held->Level());
  }
  ResetGrabSlot();
  ResetDeskSlot();
  if (DeskController* desk = SceneDesk()) desk->SaveToPrefs();
  RaiseModuleChanged(balance);
}

// --- merging ----------------------------------------------------------------------------------

void InputManager::Merge(bool isAutoMerge) {
  RocketPart* held = grab_.Get();
  Slot* own = held ? held->mySlot.Get() : nullptr;
  Slot* target = held ? held->otherSlot.Get() : nullptr;
  if (!held || !own || !target) return;
  InterEventManager::OnUserMergeModule.Raise();
  // Either end on a rocket changes the rocket's boosters: a rocket booster merged into a desk one
  // leaves the rocket as surely as a desk booster merged into a rocket one joins it.
  const bool balance = held->rocketPartType == RocketPartType::Booster && (OnRocket(own) || OnRocket(target));
  // Asked before anything changes, because the offer depends on the held module's level and on the
  // cell it came from.
  if (DeskController* desk = SceneDesk(); desk && desk->CheckFreeSlot()) KeepOldModuleOffer(isAutoMerge);
  // A merge into a rocket cell finishes at once; a desk cell plays the animation first and
  // finishes kMergeSeconds later.
  if (OnRocket(target)) {
    FinishMerge(balance);
    return;
  }
  if (auto* cell = dynamic_cast<DeskSlot*>(target))
    if (engine::ParticleSystem* burst = cell->rocketPartMergeParticle.Get()) burst->Play();
  _isMergingAnimationActive = true;
  MergeAnimation();
  // The timer may fire after the manager is gone, so it holds a Ref and then does nothing.
  engine::Ref<InputManager> self(this);
  engine::After(
      world(), kMergeSeconds,
      [self, balance] {
        if (InputManager* input = self.Get()) input->FinishMerge(balance);
      },
      false, this);
}

void InputManager::MergeAnimation() {
  RocketPart* held = grab_.Get();
  Slot* target = held ? held->otherSlot.Get() : nullptr;
  RocketPart* other = target ? target->slotPart.Get() : nullptr;
  // Left empty when either module is missing, so FinishMerge has no tweens to end.
  mergingParts_.clear();
  if (!held || !other) return;
  mergingParts_ = {held, other};
  auto& tweens = engine::Tweens(world());
  held->SetColliderActivity(false);
  other->SetColliderActivity(false);
  const glm::vec3 p = other->transform().position();
  const float s = other->transform().localScale.x;
  _otherPartPosition = p;
  _otherPartScale = s;
  tweens.KillTweensOf(held->transform());
  tweens.KillTweensOf(other->transform());
  held->transform().SetPosition(p);
  tweens.Move(held->transform(), p + glm::vec3(-0.5f, 0.0f, 0.0f), 0.1f);
  tweens.Move(other->transform(), p + glm::vec3(0.5f, 0.0f, 0.0f), 0.1f);
  // By 0.1 s the two stand 0.5 to either side of the target. From a scale of 1 they then grow to
  // 1.2 by 0.2 s, and shrink to 0.5 while they meet again at the target by 0.3 s.
  for (RocketPart* part : {held, other}) {
    tweens.Scale(part->transform(), s + 0.2f, 0.1f).SetDelay(0.1f);
    tweens.Scale(part->transform(), 0.5f, 0.1f).SetDelay(0.2f);
    tweens.Move(part->transform(), p, 0.1f).SetDelay(0.2f);
  }
}

void InputManager::FinishMerge(bool balanceChanged) {
  RocketPart* held = grab_.Get();
  Slot* own = held ? held->mySlot.Get() : nullptr;
  Slot* target = held ? held->otherSlot.Get() : nullptr;
  // The meet-and-pop tweens end now, whatever frame they reached: the result must not keep their
  // half scale or their offset.
  auto& tweens = engine::Tweens(world());
  for (auto& part : mergingParts_)
    if (RocketPart* p = part.Get()) {
      tweens.KillTweensOf(p->transform(), true);
      p->SetColliderActivity(true);
    }
  mergingParts_.clear();
  if (held) held->SetColliderActivity(true);
  if (target)
    if (RocketPart* other = target->slotPart.Get()) other->SetColliderActivity(true);
  if (held && own && target) {
    // Two level 3 modules make a 4, and the minimum keeps the result within maxMergeLevel. The
    // target is filled before ResetDeskSlot, which would clear the own cell's kind.
    const int level = std::min(target->PartLevel() + 1, maxMergeLevel);
    target->Initialize(own->slotState, level);
    DoScaleSpawn(target->transform());
    ResetDeskSlot();
    PlayDeskClip(&AudioClipCatalogue::merge, 0.5f);
    RaiseModuleChanged(balanceChanged);
  }
  // Lowered even when the module or a cell has gone meanwhile, so moves and drops are not blocked
  // for good.
  _isMergingAnimationActive = false;
}

void InputManager::DoScaleSpawn(engine::Transform& t) {
  auto* cell = t.gameObject()->GetComponent<DeskSlot>();
  // Uses the scale recorded in Awake, not the current one, which may be half grown if another
  // merge into this cell has just ended.
  const glm::vec3 end = cell ? cell->initialLocalScale : glm::vec3(1.0f);
  auto& tweens = engine::Tweens(world());
  tweens.KillTweensOf(t);
  t.localScale = glm::vec3(0.0f);
  tweens.Scale(t, end, 0.25f);
}

void InputManager::KeepOldModuleOffer(bool isAutoMerge) {
  RocketPart* held = grab_.Get();
  if (!held) return;
  const int level = held->Level();
  // The key follows the level being made: merging two level 2 modules looks up isFirstMerge + 3,
  // the first key that Start does not mark as done.
  const Core::SaveKey key = SaveManager::isFirstMerge + (level + 1);
  if (SaveManager::GetBool(key, false)) return;
  engine::Log().debug("isAutoMerge : {}", isAutoMerge);
  // Leaves before the key is set, so an automatic merge or another kind of module does not use up
  // the offer for this level.
  if (isAutoMerge || held->rocketPartType != RocketPartType::Booster) return;
  Slot* own = held->mySlot.Get();
  // The index counts in the rocket's booster slots or in the desk's cells, and onRocket tells the
  // listener which. It stays -1 when no rocket slot matches or there is no desk.
  int index = -1;
  const bool onRocket = OnRocket(own);
  if (onRocket) {
    auto* m = Scene();
    const RocketManager* rockets = m ? m->rocketManager.Get() : nullptr;
    if (const RocketController* rc = rockets ? rockets->userRc.Get() : nullptr)
      for (size_t i = 0; i < rc->boosterSlots.size(); ++i)
        if (rc->boosterSlots[i].Get() == own) index = static_cast<int>(i);
  } else if (DeskController* desk = SceneDesk()) {
    index = desk->GetSlotIndex(dynamic_cast<DeskSlot*>(own));
  }
  EventManager::OnModuleFirstMerge.Raise(level, index, held->rocketPartType, onRocket);
  SaveManager::SetBool(key, true);
}

}  // namespace Quillmark
