/*
 * Turns a currency event into a routine that spawns a burst of coins, moves them in two timed
 * phases and destroys them. Each routine keeps its own list with the spread points, while
 * flyingCoins_ gathers the coins of every burst so that OnDestroy can remove those still in the
 * air. Both lists hold references that are tested before use, because a coin may be gone by the
 * next frame.
 */
#include "economy/CoinFly.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;

void CoinFly::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing the handler twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnCurrencyIncreasedAnimation, {this, &CoinFly::OnCurrencyIncreasedAnimationHandler});
}

void CoinFly::OnDisable() { subscriptions_.Clear(); }

void CoinFly::OnDestroy() {
  // Coins still in the air belong to this animation; they go with it.
  for (auto& coin : flyingCoins_)
    if (coin) world().Destroy(coin.Get());
  flyingCoins_.clear();
}

int CoinFly::CoinCount(int64_t amount) {
  if (amount < 500) return 10;
  if (amount >= 1000) return 25;
  // An amount of 610 gives 24.4 and so 24 coins; this band runs from 20 coins at 500 to 40 at 999.
  return static_cast<int>(engine::RoundHalfToEven(static_cast<float>(amount) / 25.0f));
}

int CoinFly::flyingCoinCount() const {
  return static_cast<int>(std::count_if(flyingCoins_.begin(), flyingCoins_.end(), [](auto& c) { return bool(c); }));
}

void CoinFly::OnCurrencyIncreasedAnimationHandler(int64_t amount, glm::vec3 position, bool isDollar) {
  if (isDollar)
    StartRoutine(FlyCoins(moneyImage, totalMoneyRectTransform, {position.x, position.y}, amount));
  else
    StartRoutine(FlyCoins(diamondImage, totalDiamondRectTransform, {position.x, position.y}, amount));
}

glm::vec2 CoinFly::ToCanvas(glm::vec2 screen) const {
  const engine::Canvas* canvas = UICurrencyAnim.Get();
  if (!canvas) return screen;
  const engine::UiFrame f = canvas->RootFrame();
  // Undoes the canvas's placement: subtracting the origin and dividing by the scale gives local
  // units, and taking off the rectangle's minimum corner makes its bottom left (0, 0).
  return (screen - f.origin) / f.scale - f.local.min;
}

engine::Routine CoinFly::FlyCoins(engine::Template coin, engine::Ref<engine::GameObject> end, glm::vec2 from,
                                  int64_t amount) {
  if (!coin || !UICurrencyAnim) {
    engine::Log().warn("coin fly: no coin template or coin canvas wired; {} coins not shown", amount);
    co_return;
  }
  engine::World& w = world();
  const glm::vec2 p = ToCanvas(from);
  const int c = CoinCount(amount);
  // Whole degrees between neighbouring coins: 10 coins give 36, 25 give 14 with the remainder
  // dropped. CoinCount returns at least 10, so this can't divide by zero.
  const int step = 360 / c;
  const int half = step / 2;

  struct Flying {
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::RectTransform> rect;
    glm::vec2 spread;
  };
  std::vector<Flying> coins;
  coins.reserve(static_cast<size_t>(c));
  for (int k = 0; k < c; ++k) {
    engine::GameObject* go = w.Instantiate(coin, &UICurrencyAnim->gameObject()->transform());
    if (!go) continue;
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) rect = go->AddComponent<engine::RectTransform>();
    // Anchored at the parent's bottom left, the point ToCanvas measures from, so its results serve
    // as anchoredPosition unchanged.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = p;
    glm::vec3 euler = go->transform().localEulerAngles();
    // The rotation doubles as the flight direction, read back below as the right vector. With 10
    // coins the angles run from -18 to 306 in steps of 36.
    euler.z = static_cast<float>(k * step - half);
    go->transform().SetLocalEulerAngles(euler);
    const glm::vec3 right = go->transform().right();
    const float r = w.random.Range(175.0f, 250.0f);
    coins.push_back({go, rect, p + glm::vec2(right.x, right.y) * r});
    flyingCoins_.push_back(go);
  }

  auto spin = [](engine::GameObject* go, float degrees) {
    glm::vec3 e = go->transform().localEulerAngles();
    e.z += degrees;
    go->transform().SetLocalEulerAngles(e);
  };

  // Phase 1: out from the start point to each coin's spread point, spinning fast.
  float alpha = 0.0f;
  // The test comes after the body, so the frame in which alpha reaches 1 still places the coins at
  // the end of the curve.
  do {
    const float dt = w.time.deltaTime;
    alpha = std::min(1.0f, alpha + dt / 0.25f);
    const float t = engine::Mathf::Clamp01(firstMoveCurve.Evaluate(alpha));
    for (auto& f : coins) {
      if (!f.go || !f.rect) continue;
      f.rect->anchoredPosition = p + t * (f.spread - p);
      spin(f.go.Get(), dt * 1000.0f);
    }
    co_await engine::EndOfFrame{};
  } while (alpha < 1.0f);

  // Phase 2: from the spread points to the counter, swinging sideways on the way.
  alpha = 0.0f;
  do {
    const float dt = w.time.deltaTime;
    alpha = std::min(1.0f, alpha + dt / 0.5f);
    const float b = engine::Mathf::Clamp01(lastMoveCurve.Evaluate(alpha));
    // Not clamped, unlike the progress above, so the swing may go negative or beyond 1.
    const float x = xMoveCurve.Evaluate(alpha);
    // Worked out anew each frame, so the coins follow a counter that moves; without one they
    // gather back at the start point.
    glm::vec2 target = p;
    if (end)
      if (auto centre = engine::UiSystem::ScreenCenterOf(*end)) target = ToCanvas(*centre);
    for (auto& f : coins) {
      if (!f.go || !f.rect) continue;
      const glm::vec2 q = f.spread;
      // The swing scales with the coin's horizontal distance from the start, so coins to its left
      // and right swing opposite ways. It adds to x only, and a curve value other than 0 at the
      // end would leave coins beside the target.
      f.rect->anchoredPosition = {q.x + (target.x - q.x) * b + x * (q.x - p.x), q.y + (target.y - q.y) * b};
      spin(f.go.Get(), dt * 500.0f);
    }
    co_await engine::EndOfFrame{};
  } while (alpha < 1.0f);

  for (auto& f : coins)
    if (f.go) w.Destroy(f.go.Get());
  // Drops this burst's coins, now queued for destruction, along with empty references, and keeps
  // those of other bursts still flying.
  std::erase_if(flyingCoins_, [](auto& r) { return !r || r->destroyQueued(); });
}

}  // namespace Quillmark::Economy
