#pragma once
// A rewarded button that pays a share of a rocket's price: on release a skip-it token or a
// rewarded video pays the reward, which calls onPurchaseRW and shrinks the button away. Its two
// looks (video or token) follow the player's tokens whenever a rocket item is tapped. A scene
// component on the button's object, subscribed while enabled; no screen of the game places one yet.
#include <functional>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Quillmark::Economy {

class PercentRWButton : public engine::Component {
 public:
  static constexpr float kShrinkSeconds = 0.1f;

  engine::Ref<engine::GameObject> rewardedDefaultPanel, rewardedSkipItPanel;
  std::function<void()> onPurchaseRW;

  // Pressing does nothing; the offer is taken on release.
  void OnPointerDown() {}
  void OnPointerUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reward();
  void OnRocketItemClickedHandler(int index);

  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
