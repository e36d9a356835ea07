/*
 * Turns the pointer position into desk objects by casting a ray from the game camera.
 * GrabRocketPart picks the module under the pointer; while one is held, the two Detect methods
 * cast against desk or rocket cells and record the drop target in its otherSlot. The held module
 * comes from the input manager, so without one they still return a hit point but set no target.
 */
#include "desk/RocketPartDetector.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/DeskSlot.h"
#include "desk/InputManager.h"
#include "desk/RocketPart.h"
#include "desk/RocketSlot.h"
#include "desk/SellButton.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Looks.h"
#include "flight/CameraController.h"

namespace Quillmark {

void RocketPartDetector::Awake() {
  if (inputManager) return;  // wired by the builder
  // The shared managers are asked first, then this same object.
  if (auto* m = InstanceManager::Managers::instance(); m && m->inputManager) inputManager = m->inputManager;
  if (!inputManager) inputManager = GetComponent<InputManager>();
}

void RocketPartDetector::Start() {
  if (auto* m = InstanceManager::Managers::instance(); m && m->sellButton) _sellButton = m->sellButton;
  if (!_sellButton) _sellButton = world().FindObjectOfType<SellButton>();
}

// Null while the managers or the camera rig are missing; callers then report that nothing was hit.
engine::Camera* RocketPartDetector::GameCamera() const {
  auto* m = InstanceManager::Managers::instance();
  CameraController* rig = m ? m->cameraController.Get() : nullptr;
  return rig ? rig->cam.Get() : nullptr;
}

RocketPart* RocketPartDetector::GrabRocketPart() {
  engine::Camera* cam = GameCamera();
  if (!cam) return nullptr;
  const engine::Camera::Ray ray = cam->ScreenPointToRay(world().input.mousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(world(), ray.origin, ray.direction, engine::Physics::kInfinity, rocketPartLayer, hit))
    return nullptr;
  engine::GameObject* go = hit.gameObject();
  RocketPart* part = go ? go->GetComponent<RocketPart>() : nullptr;
  if (!part) {
    // A loot box is a state of the desk cell, not a RocketPart, so it is recognised through the
    // cell. Nothing is picked up, hence the null.
    DeskSlot* cell = go ? go->GetComponentInParent<DeskSlot>() : nullptr;
    if (cell && (cell->slotState == RocketPartType::LootBox || cell->slotState == RocketPartType::VipLootBox))
      OpenBox(*cell);
    return nullptr;
  }
  if (!part->mySlot) return nullptr;
  // The rocket's own heat shield and fuel tank stay on: a rocket always has both.
  if (part->CheckIsRocketSlot() && part->rocketPartType != RocketPartType::Booster) return nullptr;
  Core::EventManager::OnRocketPartGrabbed.Raise(part);
  return part;
}

std::optional<glm::vec3> RocketPartDetector::DetectOtherDeskSlot() { return DetectSlot(deskSlotLayer, false); }

std::optional<glm::vec3> RocketPartDetector::DetectRocketSlot() { return DetectSlot(rocketSlotLayer, true); }

std::optional<glm::vec3> RocketPartDetector::DetectSlot(uint32_t mask, bool rocketCells) {
  engine::Camera* cam = GameCamera();
  if (!cam) return std::nullopt;
  RocketPart* held = inputManager ? inputManager->Grab() : nullptr;
  const glm::vec2 offset = held ? glm::vec2(rayDetectOffset) : glm::vec2(0.0f);
  const engine::Camera::Ray ray = cam->ScreenPointToRay(world().input.mousePosition() + offset);
  engine::RaycastHit hit;
  // A miss returns before otherSlot is written, so the held module keeps its last target.
  if (!engine::Physics::Raycast(world(), ray.origin, ray.direction, engine::Physics::kInfinity, mask, hit))
    return std::nullopt;
  if (held) {
    engine::GameObject* go = hit.gameObject();
    Slot* cell = nullptr;
    // The cast gives both branches of the conditional one type, their common base.
    if (go) cell = rocketCells ? static_cast<Slot*>(go->GetComponent<RocketSlot>()) : go->GetComponent<DeskSlot>();
    // A cell under the ray wins over the sell button, and the module's own cell does not count as
    // a target. The button goes into the same field, as one more Slot.
    if (cell && cell != held->mySlot.Get())
      held->otherSlot = cell;
    else if (SellButton::isMouseOnSellButton && _sellButton)
      held->otherSlot = _sellButton;
    else
      held->otherSlot = nullptr;
  }
  return hit.point;
}

void RocketPartDetector::OpenBox(DeskSlot& cell) {
  engine::Log().debug("desk: box tapped in cell {}", cell.SlotIndex());
}

}  // namespace Quillmark
