#pragma once
// The player's wallet and the one place where a flight's earnings are computed. A component of
// the level scene (rebuilt with every load); it registers itself as Instance when created and
// clears it when destroyed. The totals are persistent live values (assets that outlive the
// scene), so the wallet needs no save call of its own. It pays a level on success, on a planet
// landing and on a high-score-mode success (the rules: economy/LevelPayout.h) and names the
// game's lettered number format (GetLetteredCurrency). The coins that fly to the counters are
// CoinFly's, a component of their own.
#include <cstdint>
#include <functional>
#include <string>

#include "core/LevelEarnings.h"
#include "core/SubscriptionSet.h"
#include "economy/CurrencyType.h"
#include "economy/LevelPayout.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Quillmark {
class RocketController;
}

namespace Quillmark::Core {
class LongValue;
}

namespace Quillmark::Economy {

// A punch of a counter icon's or label's scale that can be replayed from its start; made once
// with the wallet and restarted on every change of its total.
struct CounterPunch {
  engine::Ref<engine::GameObject> target;
  float strength = 0.0f;
  engine::TweenHandle handle;
  // Replays from the start; a punch that already finished is made again (same strength, 0.2 s,
  // vibrato 10, elasticity 1).
  void Restart();
};

class CurrencyManager : public engine::Component, public Core::ILevelEarnings {
 public:
  // --- live values (assets set by the scene builder; they outlive the scene)
  Core::LongValue* totalCurrency = nullptr;
  Core::LongValue* totalDiamond = nullptr;
  Core::LongValue* totalSkipIt = nullptr;
  Core::LongValue* totalModuleX = nullptr;
  Core::LongValue* currencyForLevel = nullptr;  // dollars of the running level, already credited
  Core::LongValue* diamondForLevel = nullptr;   // diamonds of the running level, already credited

  // --- counters that punch when their total changes
  engine::Ref<engine::GameObject> dollarCurrencyIcon, diamondCurrencyIcon, starCurrencyIcon;
  engine::Ref<engine::GameObject> dollarCurrencyTxt, diamondCurrencyTxt, starCurrencyTxt;

  // Set by the saga map when it opens by itself after a landing, cleared at the next landing.
  static inline bool isSagaMapShowedPerPlanetSession = false;

  // The payout's tuned numbers (assets/payout.json), handed in by the scene builder.
  PayoutRules payout;

  // The running flight's score in metres. The level builder points it at the flight's score
  // keeper; with none wired it reads 0. The best score is read from the store ("HighScore").
  std::function<int()> flightScore;

  // --- the wallet
  static CurrencyManager* Instance();
  static void SetInstance(CurrencyManager* wallet);

  // Factors on every level's earnings, taken from subscription offers ("shop_subscription_*").
  static int64_t ShopSubscriptionDollarEarningMultiplier();
  static void SetShopSubscriptionDollarEarningMultiplier(int64_t value);
  static int64_t ShopSubscriptionDiamondEarningMultiplier();
  static void SetShopSubscriptionDiamondEarningMultiplier(int64_t value);

  // Adds to the total of Dollar, Diamond, SkipIt or ModuleX (any other type changes nothing),
  // punches the dollar or diamond counter, and always raises OnCurrencyChanged(currency).
  void Increase(CurrencyType currency, int64_t amount);
  // The same with subtraction. No check and no floor: callers ask the Check operations first.
  void Decrease(CurrencyType currency, int64_t amount);
  // The total of Dollar, Diamond, SkipIt or ModuleX; 0 for any other type.
  int64_t GetCurreny(CurrencyType currency) const;
  bool CheckCurrencyIsAvailable(int64_t amount) const;
  bool CheckDiamondIsAvailable(int amount) const;
  bool CheckSkipItIsAvailable() const;
  bool CheckModuleXIsAvailable() const;
  // The level's dollars, already paid once, become `multiplier` times; diamonds are not multiplied.
  void MultiplyLastEarnings(int multiplier);
  // Both clear the running level's earnings (they were credited when the level succeeded).
  void ClaimCurrencyForLevel(bool isAnimated) override;
  void ResetCurrencyForLevel() override;
  // Increase(Dollar, amount), for the game flow's dollar bonus.
  void IncreaseDollars(int64_t amount) override;

  // The lettered text of a number (core/LetteredCurrency.h, where the rule is written down).
  static std::string GetLetteredCurrency(int64_t longValue, int digitSize, bool isCurrency);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameStartedHandler();
  void OnGameSucceededHandler();
  void OnHighScoreModeSucceededHandler(int collected);
  void OnRocketLandedPlanetHandler(RocketController* rocket, int planetIndex);

  void PayLevel();
  // What the payout depends on, read from the store and the flight as the level ends.
  PayoutProgress ReadProgress() const;
  void Change(CurrencyType currency, int64_t amount, bool add);

  CounterPunch dollarIconPunch, diamondIconPunch, starIconPunch;
  CounterPunch dollarTxtPunch, diamondTxtPunch, starTxtPunch;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark::Economy
