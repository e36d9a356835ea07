#pragma once
// The sell target beside the desk: a cell in the state "sell", so the drop rules treat it like any
// other target. This is its cell side only: the drop calls Sell with the module's level. The
// price, the coin label, the hover look and the visibility rules come with the button itself.
// A component on the sell button's object.
#include "core/SubscriptionSet.h"
#include "desk/Slot.h"
#include "engine/Ref.h"

namespace Quillmark {

class RocketPart;

class SellButton : public Slot {
 public:
  SellButton() { slotState = RocketPartType::Sell; }

  // The pointer is over the button (set by its pointer enter and exit); read by the pick ray.
  static inline bool isMouseOnSellButton = false;

  // Sells a module of that level: the sell clip, then the desk and the rocket hear of the change.
  void Sell(int level);
  int lastSoldLevel = 0;  // the level of the last module sold, 0 before any

  // The button's look, shown only while a module is held, so at rest it covers none of the
  // desk's level labels. None: always shown.
  engine::Ref<engine::GameObject> shownWhileHeld;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRocketPartGrabbedHandler(RocketPart* part);
  void OnReleasedHandler();
  void Show(bool shown);
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
