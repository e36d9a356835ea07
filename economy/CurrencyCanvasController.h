#pragma once
// Shows and hides the dollar and diamond counters by the phase of the level: both at the start,
// neither in flight, and both again on success, so a claim's coins fly to a counter that is
// there. The diamond counter shows from the first planet on: the upgrade panel asks for
// diamonds from the first claimed level, so hiding them would hide what the player spends. The counters sit on a canvas of their own above
// the result screens. Hidden means scaled to zero: the counters' text setters keep listening,
// so a counter shows the current total the moment it is back. A scene component of the level
// scene, subscribed from creation to destruction.
#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark {
class RocketController;
}

namespace Quillmark::Economy {

class CurrencyCanvasController : public engine::Component {
 public:
  // The first planet index on which the diamond counter shows from the level's start.
  static constexpr int kDiamondFromPlanet = 0;

  engine::Ref<engine::GameObject> dollarCurrency, diamondCurrency;
  bool isDiamondVisible = false;

  bool dollarShown() const;
  bool diamondShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStartedHandler();
  void OnLiftOffHandler(RocketController* rocket);
  void OnGameSucceededHandler();
  void Show(const engine::Ref<engine::GameObject>& counter, bool on);

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
