#pragma once
// A cell of a rocket: one fixed module object in one fixed position. Its state is the kind that
// belongs there, authored by the rocket builder, and never changes (only the first-merge offer
// turns a position into a booster one), so dropping on a rocket cell only changes its module's
// level. The level of the player's rocket's cells is saved under the position's name; every
// rocket (the player's, the rival, the idle ones) loads them, only the player's writes them.
// A component on the cell object, made by the rocket builder; it lives with its rocket.
#include <vector>

#include "core/SubscriptionSet.h"
#include "desk/Slot.h"
#include "desk/SlotPosition.h"

namespace engine {
class Canvas;
}

namespace Quillmark {

class RocketController;
class PopupBase;

class RocketSlot : public Slot {
 public:
  using SlotPosition = Quillmark::SlotPosition;

  engine::Ref<engine::Canvas> levelCanvas;
  SlotPosition slotPosition = SlotPosition::Center;
  bool isSlotLoadedFromPrefs = false;
  engine::Ref<RocketController> rocketController;  // set by the rocket before it loads the cell

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Transform* Initialize(RocketPartType type, int level) override;
  // The saved level of this position: the heat shield and the fuel tank are never below level 1;
  // a booster position with nothing saved keeps what the builder made.
  void LoadFromPrefs();

  void OnLiftOffHandler(RocketController* rocket);
  void OnShowRocketPartLevelHandler();
  void OnUpgradePanelVisualChangedHandler(PopupBase* popup);
  void OnRocketModuleChangedHandler();

 private:
  void ShowCanvas(bool on);
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
