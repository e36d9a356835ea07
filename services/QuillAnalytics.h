#pragma once
// The game's catalogue of analytics events for the publisher's service, and its sender: every
// custom event goes out with the current level index as its level number (or a count in its
// place) and an optional parameter set. Event names and parameter values are an outside
// interface and are spelled exactly as the service expects. A keep-alive component made once at
// boot; it registers itself as the instance when created and clears that when destroyed.
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "platform/analytics/AnalyticsParams.h"

namespace Quillmark::Core {
class IntValue;
}

namespace Quillmark::Services {

class QuillAnalytics : public engine::Component {
 public:
  // The level-index live value shared with the level flow (an asset: it outlives every scene).
  Core::IntValue* levelIndex = nullptr;

  static QuillAnalytics* instance();

  // The custom event with the current level index as level number.
  static void SendEvent(const std::string& eventName, const platform::AnalyticsParams& param);
  static void SendEvent(const std::string& eventName);
  // The custom event with `count` in the level-number field and no parameters.
  static void SendEvent(const std::string& eventName, int count);

  // The level number events carry now: the level index, or 0 (logged) with none wired.
  static int CurrentLevel();

  struct Events {
    static const std::string RewardedTapped;
    static const std::string VipBoxClaim;
    static const std::string RewardedStarted;
    static const std::string RewardedSuccessful;
    static const std::string RewardedSkipped;
    static const std::string RewardedFailed;
    static const std::string InterTapped;
    static const std::string InterStarted;
    static const std::string InterSuccessful;
    static const std::string PlanetUnlocked;
    static const std::string PlanetChanged;
    static const std::string RocketEquipped;      // prefix: the rocket index follows
    static const std::string IdleModuleUpgraded;  // prefix
    static const std::string IdleCashBoxClaim;    // prefix
    static const std::string IdlePanelVisit;
    static const std::string UserArrivedToPlanet;  // prefix: the planet index follows
    static const std::string HighScoreModePanelVisit;
    static const std::string HighScoreModePlayed;
  };

  // One {"source": name} set per offer or screen, each holding its own field name.
  struct ButtonsParams {
    static const std::string strSource;
    static const platform::AnalyticsParams IdleBoosterUpgrade;  // never sent
    static const platform::AnalyticsParams IdleLiftOffRW;
    static const platform::AnalyticsParams IdleCashBoxClaimRW;
    static const platform::AnalyticsParams IdleAllCashBoxesClaimRW;
    static const platform::AnalyticsParams ModuleFirstMergeRW;
    static const platform::AnalyticsParams FreeModule;
    static const platform::AnalyticsParams FreeDiamonds;
    static const platform::AnalyticsParams FreeDollarIncomeUpgrade;
    static const platform::AnalyticsParams FreeDiamondIncomeUpgrade;
    static const platform::AnalyticsParams FreeSkill;
    static const platform::AnalyticsParams FreeModuleBaseUpgrade;
    static const platform::AnalyticsParams FailNoThanks;
    static const platform::AnalyticsParams SucceedClaim;
    static const platform::AnalyticsParams SucceedNoThanks;
    static const platform::AnalyticsParams HighScoreModeSucceedClaim;
    static const platform::AnalyticsParams HighScoreModeSucceedNoThanks;
    static const platform::AnalyticsParams PlanetClaim;
    static const platform::AnalyticsParams ExtraFuel;
    static const platform::AnalyticsParams VipBox;
    static const platform::AnalyticsParams VipBoxModule;
    static const platform::AnalyticsParams VipBoxMoney;
    static const platform::AnalyticsParams VipBoxDiamond;
    static const platform::AnalyticsParams ExtraStar;
    static const platform::AnalyticsParams RocketPurchasePercent;

    // A {"source": name} set.
    static platform::AnalyticsParams Source(const std::string& name);
  };

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<QuillAnalytics> instance_;
};

}  // namespace Quillmark::Services
