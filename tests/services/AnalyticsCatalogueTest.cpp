// The analytics catalogue: every event name and parameter set spelled as the services expect,
// the level field each sender fills in, the milestones and the impression events.
#include "AdsTestKit.h"
#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "services/ControllerAppMetrics.h"

namespace {

using adstest::Metrics;
using adstest::Publisher;
using adstest::Source;
using adstest::Strings;
using Quillmark::Core::SaveManager;
using Quillmark::Services::ControllerAppMetrics;
using Quillmark::Services::QuillAnalytics;
using Events = QuillAnalytics::Events;
using Params = QuillAnalytics::ButtonsParams;

// The tests for names and parameters need no metrics controller, so the fixture makes none; a test
// that needs its event handlers or dependency check calls MakeMetrics first.
class AnalyticsCatalogueTest : public adstest::AdsFixture {
 protected:
  // The name matters when two controllers exist at once, since the test for the duplicate finds it
  // by name in the world.
  ControllerAppMetrics* MakeMetrics(const char* name = "AppMetrics") {
    return world.CreateObject(name)->AddComponent<ControllerAppMetrics>();
  }
};

TEST_F(AnalyticsCatalogueTest, EventNamesAreSpelledAsTheServiceExpects) {
  // The names ending in an underscore are prefixes. The sender appends a number, so RocketEquipped
  // plus "2" goes out as rocket_equipped_2, and losing the underscore would change the finished
  // name.
  const std::vector<std::pair<const std::string&, const char*>> names = {
      {Events::RewardedTapped, "rw_tapped"},
      {Events::VipBoxClaim, "vip_box_claim"},
      {Events::RewardedStarted, "rw_impression"},
      {Events::RewardedSuccessful, "rw_successful"},
      {Events::RewardedSkipped, "rw_skipped"},
      {Events::RewardedFailed, "rw_failed"},
      {Events::InterTapped, "int_tapped"},
      {Events::InterStarted, "int_impression"},
      {Events::InterSuccessful, "int_successful"},
      {Events::PlanetUnlocked, "area_unlocked"},
      {Events::PlanetChanged, "area_changed"},
      {Events::RocketEquipped, "rocket_equipped_"},
      {Events::IdleModuleUpgraded, "idle_module_upgraded_planet_"},
      {Events::IdleCashBoxClaim, "idle_cash_box_claimed_planet_"},
      {Events::IdlePanelVisit, "idle_panel_visit"},
      {Events::UserArrivedToPlanet, "user_arrived_to_planet_"},
      {Events::HighScoreModePanelVisit, "high_score_mode_panel_visit"},
      {Events::HighScoreModePlayed, "high_score_mode_played"},
  };
  for (auto& [field, expected] : names) EXPECT_EQ(field, expected);
}

TEST_F(AnalyticsCatalogueTest, EverySourceSetNamesItsOwnField) {
  EXPECT_EQ(Params::strSource, "source");
  const std::vector<std::pair<const platform::AnalyticsParams&, const char*>> sets = {
      {Params::IdleBoosterUpgrade, "IdleBoosterUpgrade"},
      {Params::IdleLiftOffRW, "IdleLiftOffRW"},
      {Params::IdleCashBoxClaimRW, "IdleCashBoxClaimRW"},
      {Params::IdleAllCashBoxesClaimRW, "IdleAllCashBoxesClaimRW"},
      {Params::ModuleFirstMergeRW, "ModuleFirstMergeRW"},
      {Params::FreeModule, "FreeModule"},
      {Params::FreeDiamonds, "FreeDiamonds"},
      {Params::FreeDollarIncomeUpgrade, "FreeDollarIncomeUpgrade"},
      {Params::FreeDiamondIncomeUpgrade, "FreeDiamondIncomeUpgrade"},
      {Params::FreeSkill, "FreeSkill"},
      {Params::FreeModuleBaseUpgrade, "FreeModuleBaseUpgrade"},
      {Params::FailNoThanks, "FailNoThanks"},
      {Params::SucceedClaim, "SucceedClaim"},
      {Params::SucceedNoThanks, "SucceedNoThanks"},
      {Params::HighScoreModeSucceedClaim, "HighScoreModeSucceedClaim"},
      {Params::HighScoreModeSucceedNoThanks, "HighScoreModeSucceedNoThanks"},
      {Params::PlanetClaim, "PlanetClaim"},
      {Params::ExtraFuel, "ExtraFuel"},
      {Params::VipBox, "VipBox"},
      {Params::VipBoxModule, "VipBoxModule"},
      {Params::VipBoxMoney, "VipBoxMoney"},
      {Params::VipBoxDiamond, "VipBoxDiamond"},
      {Params::ExtraStar, "ExtraStar"},
      {Params::RocketPurchasePercent, "RocketPurchasePercent"},
  };
  // The loop below checks just the rows it is given, so the count makes sure that no row is
  // dropped from the table unnoticed.
  EXPECT_EQ(sets.size(), 24u);
  // Comparing the whole dump checks the key, the value and that nothing else is in the set.
  // FreeSkill, for example, must dump as {"source":"FreeSkill"}, so an extra parameter or a set
  // holding its neighbour's name fails.
  for (auto& [set, name] : sets) EXPECT_EQ(set.dump(), std::string(R"({"source":")") + name + "\"}") << name;
}

TEST_F(AnalyticsCatalogueTest, EachSendCarriesItsLevelField) {
  // 7 differs from the 4 and 12 passed below, so each record shows where its level came from. The
  // two calls without a number fall back to the level index and carry 7; the two with a number
  // carry that number instead.
  levelIndex.OnlySetValue(7);
  QuillAnalytics::SendEvent(Events::HighScoreModePlayed);
  QuillAnalytics::SendEvent(Events::VipBoxClaim, Params::VipBoxMoney);
  QuillAnalytics::SendEvent(Events::IdlePanelVisit, 4);
  QuillAnalytics::SendEvent(Events::RocketEquipped + "2", 12);
  const std::vector<platform::AnalyticsRecord> expected = {
      Publisher("high_score_mode_played", 7),
      Publisher("vip_box_claim", 7, Source("VipBoxMoney")),
      Publisher("idle_panel_visit", 4),
      Publisher("rocket_equipped_2", 12),
  };
  EXPECT_EQ(Sent(), expected);
}

TEST_F(AnalyticsCatalogueTest, SuccessSendsALevelMilestoneOnlyAtTheListedCounts) {
  // The controller is what answers OnGameSucceeded here; without it each case would send nothing
  // and the milestone rows would fail.
  MakeMetrics();
  struct Case {
    int liftOffs;
    std::vector<platform::AnalyticsRecord> sent;
  };
  // The listed counts are not simply the multiples of five or ten: 5, 30 and 100 send an event
  // while 25, 35 and 110 do not. Zero is included because it divides evenly by any step and must
  // still send nothing.
  const std::vector<Case> cases = {
      {0, {}},  {5, {Metrics("levelcompleted5")}},     {25, {}},  {30, {Metrics("levelcompleted30")}},
      {35, {}}, {100, {Metrics("levelcompleted100")}}, {110, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.liftOffs);
    capture.Clear();
    // The count is stored before the event is raised, because the milestone is chosen from the
    // stored number and not from an argument of the event.
    SaveManager::SetInt(SaveManager::LiftOff, c.liftOffs);
    Quillmark::Core::EventManager::OnGameSucceeded.Raise();
    EXPECT_EQ(Sent(), c.sent);
  }
}

TEST_F(AnalyticsCatalogueTest, OneImpressionSendsEightEventsWithTheSameSixParameters) {
  MakeMetrics();
  ASSERT_TRUE(service().Init("key"));
  Frame();
  // The video is shown straight through the service with no AdsManager in the world, so no rw_
  // events mix with the impression events and the total is exactly eight.
  service().ShowRewarded();
  Frame();

  const auto sent = Sent();
  // An assertion, not an expectation, because the lines below index into the list.
  ASSERT_EQ(sent.size(), 8u);
  // Four spellings, each sent plain and then with the custom_ prefix. The loop below compares by
  // position, so the sending order is part of the check.
  const Strings names = {"ad_impression",   "custom_ad_impression",   "ad_impression_1", "custom_ad_impression_1",
                         "ad_impression_2", "custom_ad_impression_2", "ad_impression_3", "custom_ad_impression_3"};
  Strings keys;
  // Keys are collected in iteration order, so the comparison fixes their order as well as their
  // spelling.
  for (auto it = sent[0].params.begin(); it != sent[0].params.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (Strings{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  EXPECT_EQ(sent[0].params["ad_platform"], platform::MediationService::kPlatformName);
  EXPECT_EQ(sent[0].params["ad_format"], "rewarded_video");
  EXPECT_EQ(sent[0].params["currency"], "USD");
  // The JSON type is checked, not the amount: a revenue stored as an integer would fail here even
  // if its number were right.
  EXPECT_TRUE(sent[0].params["value"].is_number_float());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].service, "metrics");
    EXPECT_EQ(sent[i].name, names[i]);
    // The first record was checked field by field above, so equality with it carries those checks
    // over to the other seven.
    EXPECT_EQ(sent[i].params, sent[0].params);
  }
}

TEST_F(AnalyticsCatalogueTest, OnlyTheFirstMetricsControllerStaysAndItsCheckEnablesCollection) {
  ControllerAppMetrics* first = MakeMetrics("First");
  // The second controller is made while the first is alive, so it must leave the shared instance
  // pointer alone.
  ControllerAppMetrics* second = MakeMetrics("Second");
  EXPECT_EQ(ControllerAppMetrics::Instance(), first);
  // The copy's removal takes effect by the end of this frame, which is why the lookup by name
  // comes after it.
  Frame();
  EXPECT_EQ(ControllerAppMetrics::Instance(), first);
  EXPECT_EQ(world.Find("Second"), nullptr) << "the copy removed itself";
  (void)second;

  // The flags below are set by the outcome of the dependency check, so the test waits for it to
  // finish before reading them.
  platform::MetricsService::WaitForDependencyCheck();
  EXPECT_TRUE(platform::MetricsService::collectionEnabled());
  EXPECT_TRUE(platform::MetricsService::defaultAppFetched());

  // The copy never listened: one success at a milestone sends one event.
  SaveManager::SetInt(SaveManager::LiftOff, 10);
  // 10 is a milestone. Had the copy subscribed too, levelcompleted10 would appear twice in the
  // list.
  Quillmark::Core::EventManager::OnGameSucceeded.Raise();
  EXPECT_EQ(SentNames(), Strings{"levelcompleted10"});
}

TEST_F(AnalyticsCatalogueTest, AFailedDependencyCheckIsLoggedWithItsStatus) {
  // The status is set before the controller is made, so that the check it starts meets the missing
  // dependency.
  platform::MetricsService::SetSimulatedStatus(platform::DependencyStatus::UnavailableMissing);
  // The capture must exist before the controller does, or a message logged early would be missed.
  engine::LogCapture log;
  MakeMetrics();
  platform::MetricsService::WaitForDependencyCheck();
  EXPECT_TRUE(log.Contains("UnavailableMissing"));
  EXPECT_FALSE(platform::MetricsService::defaultAppFetched());
}

TEST_F(AnalyticsCatalogueTest, OnlyAFinishedResultCountsAsAWatchedRewardedVideo) {
  ControllerAppMetrics* metrics = MakeMetrics();
  // The callback is called directly, without a video. Three results go in and one watch_rewarded
  // comes out, so neither a skip nor a failure is counted as a view.
  metrics->RewardedAdResultCallback(platform::RewardedResult::Skipped);
  metrics->RewardedAdResultCallback(platform::RewardedResult::Failed);
  metrics->RewardedAdResultCallback(platform::RewardedResult::Finished);
  EXPECT_EQ(SentNames(), Strings{"watch_rewarded"});
}

}  // namespace
