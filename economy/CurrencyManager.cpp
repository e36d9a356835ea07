#include "economy/CurrencyManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "core/EventManager.h"
#include "core/LetteredCurrency.h"
#include "core/LongValue.h"
#include "core/SaveManager.h"
#include "core/SaveToLogs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;
using Core::SaveManager;

namespace {

engine::Ref<CurrencyManager> instance;

// The payout rules were tuned on 32-bit and 64-bit integers that wrap on overflow; these keep
// that arithmetic (and keep it defined in C++).
int32_t Mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int64_t Mul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int64_t Add64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Sub64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// Truncation toward zero; NaN reads 0 and values beyond the range stop at its ends.
int64_t TruncToLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

int64_t Read(const Core::LongValue* v) { return v ? v->Value() : 0; }

}  // namespace

// --- punches -------------------------------------------------------------------------------

void CounterPunch::Restart() {
  engine::GameObject* go = target.Get();
  if (!go) return;
  if (handle.IsActive()) {
    handle.Restart();
    return;
  }
  handle = engine::Tweens(go->world()).PunchScale(go->transform(), glm::vec3(strength), 0.2f, 10, 1.0f);
}

// --- instance and keys ---------------------------------------------------------------------

CurrencyManager* CurrencyManager::Instance() { return instance.Get(); }
void CurrencyManager::SetInstance(CurrencyManager* wallet) {
  instance = wallet;
  // The game flow reaches the level's earnings through core's interface, never through the wallet.
  Core::ILevelEarnings::SetCurrent(wallet, wallet);
}

int64_t CurrencyManager::ShopSubscriptionDollarEarningMultiplier() {
  return SaveManager::GetLong(SaveManager::shop_subscription_dollar_multiplier, 1);
}
void CurrencyManager::SetShopSubscriptionDollarEarningMultiplier(int64_t value) {
  SaveManager::SetLong(SaveManager::shop_subscription_dollar_multiplier, value);
}
int64_t CurrencyManager::ShopSubscriptionDiamondEarningMultiplier() {
  return SaveManager::GetLong(SaveManager::shop_subscription_diamond_multiplier, 1);
}
void CurrencyManager::SetShopSubscriptionDiamondEarningMultiplier(int64_t value) {
  SaveManager::SetLong(SaveManager::shop_subscription_diamond_multiplier, value);
}

// --- lifecycle -----------------------------------------------------------------------------

void CurrencyManager::Awake() {
  SetInstance(this);
  assert(totalCurrency && totalDiamond && totalSkipIt && totalModuleX && currencyForLevel && diamondForLevel &&
         "the wallet's live values are wired by the scene builder");
  // Strengths: the dollar and star icons jump most, the diamond icon less, every label a little.
  dollarIconPunch = {dollarCurrencyIcon, 0.6f, {}};
  diamondIconPunch = {diamondCurrencyIcon, 0.3f, {}};
  starIconPunch = {starCurrencyIcon, 0.6f, {}};
  dollarTxtPunch = {dollarCurrencyTxt, 0.2f, {}};
  diamondTxtPunch = {diamondCurrencyTxt, 0.2f, {}};
  starTxtPunch = {starCurrencyTxt, 0.2f, {}};
}

void CurrencyManager::OnEnable() {
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnGameStarted, {this, &CurrencyManager::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &CurrencyManager::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnHighScoreModeSucceeded, {this, &CurrencyManager::OnHighScoreModeSucceededHandler});
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &CurrencyManager::OnRocketLandedPlanetHandler});
  subscriptions_.Add(EventManager::OnCurrencyIncreasedAnimation,
                     {this, &CurrencyManager::OnCurrencyIncreasedAnimationHandler});
}

void CurrencyManager::OnDisable() { subscriptions_.Clear(); }

void CurrencyManager::OnDestroy() {
  // Coins still in the air belong to this wallet's animation; they go with it.
  for (auto& coin : flyingCoins_)
    if (coin) world().Destroy(coin.Get());
  flyingCoins_.clear();
  if (instance == this) SetInstance(nullptr);
}

// --- totals --------------------------------------------------------------------------------

void CurrencyManager::Change(CurrencyType currency, int64_t amount, bool add) {
  auto apply = [&](Core::LongValue* v) {
    if (!v) return;
    v->SetValue(add ? Add64(v->Value(), amount) : Sub64(v->Value(), amount));
  };
  switch (currency) {
    case CurrencyType::Dollar:
      apply(totalCurrency);
      dollarIconPunch.Restart();
      dollarTxtPunch.Restart();
      break;
    case CurrencyType::Diamond:
      apply(totalDiamond);
      diamondIconPunch.Restart();
      diamondTxtPunch.Restart();
      break;
    case CurrencyType::SkipIt:
      apply(totalSkipIt);
      break;
    case CurrencyType::ModuleX:
      apply(totalModuleX);
      break;
    default:
      break;  // stars, offers and skills are not held by the wallet
  }
  EventManager::OnCurrencyChanged.Raise(currency);
}

void CurrencyManager::Increase(CurrencyType currency, int64_t amount) { Change(currency, amount, true); }
void CurrencyManager::Decrease(CurrencyType currency, int64_t amount) { Change(currency, amount, false); }

int64_t CurrencyManager::GetCurreny(CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::Dollar:
      return Read(totalCurrency);
    case CurrencyType::Diamond:
      return Read(totalDiamond);
    case CurrencyType::SkipIt:
      return Read(totalSkipIt);
    case CurrencyType::ModuleX:
      return Read(totalModuleX);
    default:
      return 0;
  }
}

bool CurrencyManager::CheckCurrencyIsAvailable(int64_t amount) const { return Read(totalCurrency) >= amount; }
bool CurrencyManager::CheckDiamondIsAvailable(int amount) const { return Read(totalDiamond) >= amount; }
bool CurrencyManager::CheckSkipItIsAvailable() const { return Read(totalSkipIt) > 0; }
bool CurrencyManager::CheckModuleXIsAvailable() const { return Read(totalModuleX) > 0; }

void CurrencyManager::MultiplyLastEarnings(int multiplier) {
  Increase(CurrencyType::Dollar, Mul64(Read(currencyForLevel), static_cast<int64_t>(multiplier) - 1));
}

void CurrencyManager::IncreaseDollars(int64_t amount) { Increase(CurrencyType::Dollar, amount); }

void CurrencyManager::ClaimCurrencyForLevel(bool /*isAnimated*/) { ResetCurrencyForLevel(); }

void CurrencyManager::ResetCurrencyForLevel() {
  if (currencyForLevel) currencyForLevel->SetValue(0);
  if (diamondForLevel) diamondForLevel->SetValue(0);
}

// --- payouts -------------------------------------------------------------------------------

void CurrencyManager::OnGameStartedHandler() {
  // Nothing to do at a level start: GameManager clears the level's earnings when a level is
  // retried or proceeded, before the next one starts.
}

void CurrencyManager::OnGameSucceededHandler() { PayLevel(); }

void CurrencyManager::OnRocketLandedPlanetHandler(RocketController*, int) {
  // A landing pays exactly what a success with the same score pays, whichever rocket landed.
  PayLevel();
}

void CurrencyManager::PayLevel() {
  if (!currencyForLevel || !diamondForLevel) {
    engine::Log().error("wallet: level values not wired; the level is not paid");
    return;
  }
  const int first = SaveManager::GetInt(SaveManager::FirstLoad, 0);
  const int score = flightScore ? flightScore() : 0;
  const int best = SaveManager::GetInt(SaveManager::HighScore, 0);
  const double ratio = score < best && best > 0 ? static_cast<double>(score) / static_cast<double>(best) : 1.0;

  const int32_t i = SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0);
  const double base = static_cast<double>(Mul32(Mul32(130, i), i)) + ratio * static_cast<double>(Mul32(1400, i));
  const int64_t baseLong = TruncToLong(base);

  const int dollarIncome = SaveManager::GetInt(SaveManager::dollar_income_index, 1);
  const int64_t dollars = Mul64(TruncToLong((1.0 + dollarIncome * 0.005) * static_cast<double>(baseLong)),
                                ShopSubscriptionDollarEarningMultiplier());
  currencyForLevel->SetValue(dollars);

  const int diamondIncome = SaveManager::GetInt(SaveManager::diamond_income_index, 1);
  diamondForLevel->SetValue(Mul64(ShopSubscriptionDiamondEarningMultiplier(), Add32(Mul32(diamondIncome, 500), 500)));

  int64_t credit = currencyForLevel->Value();
  // The very first payout is never less than 51 dollars, even before any best score was raised.
  if (first <= 1) credit = std::max(static_cast<int32_t>(credit), int32_t{51});
  Increase(CurrencyType::Dollar, credit);
  Increase(CurrencyType::Diamond, diamondForLevel->Value());

  if (auto* log = Core::SaveToLogs::instance) {
    log->SaveCurrency(static_cast<float>(currencyForLevel->Value()));
    log->SaveScore(static_cast<float>(score));
  }
  engine::Log().info("level paid: {} dollars for a score of {}", currencyForLevel->Value(), score);
  EventManager::OnCurrencyIncrease.Raise();
  EventManager::OnCurrencyChanged.Raise(CurrencyType::Mixed);
  if (first <= 1) SaveManager::SetInt(SaveManager::FirstLoad, 2);
}

void CurrencyManager::OnHighScoreModeSucceededHandler(int collected) {
  if (!currencyForLevel) {
    engine::Log().error("wallet: level values not wired; the high-score run is not paid");
    return;
  }
  const int32_t i = SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0);
  const int32_t base = Mul32(Add32(Mul32(130, i), 1400), i);  // the ratio counts as 1 in this mode
  const int dollarIncome = SaveManager::GetInt(SaveManager::dollar_income_index, 1);
  const int64_t e = Mul64(TruncToLong((1.0 + dollarIncome * 0.005) * static_cast<double>(base)),
                          ShopSubscriptionDollarEarningMultiplier());
  const int64_t bonus = TruncToLong(static_cast<double>(Mul64(e, collected)) * 0.1);
  currencyForLevel->SetValue(Add64(e, bonus));
  Increase(CurrencyType::Dollar, currencyForLevel->Value());
  if (auto* log = Core::SaveToLogs::instance) log->SaveCurrency(static_cast<float>(currencyForLevel->Value()));
  engine::Log().info("high-score run paid: {} dollars", currencyForLevel->Value());
  EventManager::OnCurrencyIncrease.Raise();
  EventManager::OnCurrencyChanged.Raise(CurrencyType::Mixed);
}

// --- lettered numbers ----------------------------------------------------------------------

std::string CurrencyManager::GetLetteredCurrency(int64_t longValue, int digitSize, bool isCurrency) {
  return Core::GetLetteredCurrency(longValue, digitSize, isCurrency);
}

// --- coin fly ------------------------------------------------------------------------------

int CurrencyManager::CoinCount(int64_t amount) {
  if (amount < 500) return 10;
  if (amount >= 1000) return 25;
  return static_cast<int>(engine::RoundHalfToEven(static_cast<float>(amount) / 25.0f));
}

int CurrencyManager::flyingCoinCount() const {
  return static_cast<int>(std::count_if(flyingCoins_.begin(), flyingCoins_.end(), [](auto& c) { return bool(c); }));
}

void CurrencyManager::OnCurrencyIncreasedAnimationHandler(int64_t amount, glm::vec3 position, bool isDollar) {
  if (isDollar)
    StartRoutine(FlyCoins(moneyImage, totalMoneyRectTransform, {position.x, position.y}, amount));
  else
    StartRoutine(FlyCoins(diamondImage, totalDiamondRectTransform, {position.x, position.y}, amount));
}

glm::vec2 CurrencyManager::ToCanvas(glm::vec2 screen) const {
  const engine::Canvas* canvas = UICurrencyAnim.Get();
  if (!canvas) return screen;
  const engine::UiFrame f = canvas->RootFrame();
  return (screen - f.origin) / f.scale - f.local.min;
}

engine::Routine CurrencyManager::FlyCoins(engine::Template coin, engine::Ref<engine::GameObject> end, glm::vec2 from,
                                          int64_t amount) {
  if (!coin || !UICurrencyAnim) {
    engine::Log().warn("coin fly: no coin template or coin canvas wired; {} coins not shown", amount);
    co_return;
  }
  engine::World& w = world();
  const glm::vec2 p = ToCanvas(from);
  const int c = CoinCount(amount);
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
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = p;
    glm::vec3 euler = go->transform().localEulerAngles();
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
    const float x = xMoveCurve.Evaluate(alpha);
    glm::vec2 target = p;
    if (end)
      if (auto centre = engine::UiSystem::ScreenCenterOf(*end)) target = ToCanvas(*centre);
    for (auto& f : coins) {
      if (!f.go || !f.rect) continue;
      const glm::vec2 q = f.spread;
      f.rect->anchoredPosition = {q.x + (target.x - q.x) * b + x * (q.x - p.x), q.y + (target.y - q.y) * b};
      spin(f.go.Get(), dt * 500.0f);
    }
    co_await engine::EndOfFrame{};
  } while (alpha < 1.0f);

  for (auto& f : coins)
    if (f.go) w.Destroy(f.go.Get());
  std::erase_if(flyingCoins_, [](auto& r) { return !r || r->destroyQueued(); });
}

}  // namespace Quillmark::Economy
