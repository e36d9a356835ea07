/*
 * Carries a rocket cell's module level between the preferences and the module object, and shows or
 * hides the level canvas as events arrive. LoadFromPrefs reads the level and hands it to
 * Initialize; a module change sends the current level back to the store. The subscriptions last
 * from OnEnable to OnDisable, so a disabled cell neither saves nor switches its canvas.
 */
#include "desk/RocketSlot.h"

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/SaveManager.h"
#include "core/ui/PopupBase.h"
#include "desk/RocketPart.h"
#include "engine/ui/Canvas.h"
#include "flight/RocketManager.h"

namespace Quillmark {

using Core::EventManager;
using Core::SaveKey;
using Core::SaveManager;

void RocketSlot::Awake() {
  // An empty slotPart is skipped, so it must be set before this runs for the module to know its
  // cell.
  if (RocketPart* p = slotPart.Get()) p->mySlot = this;
}

void RocketSlot::OnEnable() {
  subscriptions_.Add(EventManager::OnLiftOff, {this, &RocketSlot::OnLiftOffHandler});
  subscriptions_.Add(EventManager::OnRocketModuleChanged, {this, &RocketSlot::OnRocketModuleChangedHandler});
  subscriptions_.Add(EventManager::OnShowRocketPartLevel, {this, &RocketSlot::OnShowRocketPartLevelHandler});
  subscriptions_.Add(EventManager::OnUpgradePanelVisualChanged,
                     {this, &RocketSlot::OnUpgradePanelVisualChangedHandler});
}

void RocketSlot::OnDisable() { subscriptions_.Clear(); }

// The type only switches the canvas's first child; the level decides whether the module object is
// active. slotState is left as it was.
engine::Transform* RocketSlot::Initialize(RocketPartType type, int level) {
  if (engine::Canvas* c = levelCanvas.Get())
    if (c->transform().childCount() > 0)
      c->transform().GetChild(0)->gameObject()->SetActive(type != RocketPartType::Empty);
  RocketPart* part = slotPart.Get();
  if (!part) return nullptr;
  part->gameObject()->SetActive(level != 0);
  part->Initialize(level);
  return &part->transform();
}

void RocketSlot::LoadFromPrefs() {
  const int level = SaveManager::GetInt(SaveKey::Parse(std::string(NameOf(slotPosition))), 0);
  if (slotPosition == SlotPosition::HeatShield)
    Initialize(RocketPartType::HeatShield, level == 0 ? 1 : level);
  else if (slotPosition == SlotPosition::FuelTank)
    Initialize(RocketPartType::FuelTank, level == 0 ? 1 : level);
  else if (level != 0)
    Initialize(RocketPartType::Booster, level);
  // Reached even when a booster position had nothing saved and Initialize was skipped.
  isSlotLoadedFromPrefs = true;
  EventManager::OnRocketPartLoad.Raise();
}

void RocketSlot::ShowCanvas(bool on) {
  if (engine::Canvas* c = levelCanvas.Get()) c->gameObject()->SetActive(on);
}

void RocketSlot::OnLiftOffHandler(RocketController*) { ShowCanvas(false); }

void RocketSlot::OnShowRocketPartLevelHandler() { ShowCanvas(true); }

// A null popup hides the canvas, just as an open one does.
void RocketSlot::OnUpgradePanelVisualChangedHandler(PopupBase* popup) { ShowCanvas(popup && !popup->IsOpen()); }

void RocketSlot::OnRocketModuleChangedHandler() {
  auto* managers = InstanceManager::Managers::instance();
  RocketManager* rockets = managers ? managers->rocketManager.Get() : nullptr;
  // Only the player's rocket writes: the rival and the idle rockets show the same saved levels.
  if (!rockets || !rocketController || rockets->userRc.Get() != rocketController.Get()) return;
  // Without a module object PartLevel is 0, which LoadFromPrefs treats like nothing saved.
  SaveManager::SetInt(SaveKey::Parse(std::string(NameOf(slotPosition))), PartLevel());
}

}  // namespace Quillmark
