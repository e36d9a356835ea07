// The coin fly animation: how many coins fly for an amount, that they burst out and land on the
// counter, that they go when they land, and the counters' punches.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/FlowFixture.h"
#include "economy/CoinFly.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace Quillmark;
using Core::EventManager;
using Economy::CoinFly;
using Economy::CurrencyManager;

namespace {

TEST(CoinFly, CoinCountForAnAmount) {
  struct Case {
    int64_t amount;
    int coins;
  };
  const std::vector<Case> cases = {{0, 10},   {499, 10}, {500, 20}, {512, 20},  {537, 21},
                                   {562, 22}, {987, 39}, {999, 40}, {1000, 25}, {1000000, 25}};
  for (const auto& c : cases) EXPECT_EQ(CoinFly::CoinCount(c.amount), c.coins) << c.amount;
}

class CoinFlyTest : public FlowFixture {
 protected:
  CoinFlyTest() {
    world.screenSize = {540, 960};
    auto* canvasObject = world.CreateObject("CoinFlyCanvas");
    coinCanvas = canvasObject->AddComponent<engine::Canvas>();
    auto* hud = world.CreateObject("Hud");
    hud->AddComponent<engine::Canvas>();
    counter = world.CreateObject("DollarIcon", &hud->transform());
    auto* rt = counter->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
    rt->sizeDelta = {100, 100};
    rt->anchoredPosition = {100, -100};  // 100 units in from the top left
    counter->AddComponent<engine::Image>();
    wallet = MakeWallet([this](CurrencyManager& w) { w.dollarCurrencyIcon = counter; });
    // Wired while its object is inactive, as the level builder does.
    auto* flyObject = world.CreateObject("CoinFly");
    flyObject->SetActive(false);
    fly = flyObject->AddComponent<CoinFly>();
    fly->firstMoveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    fly->lastMoveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    fly->xMoveCurve = engine::AnimationCurve::Constant(0, 1, 0);
    fly->moneyImage = [](engine::World& w2, engine::Transform* parent) {
      auto* go = w2.CreateObject("Coin", parent);
      go->AddComponent<engine::RectTransform>()->sizeDelta = {40, 40};
      go->AddComponent<engine::Image>();
      return go;
    };
    fly->totalMoneyRectTransform = counter;
    fly->UICurrencyAnim = coinCanvas;
    flyObject->SetActive(true);
    engine::UiSystem::Install(world).UpdateLayout();
  }

  std::vector<engine::RectTransform*> Coins() {
    std::vector<engine::RectTransform*> out;
    for (auto& go : world.objects())
      if (go->name() == "Coin" && !go->destroyQueued()) out.push_back(go->GetComponent<engine::RectTransform>());
    return out;
  }

  engine::Canvas* coinCanvas = nullptr;
  engine::GameObject* counter = nullptr;
  CurrencyManager* wallet = nullptr;
  CoinFly* fly = nullptr;
};

TEST_F(CoinFlyTest, CoinsBurstOutEvenlyAroundTheStartPoint) {
  fly->lastMoveCurve = engine::AnimationCurve::Constant(0, 1, 0);  // phase 2 stays on the spread points
  // From the middle of the screen, in window pixels.
  EventManager::OnCurrencyIncreasedAnimation.Raise(int64_t{987}, glm::vec3(270, 480, 0), true);
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 39u);
  EXPECT_EQ(fly->flyingCoinCount(), 39);
  const glm::vec2 start = glm::vec2(270, 480) / coinCanvas->scaleFactor();
  for (auto* c : coins) EXPECT_NEAR(glm::distance(c->anchoredPosition, start), 0.0f, 1e-3f);

  Frames(12);
  coins = Coins();
  ASSERT_EQ(coins.size(), 39u);
  // 360 / 39 = 9 degrees apart, the first at -4: each coin went out along its own angle.
  for (size_t k = 0; k < coins.size(); ++k) {
    const glm::vec2 d = coins[k]->anchoredPosition - start;
    EXPECT_GE(glm::length(d), 175.0f - 1e-2f);
    EXPECT_LE(glm::length(d), 250.0f + 1e-2f);
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    EXPECT_NEAR(std::remainder(angle - static_cast<float>(9 * static_cast<int>(k) - 4), 360.0f), 0.0f, 1e-2f) << k;
  }
}

TEST_F(CoinFlyTest, CoinsLandOnTheCounterAndGoWithoutTouchingTheTotals) {
  // Straight to the counter, arriving at 80 % of the half second and resting there to the end.
  fly->lastMoveCurve =
      engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.25f}, {0.8f, 1.0f, 1.25f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  Long("totalCurrency").SetValue(10);
  EventManager::OnCurrencyIncreasedAnimation.Raise(int64_t{1000}, glm::vec3(270, 480, 0), true);
  ASSERT_EQ(Coins().size(), 25u);
  Frames(21);
  const glm::vec2 counterCentre = *engine::UiSystem::ScreenCenterOf(*counter) / coinCanvas->scaleFactor();
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 25u);
  for (auto* c : coins) EXPECT_NEAR(glm::distance(c->anchoredPosition, counterCentre), 0.0f, 0.5f);
  Frames(4);  // 0.75 s in all, and a frame for the rounding of the frame times
  EXPECT_TRUE(Coins().empty());
  EXPECT_EQ(fly->flyingCoinCount(), 0);
  EXPECT_EQ(Long("totalCurrency").Value(), 10);
}

TEST_F(CoinFlyTest, CoinsStillFlyingGoWithTheCoinFly) {
  EventManager::OnCurrencyIncreasedAnimation.Raise(int64_t{100}, glm::vec3(270, 480, 0), true);
  Frames(3);
  ASSERT_EQ(Coins().size(), 10u);
  world.Destroy(fly->gameObject());
  Frames(1);
  EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinFlyTest, ADiamondRequestWithoutATemplateShowsNothing) {
  EventManager::OnCurrencyIncreasedAnimation.Raise(int64_t{500}, glm::vec3(270, 480, 0), false);
  EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinFlyTest, EveryDollarChangePunchesTheCounterAndItSettlesBack) {
  auto punchedWithin = [&](int frames) {
    bool moved = false;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      moved = moved || counter->transform().localScale != glm::vec3(1.0f);
    }
    return moved;
  };
  wallet->Increase(CurrencyType::Dollar, 5);
  EXPECT_TRUE(punchedWithin(3));
  wallet->Increase(CurrencyType::Dollar, 5);  // replays from the start instead of stacking
  EXPECT_TRUE(punchedWithin(8));
  EXPECT_EQ(counter->transform().localScale, glm::vec3(1.0f));
  wallet->Decrease(CurrencyType::Dollar, 5);
  EXPECT_TRUE(punchedWithin(8));
  EXPECT_EQ(counter->transform().localScale, glm::vec3(1.0f));
  EXPECT_EQ(engine::Tweens(world).ActiveCount(), 0);
  wallet->Increase(CurrencyType::SkipIt, 1);  // no counter of its own
  EXPECT_FALSE(punchedWithin(3));
}

}  // namespace
