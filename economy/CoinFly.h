#pragma once
// The coins that fly to a counter when money arrives with a flourish (a box sold, a cash box
// claimed): on OnCurrencyIncreasedAnimation a burst of dollar coins or diamonds leaves the given
// point, spreads out, then gathers on the counter and vanishes. It only shows the money; the
// totals are the wallet's. A component of the level scene, next to the wallet on the managers
// object; coins still in the air go with it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace engine {
class Canvas;
}

namespace Quillmark::Economy {

class CoinFly : public engine::Component {
 public:
  // --- set by the scene builder before the object wakes
  engine::AnimationCurve firstMoveCurve;                      // phase 1 progress (assets/coin-fly.json)
  engine::AnimationCurve lastMoveCurve;                       // phase 2 progress
  engine::AnimationCurve xMoveCurve;                          // phase 2 sideways swing
  engine::Template moneyImage;                                // one flying dollar coin (a UI image)
  engine::Template diamondImage;                              // one flying diamond
  engine::Ref<engine::GameObject> totalMoneyRectTransform;    // where dollars land (the counter)
  engine::Ref<engine::GameObject> totalDiamondRectTransform;  // where diamonds land
  engine::Ref<engine::Canvas> UICurrencyAnim;                 // parent canvas of the flying coins

  // How many coins fly for an amount: 10 below 500, 25 from 1000, else amount / 25 rounded
  // half to even.
  static int CoinCount(int64_t amount);
  // Coins in flight right now.
  int flyingCoinCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCurrencyIncreasedAnimationHandler(int64_t amount, glm::vec3 position, bool isDollar);
  engine::Routine FlyCoins(engine::Template coin, engine::Ref<engine::GameObject> end, glm::vec2 from, int64_t amount);
  // Screen pixels (input coordinates) to the coin canvas's units, from its bottom left.
  glm::vec2 ToCanvas(glm::vec2 screen) const;

  std::vector<engine::Ref<engine::GameObject>> flyingCoins_;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
