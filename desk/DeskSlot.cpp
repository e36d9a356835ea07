/*
 * Puts a cell into a state and makes its label, modules and boxes match it. Initialize shows a
 * module or clears the cell itself and passes box states on to the spawn methods, which save the
 * desk; the ShowLoaded pair sets the same box states without a save. Grab and release events,
 * heard while the component is enabled, lend the level label to the dragged module and bring it
 * home to the pose Awake recorded.
 */
#include "desk/DeskSlot.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/DeskController.h"
#include "desk/RocketPart.h"
#include "engine/Mathf.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"

namespace Quillmark {

using Core::EventManager;

// Without a desk the index stays -1. The label's pose is recorded here because OnReleasedHandler
// writes it back after a drag.
void DeskSlot::Awake() {
  if (!_deskController)
    if (auto* m = InstanceManager::Managers::instance()) _deskController = m->deskController;
  if (DeskController* desk = _deskController.Get()) slotIndex_ = desk->GetSlotIndex(this);
  for (auto& part : Parts)
    if (RocketPart* p = part.Get()) p->mySlot = this;
  if (engine::Canvas* c = levelCanvas.Get()) {
    canvasInitialPos = c->transform().localPosition;
    canvasInitialRotation_ = c->transform().localRotation;
    canvasInitialScale_ = c->transform().localScale;
  }
  initialLocalScale = transform().localScale;
}

void DeskSlot::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketPartGrabbed, {this, &DeskSlot::OnRocketPartGrabbedHandler});
  subscriptions_.Add(EventManager::OnReleased, {this, &DeskSlot::OnReleasedHandler});
}

void DeskSlot::OnDisable() { subscriptions_.Clear(); }

engine::Transform* DeskSlot::Initialize(RocketPartType type, int level) {
  slotState = type;
  engine::Canvas* canvas = levelCanvas.Get();
  if (type == RocketPartType::VipLootBox) {
    if (canvas) canvas->SetEnabled(false);
    slotPart = nullptr;
    VipLootBoxSpawn();
    return vipLootBox ? &vipLootBox->transform() : nullptr;
  }
  if (type == RocketPartType::LootBox) {
    if (canvas) canvas->SetEnabled(false);
    slotPart = nullptr;
    LootBoxSpawn(false);
    return lootBox ? &lootBox->transform() : nullptr;
  }
  // An empty cell shows no label; a cell with a module kind shows it (hidden again at level 0 by
  // the module's own label handling).
  if (canvas) canvas->SetEnabled(type != RocketPartType::Empty);
  slotPart = GetRocketPart(type);
  if (RocketPart* part = slotPart.Get()) {
    // Level 0 keeps the module as the cell's part and still initialises it, but leaves its object
    // switched off.
    part->gameObject()->SetActive(level != 0);
    part->Initialize(level);
    return &part->transform();
  }
  // Reached when the cell has no module for the type, as with Empty: modules and boxes shown
  // before are switched off here.
  for (auto& p : Parts)
    if (RocketPart* part = p.Get()) part->gameObject()->SetActive(false);
  if (vipLootBox) vipLootBox->SetActive(false);
  if (lootBox) lootBox->SetActive(false);
  return nullptr;
}

void DeskSlot::LootBoxSpawn(bool isAnimated) {
  slotState = RocketPartType::LootBox;
  engine::GameObject* box = lootBox.Get();
  if (box) {
    auto& tweens = engine::Tweens(world());
    tweens.KillTweensOf(box);
    box->SetActive(true);
    engine::Transform& t = box->transform();
    t.localScale = glm::vec3(0.0f);
    if (!isAnimated) {
      tweens.Scale(t, 1.0f, 0.35f);
    } else {
      const DeskController* desk = _deskController.Get();
      // The spawn point is a world position; reading it back as a local one lets the flight end at
      // local zero, the origin of the box's parent, wherever the cell stands.
      if (desk) t.SetPosition(desk->lootBoxSpawnPos);
      const glm::vec3 from = t.localPosition;
      engine::AnimationCurve curve = desk ? desk->spawnYCurve : engine::AnimationCurve();
      engine::Ref<engine::GameObject> target(box);
      // k runs from 0 to 1 and the curve's height is added to the straight path: from (4, 0, 2), k
      // = 0.5 gives (2, curve(0.5), 1). The box ends at exactly zero only if the curve is 0 at k =
      // 1.
      tweens
          .To<float>([] { return 0.0f; },
                     [target, from, curve](float k) {
                       if (engine::GameObject* b = target.Get())
                         b->transform().localPosition =
                             engine::Mathf::Lerp(from, glm::vec3(0.0f), k) + glm::vec3(0.0f, curve.Evaluate(k), 0.0f);
                     },
                     1.0f, 0.4f)
          .SetDelay(0.25f)
          .SetTarget(box);
      tweens.Scale(t, 1.0f, 0.4f).SetDelay(0.25f);
    }
  }
  SaveDesk();
}

void DeskSlot::VipLootBoxSpawn() {
  slotState = RocketPartType::VipLootBox;
  if (engine::GameObject* box = vipLootBox.Get()) box->SetActive(true);
  SaveDesk();
}

void DeskSlot::ShowLoadedLootBox() {
  slotState = RocketPartType::LootBox;
  slotPart = nullptr;
  if (engine::Canvas* canvas = levelCanvas.Get()) canvas->SetEnabled(false);
  if (engine::GameObject* box = lootBox.Get()) {
    auto& tweens = engine::Tweens(world());
    tweens.KillTweensOf(box);
    box->SetActive(true);
    box->transform().localScale = glm::vec3(0.0f);
    tweens.Scale(box->transform(), 1.0f, 0.35f);
  }
}

void DeskSlot::ShowLoadedVipLootBox() {
  slotState = RocketPartType::VipLootBox;
  slotPart = nullptr;
  if (engine::Canvas* canvas = levelCanvas.Get()) canvas->SetEnabled(false);
  if (engine::GameObject* box = vipLootBox.Get()) box->SetActive(true);
}

// Each enabled cell hears each grab, so the test against slotPart picks the one cell whose label
// has to travel.
void DeskSlot::OnRocketPartGrabbedHandler(RocketPart* part) {
  currentRocketPart = part;
  engine::Canvas* canvas = levelCanvas.Get();
  if (canvas && part && part == slotPart.Get()) canvas->transform().SetParent(&part->transform(), true);
}

void DeskSlot::OnReleasedHandler() {
  engine::Canvas* canvas = levelCanvas.Get();
  if (!canvas) return;
  engine::Transform& t = canvas->transform();
  // The parent goes back first, because the recorded pose is local to the cell and would mean
  // another place under the dragged module.
  t.SetParent(&transform(), false);
  // The whole local pose, not just the position: a label that went along with a scaled module
  // would otherwise drift a little with every drag.
  t.localPosition = canvasInitialPos;
  t.localRotation = canvasInitialRotation_;
  t.localScale = canvasInitialScale_;
}

void DeskSlot::SaveDesk() {
  if (DeskController* desk = _deskController.Get()) desk->SaveToPrefs();
}

}  // namespace Quillmark
