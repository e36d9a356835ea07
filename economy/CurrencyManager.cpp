/*
 * Keeps the player's currency totals in shared live values and pays out finished levels. Game
 * events lead to PayLevel or to the high-score handler; both gather saved progress with
 * ReadProgress, let ComputeLevelPayout work out the sums, store the level's earnings and credit
 * the totals through Increase. Totals are altered here only in Change, which also starts the
 * counter punches and announces the currency. Awake has to run before a payout, since it registers
 * the wallet and fills in live values that were not set.
 */
#include "economy/CurrencyManager.h"

#include <cassert>

#include "core/EventManager.h"
#include "core/LetteredCurrency.h"
#include "core/LiveValueLibrary.h"
#include "core/LongValue.h"
#include "core/SaveManager.h"
#include "core/SaveToLogs.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"

namespace Quillmark::Economy {

using Core::EventManager;
using Core::SaveManager;

namespace {

engine::Ref<CurrencyManager> instance;

// Wallet sums wrap like the 64-bit totals they were tuned on, and stay defined in C++.
int64_t Add64(int64_t a, int64_t b) {
  // The largest int64_t plus 1 becomes the smallest, because the unsigned sum wraps and is then
  // cast back.
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Sub64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t Mul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// A value that isn't set counts as 0, so totals can be asked for even before Awake has filled the
// fields.
int64_t Read(const Core::LongValue* v) { return v ? v->Value() : 0; }

}  // namespace

// --- punches -------------------------------------------------------------------------------

void CounterPunch::Restart() {
  engine::GameObject* go = target.Get();
  if (!go) return;
  // A punch still running is started over rather than joined by a second tween on the same scale.
  if (handle.IsActive()) {
    handle.Restart();
    return;
  }
  handle = engine::Tweens(go->world()).PunchScale(go->transform(), glm::vec3(strength), 0.2f, 10, 1.0f);
}

// --- instance and keys ---------------------------------------------------------------------

CurrencyManager* CurrencyManager::Instance() { return instance.Get(); }
void CurrencyManager::SetInstance(CurrencyManager* wallet) {
  // The wallet pointer and core's earnings interface change together, so passing null withdraws
  // both.
  instance = wallet;
  // The game flow reaches the level's earnings through core's interface, never through the wallet.
  Core::ILevelEarnings::SetCurrent(wallet, wallet);
}

int64_t CurrencyManager::ShopSubscriptionDollarEarningMultiplier() {
  // Without a saved value the multiplier is 1, which leaves a product unchanged.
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
  // The scene builder wires the wallet's live values. One it forgot is its mistake, said in every
  // build, and the library's value of that name (or its stand-in) takes the place, so the wallet
  // never reads through nothing later.
  const std::pair<Core::LongValue**, const char*> wired[] = {
      {&totalCurrency, "totalCurrency"}, {&totalDiamond, "totalDiamond"},         {&totalSkipIt, "totalSkipIt"},
      {&totalModuleX, "totalModuleX"},   {&currencyForLevel, "currencyForLevel"}, {&diamondForLevel, "diamondForLevel"},
  };
  // The names are gathered before any field is filled, so a single error lists every gap. The
  // second loop then looks up only the fields that are still null.
  std::string missing;
  for (auto [field, name] : wired)
    if (!*field) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty())
    engine::Log().error("wallet on \"{}\" is not wired to {}: using the live values of those names",
                        gameObject()->name(), missing);
  for (auto [field, name] : wired)
    if (!*field) *field = &Core::LiveValueLibrary::Instance().Long(name);
  // Strengths: the dollar and star icons jump most, the diamond icon less, every label a little.
  dollarIconPunch = {dollarCurrencyIcon, 0.6f, {}};
  diamondIconPunch = {diamondCurrencyIcon, 0.3f, {}};
  starIconPunch = {starCurrencyIcon, 0.6f, {}};
  dollarTxtPunch = {dollarCurrencyTxt, 0.2f, {}};
  diamondTxtPunch = {diamondCurrencyTxt, 0.2f, {}};
  starTxtPunch = {starCurrencyTxt, 0.2f, {}};
}

void CurrencyManager::OnEnable() {
  // Makes enabling repeatable: a handler subscribed twice would pay the same level twice.
  subscriptions_.Clear();
  subscriptions_.Add(EventManager::OnGameStarted, {this, &CurrencyManager::OnGameStartedHandler});
  subscriptions_.Add(EventManager::OnGameSucceeded, {this, &CurrencyManager::OnGameSucceededHandler});
  subscriptions_.Add(EventManager::OnHighScoreModeSucceeded, {this, &CurrencyManager::OnHighScoreModeSucceededHandler});
  subscriptions_.Add(EventManager::OnRocketLandedPlanet, {this, &CurrencyManager::OnRocketLandedPlanetHandler});
}

void CurrencyManager::OnDisable() { subscriptions_.Clear(); }

void CurrencyManager::OnDestroy() {
  // Only the registered wallet withdraws itself. If another wallet woke before this one is
  // destroyed, the newer registration stays.
  if (instance == this) SetInstance(nullptr);
}

// --- totals --------------------------------------------------------------------------------

void CurrencyManager::Change(CurrencyType currency, int64_t amount, bool add) {
  auto apply = [&](Core::LongValue* v) {
    if (!v) return;
    // The balance isn't checked here: taking 10 from 4 leaves -6, so whoever spends has to ask the
    // matching Check method first.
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
  // Raised after the total is stored, so a listener that reads it gets the new amount. It goes out
  // for currencies the wallet doesn't hold as well.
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
  // The payout has already credited the level once, so only the extra share is added: 300 earned
  // with a multiplier of 3 adds 600, and a multiplier of 1 adds 0. This has to come before
  // ResetCurrencyForLevel, after which there is nothing left to multiply.
  Increase(CurrencyType::Dollar, Mul64(Read(currencyForLevel), static_cast<int64_t>(multiplier) - 1));
}

void CurrencyManager::IncreaseDollars(int64_t amount) { Increase(CurrencyType::Dollar, amount); }

// The totals were credited when the level was paid, so claiming only clears the level's earnings
// and must not add them again.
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

// Collects the inputs both kinds of payout share. The caller sets what sets them apart:
// firstPayout for a level, highScoreMode and collected for a high-score run.
PayoutProgress CurrencyManager::ReadProgress() const {
  PayoutProgress p;
  p.beats = SaveManager::GetInt(SaveManager::HighScoreBeatIndex, 0);
  // Without a score source the flight counts as a score of 0.
  p.score = flightScore ? flightScore() : 0;
  p.best = SaveManager::GetInt(SaveManager::HighScore, 0);
  p.dollarIncome = SaveManager::GetInt(SaveManager::dollar_income_index, 1);
  p.diamondIncome = SaveManager::GetInt(SaveManager::diamond_income_index, 1);
  p.dollarFactor = ShopSubscriptionDollarEarningMultiplier();
  p.diamondFactor = ShopSubscriptionDiamondEarningMultiplier();
  return p;
}

void CurrencyManager::PayLevel() {
  // Checked before anything is written, so a level is never paid in part.
  if (!currencyForLevel || !diamondForLevel) {
    engine::Log().error("wallet: level values not wired; the level is not paid");
    return;
  }
  // An absent key reads 0, so both 0 and 1 count as the first payout; the 2 written at the end of
  // this method ends that state.
  const int first = SaveManager::GetInt(SaveManager::FirstLoad, 0);
  PayoutProgress progress = ReadProgress();
  progress.firstPayout = first <= 1;
  const LevelPayout paid = ComputeLevelPayout(payout, progress);
  // The level's earnings are set before the totals, because Increase raises OnCurrencyChanged and
  // a listener may read them.
  currencyForLevel->SetValue(paid.levelDollars);
  diamondForLevel->SetValue(paid.levelDiamonds);
  Increase(CurrencyType::Dollar, paid.creditDollars);
  Increase(CurrencyType::Diamond, paid.creditDiamonds);

  if (auto* log = Core::SaveToLogs::instance) {
    log->SaveCurrency(static_cast<float>(currencyForLevel->Value()));
    log->SaveScore(static_cast<float>(progress.score));
  }
  engine::Log().info("level paid: {} dollars for a score of {}", currencyForLevel->Value(), progress.score);
  EventManager::OnCurrencyIncrease.Raise();
  // Comes on top of the Dollar and Diamond events the two Increase calls raised, once the whole
  // payout is in place.
  EventManager::OnCurrencyChanged.Raise(CurrencyType::Mixed);
  // Written after the events, so a handler they run still finds the old value.
  if (progress.firstPayout) SaveManager::SetInt(SaveManager::FirstLoad, 2);
}

void CurrencyManager::OnHighScoreModeSucceededHandler(int collected) {
  // Only the dollar value is needed: this mode doesn't credit diamonds, and diamondForLevel keeps
  // what it held.
  if (!currencyForLevel) {
    engine::Log().error("wallet: level values not wired; the high-score run is not paid");
    return;
  }
  // firstPayout isn't set for this run and FirstLoad isn't written, so a high-score run doesn't
  // use up the first payout of a level.
  PayoutProgress progress = ReadProgress();
  progress.highScoreMode = true;
  progress.collected = collected;
  const LevelPayout paid = ComputeLevelPayout(payout, progress);
  // Replaces what the last level left here, so MultiplyLastEarnings afterwards works on this run's
  // dollars.
  currencyForLevel->SetValue(paid.levelDollars);
  Increase(CurrencyType::Dollar, paid.creditDollars);
  if (auto* log = Core::SaveToLogs::instance) log->SaveCurrency(static_cast<float>(currencyForLevel->Value()));
  engine::Log().info("high-score run paid: {} dollars", currencyForLevel->Value());
  EventManager::OnCurrencyIncrease.Raise();
  EventManager::OnCurrencyChanged.Raise(CurrencyType::Mixed);
}

// --- lettered numbers ----------------------------------------------------------------------

std::string CurrencyManager::GetLetteredCurrency(int64_t longValue, int digitSize, bool isCurrency) {
  return Core::GetLetteredCurrency(longValue, digitSize, isCurrency);
}

}  // namespace Quillmark::Economy
