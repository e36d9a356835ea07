/*
 * Runs the landing sequence as a routine spread over several frames. The landing handler reads the
 * merge cap and starts AutoMerge, which picks two boosters at that cap, moves them together with
 * one tween per axis, has the input manager merge them and looks for the next pair. When no pair
 * is left it raises the cap and announces the planet, even if nothing merged. Parts and managers
 * can go away during a wait, so parts are held through Ref and the input manager is looked up
 * again afterwards.
 */
#include "flight/LandingAutoMerge.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/InputManager.h"
#include "desk/RocketPart.h"
#include "desk/RocketPartType.h"
#include "desk/Slot.h"
#include "engine/World.h"
#include "engine/tween/TweenSystem.h"
#include "flight/RocketController.h"

namespace Quillmark {

using Core::EventManager;

namespace {

InputManager* SceneInput() {
  auto* managers = InstanceManager::Managers::instance();
  return managers ? managers->inputManager.Get() : nullptr;
}

// One world axis of a part's position, tweened on its own so x, y and z can take their own times.
engine::TweenHandle MoveAxis(RocketPart& part, int axis, float end, float seconds) {
  engine::Transform* t = &part.transform();
  return engine::Tweens(part.world())
      .To<float>([t, axis] { return t->position()[axis]; },
                 [t, axis](float v) {
                   // Starts from the live position and replaces one component, so tweens running
                   // on the other axes of the same part are not overwritten.
                   glm::vec3 p = t->position();
                   p[axis] = v;
                   t->SetPosition(p);
                 },
                 end, seconds)
      .SetTarget(part.gameObject());
}

}  // namespace

std::string LandingAutoMerge::MergeMessage(int mergelvl) {
  return "NEW MERGE LEVEL ACHIEVED \n AUTO MERGING \n " + std::to_string(mergelvl) + " TO " +
         std::to_string(mergelvl + 1);
}

void LandingAutoMerge::Awake() { rocket = GetComponent<RocketController>(); }

void LandingAutoMerge::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &LandingAutoMerge::OnRocketLandedPlanetHandler});
}

void LandingAutoMerge::OnDisable() { subscriptions_.Clear(); }

void LandingAutoMerge::OnRocketLandedPlanetHandler(RocketController* landed, int index) {
  EventManager::OnEngine.Raise(false, landed);
  EventManager::OnShowRocketPartLevel.Raise();
  // The camera's return to its default field of view joins with the flight's camera rig.
  InputManager* input = SceneInput();
  const int mergelvl = input ? input->MergeLevel() : 0;
  // A landing during an earlier sequence replaces it; otherwise two routines would take cells from
  // the same list.
  StopRoutine(autoMergeRoutine);
  autoMergeRoutine = StartRoutine(AutoMerge(mergelvl, index));
}

// Needs a live rocket and i below boosterSlots.size(). The level must equal mergelvl exactly: a
// booster at another level is passed over like an empty cell.
RocketPart* LandingAutoMerge::BoosterAt(size_t i, int mergelvl) const {
  Slot* slot = rocket->boosterSlots[i].Get();
  if (!slot || slot->slotState != RocketPartType::Booster) return nullptr;
  RocketPart* part = slot->slotPart.Get();
  return part && part->Level() == mergelvl ? part : nullptr;
}

// Shrinks the rocket's own list, not a copy, so indices found before the call no longer hold. A
// null part is ignored, which lets AutoMerge pass both search results unchecked.
void LandingAutoMerge::RemoveSlotOf(RocketPart* part) {
  if (!part || !rocket) return;
  Slot* slot = part->mySlot.Get();
  auto& slots = rocket->boosterSlots;
  auto at = std::find_if(slots.begin(), slots.end(), [slot](const engine::Ref<Slot>& s) { return s.Get() == slot; });
  if (at != slots.end()) slots.erase(at);
}

engine::Routine LandingAutoMerge::AutoMerge(int mergelvl, int index) {
  // At the highest level there is nothing to merge into: the pairs stay and the cap stays at 400.
  bool isMergeAvailable = mergelvl < InputManager::maxMergeLevel;
  bool isMergeStarted = false;
  // With four cells A, B, C and D all at the cap, the first pass pairs D with A, the second C with
  // B, and the third finds nothing and ends the loop. With three, C meets A, then B is taken out
  // alone as second, and the pass after that ends it.
  while (isMergeAvailable && rocket) {
    auto& slots = rocket->boosterSlots;
    RocketPart* first = nullptr;
    // From the last cell down to the second: the first cell is the partner's side of the walk.
    for (size_t i = slots.size(); i-- > 1;)
      if ((first = BoosterAt(i, mergelvl))) break;
    RocketPart* second = nullptr;
    for (size_t i = 0; i < slots.size(); ++i)
      if (RocketPart* p = BoosterAt(i, mergelvl); p && p != first) {
        second = p;
        break;
      }
    // Every pass takes its parts' cells out of the list, so the passes always end.
    RemoveSlotOf(first);
    RemoveSlotOf(second);

    if (first && second) {
      isMergeStarted = true;
      EventManager::OnMessageSent.Raise(MergeMessage(mergelvl), kMessageAt, kMessageSeconds);
      InputManager* input = SceneInput();
      if (input) input->SetGrab(first);
      first->otherSlot = second->mySlot;
      // Saved before the tweens start, because second moves as well. For x = 3 the parts go to 3.2
      // and 2.8, then both close in on 3.
      const glm::vec3 mergePosition = second->transform().position();
      MoveAxis(*first, 0, mergePosition.x + kSideGap, kMeetSeconds);
      MoveAxis(*second, 0, mergePosition.x - kSideGap, kMeetSeconds);
      MoveAxis(*first, 1, mergePosition.y, kMeetSeconds);
      engine::Ref<RocketPart> firstRef(first);
      // The dip and the return take 0.5 + 0.3 = 0.8 seconds, the same as kMeetSeconds, so the
      // depth is restored about when the sideways move ends. Changing one of the three times
      // breaks that match.
      MoveAxis(*first, 2, mergePosition.z - kDipDepth, kDipSeconds).OnComplete([firstRef, mergePosition] {
        if (RocketPart* p = firstRef.Get()) MoveAxis(*p, 2, mergePosition.z, kReturnSeconds);
      });
      engine::Ref<RocketPart> secondRef(second);
      co_await engine::WaitForSeconds{kMeetSeconds};
      if (firstRef) MoveAxis(*firstRef, 0, mergePosition.x, kCloseSeconds);
      if (secondRef) MoveAxis(*secondRef, 0, mergePosition.x, kCloseSeconds);
      co_await engine::WaitForSeconds{kCloseSeconds};
      // The call names no parts: the pair was set up before the waits through SetGrab and
      // otherSlot. It is skipped if either part is gone by now.
      if ((input = SceneInput()) && firstRef && secondRef) input->Merge(true);
    } else if (!second) {
      isMergeAvailable = false;
    }
  }
  // One pair takes 0.8 + 0.15 seconds, so with this rest about 3.35 seconds pass before the
  // announcement. Without a merge there is no wait at all.
  if (isMergeStarted) co_await engine::WaitForSeconds{kRestSeconds};
  if (InputManager* input = SceneInput())
    input->SetMergeLevel(std::min(input->MergeLevel() + 1, InputManager::maxMergeLevel));
  // Raised after the cap has changed, so a listener that reads MergeLevel finds the new value.
  EventManager::OnNewPlanetDiscovered.Raise(index);
}

}  // namespace Quillmark
