// Rewarded videos: what each outcome reports and calls, the optional cooldown reset, and that a
// reward which triggers an interstitial request sees the cooldown after the video.
#include "AdsTestKit.h"
#include "core/InterEventManager.h"
#include "services/InterEventListener.h"

namespace {

using adstest::Metrics;
using adstest::Publisher;
using adstest::Source;
using adstest::Strings;
using platform::AdsMode;
using Quillmark::Services::AdsManager;

// Drives AdsManager from a tap on a rewarded offer to its result, comparing callbacks, analytics,
// cooldown timer and sound. Tap hands the manager three reactions that append to a shared list, so
// a missing, doubled or wrong reaction shows up as a different list. Starting a video and learning
// its result are separate steps: the result arrives in a later Frame, so checks stand on both
// sides of it. Where a test picks an ad mode, it does so before MakeAds.
class RewardedFlowTest : public adstest::AdsFixture {
 protected:
  Strings called;
  bool Tap(AdsManager* ads, const char* source = "FreeSkill") {
    return ads->TryShowRewarded([this] { called.push_back("finished"); }, [this] { called.push_back("skipped"); },
                                [this] { called.push_back("failed"); }, Source(source));
  }
};

TEST_F(RewardedFlowTest, EachOutcomeReportsAndCallsItsOwnReaction) {
  struct Case {
    AdsMode mode;
    bool returned;
    Strings called;
    std::vector<platform::AnalyticsRecord> sent;
    bool resetsCooldown;
  };
  const auto tapped = Publisher("rw_tapped", 3, Source("FreeSkill"));
  const auto started = Publisher("rw_impression", 3, Source("FreeSkill"));
  // A video that starts returns true even if it is later skipped or fails. With nothing ready the
  // tap is still reported, but the call returns false and no reaction runs, not even "failed".
  const std::vector<Case> cases = {
      {AdsMode::Finish,
       true,
       {"finished"},
       {tapped, started, Publisher("rw_successful", 3, Source("FreeSkill")), Metrics("watch_rewarded")},
       true},
      {AdsMode::Skip, true, {"skipped"}, {tapped, started, Publisher("rw_skipped", 3, Source("FreeSkill"))}, false},
      {AdsMode::Fail, true, {"failed"}, {tapped, started, Publisher("rw_failed", 3, Source("FreeSkill"))}, false},
      {AdsMode::NeverReady, false, {}, {tapped}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::AdsModeName(c.mode));
    // The cases share one fixture, so the service is reset and given its mode before each manager
    // is built, and the manager is destroyed at the end of the pass.
    service().Reset();
    service().Configure(c.mode, 1);
    AdsManager* ads = MakeAds();
    // Starting from 12 tells a reset timer (0) from one left alone (12).
    ads->SetTimer(12);
    capture.Clear();
    called.clear();
    adstest::AdCallbackProbe audio;

    EXPECT_EQ(Tap(ads), c.returned);
    EXPECT_TRUE(called.empty()) << "results come later, on the main thread's pump";
    EXPECT_EQ(audio.silent, c.returned);
    Frame();
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(ads->timer(), c.resetsCooldown ? 0 : 12);
    EXPECT_EQ(audio.heard, (c.returned ? Strings{"started", "stopped"} : Strings{}));
    EXPECT_EQ(ads->adsInFlight(), 0);
    world.Destroy(ads->gameObject());
    Frame();
  }
}

TEST_F(RewardedFlowTest, AFinishedVideoLeavesTheCooldownAloneWhenTheSwitchIsOff) {
  rewardedResetsInterTimer.defaultValue = false;
  AdsManager* ads = MakeAds();
  ads->SetTimer(12);
  ASSERT_TRUE(Tap(ads));
  Frame();
  EXPECT_EQ(called, Strings{"finished"});
  EXPECT_EQ(ads->timer(), 12);
}

// The reward of a free upgrade raises an interstitial trigger from inside the video's completion.
// Judged against the cooldown from before the video, that request showed an interstitial straight
// after the rewarded video; the cooldown is now reset before the reward is paid.
TEST_F(RewardedFlowTest, NoInterstitialStraightAfterARewardedVideoWhoseRewardTriggersOne) {
  auto* listenerObject = world.CreateObject("InterEventListener");
  auto* listener = listenerObject->AddComponent<Quillmark::Services::InterEventListener>();
  listener->remoteIsInterDependOnAction = &interDependOnAction;
  AdsManager* ads = MakeAds();
  ads->SetTimer(100);  // an interstitial would be due
  capture.Clear();
  // Starts at -1, so the later check for 0 also proves that the reward ran.
  int timerSeenByReward = -1;
  ASSERT_TRUE(ads->TryShowRewarded(
      [&] {
        timerSeenByReward = ads->timer();
        Quillmark::Core::InterEventManager::OnUserUpgradeIncome.Raise();
      },
      nullptr, nullptr, Source("FreeDollarIncomeUpgrade")));
  Frame();
  // The first frame delivers the video's result and the reward; the second leaves room for an
  // interstitial to appear if one had been started.
  Frame();
  EXPECT_EQ(timerSeenByReward, 0);
  // "int_tapped" proves the reward's trigger did reach the interstitial request; no interstitial
  // impression follows because the timer already stood at 0.
  EXPECT_EQ(SentNames(), (Strings{"rw_tapped", "rw_impression", "rw_successful", "watch_rewarded", "int_tapped"}));
  EXPECT_FALSE(service().fullScreenAdShowing());
}

// Shows ads until the test answers for the player.
class HoldingPresenter : public platform::AdPresenter {
 public:
  // Keeps the completion instead of calling it, so the ad stays up until the test calls done.
  // There is one slot for both kinds of ad: a second presentation would replace the first
  // completion.
  void PresentInterstitial(platform::AdDone d) override { done = std::move(d); }
  void PresentRewarded(platform::AdDone d) override { done = std::move(d); }
  void SetBannerVisible(bool) override {}
  void OnEnable() override { platform::MediationService::Instance().SetPresenter(this); }
  void OnDisable() override { platform::MediationService::Instance().ClearPresenter(this); }
  platform::AdDone done;
};

TEST_F(RewardedFlowTest, AManagerGoneWhileItsAdIsUpNeitherCallsBackNorLeavesTheSoundOff) {
  service().Configure(AdsMode::ReadyFinish, 1);
  auto* presenter = world.CreateObject("Presenter")->AddComponent<HoldingPresenter>();
  AdsManager* ads = MakeAds();
  adstest::AdCallbackProbe audio;
  ASSERT_TRUE(Tap(ads));
  ASSERT_TRUE(audio.silent);
  // Destroyed between the start and the answer: the manager's removal itself has to bring the
  // sound back, since no result has arrived yet.
  world.Destroy(ads->gameObject());
  Frame();
  EXPECT_FALSE(audio.silent);
  EXPECT_EQ(AdsManager::instance(), nullptr);

  ASSERT_TRUE(presenter->done);
  // The presenter still owns the completion after the manager is gone, so a late answer can be
  // delivered. The frame after it matters, because results reach the reactions only when a frame
  // runs.
  presenter->done(platform::RewardedResult::Finished);
  Frame();
  EXPECT_TRUE(called.empty()) << "the answer for a gone manager is dropped";
  EXPECT_EQ(audio.heard, (Strings{"started", "stopped"}));
}

TEST_F(RewardedFlowTest, ReadinessAndTheDelayHelper) {
  AdsManager* ads = MakeAds(false);
  EXPECT_FALSE(ads->CheckAdsRewardedDownload()) << "not before the service is up";
  Frame();
  EXPECT_TRUE(ads->CheckAdsRewardedDownload());

  // At a time scale of 0 a delay counted in game time would never end. The two waits bracket the
  // one-second delay: nothing at 0.9 s, one call by 1.1 s.
  world.time.timeScale = 0.0f;
  int calls = 0;
  ads->Delay(1.0f, [&] { ++calls; });
  Seconds(0.9);
  EXPECT_EQ(calls, 0);
  Seconds(0.2);
  EXPECT_EQ(calls, 1) << "real seconds, whatever the time scale";
}

TEST_F(RewardedFlowTest, AnEmptyAppKeyStartsNothingAndTheKeyIsNeverLogged) {
  engine::LogCapture log;
  auto* go = world.CreateObject("AdsManager");
  // Inactive while the key is set, so that start-up on activation finds the key already in place.
  go->SetActive(false);
  auto* ads = go->AddComponent<AdsManager>();
  ads->settings.androidAppKey = "";
  go->SetActive(true);
  Frame();
  EXPECT_TRUE(log.Contains("MediationAdsAdaptor => AppKey not found!"));
  EXPECT_FALSE(ads->adaptor()->started());
  EXPECT_FALSE(ads->CheckAdsRewardedDownload());

  world.Destroy(go);
  Frame();
  log.Clear();
  MakeAds();  // key "test-app-key"
  EXPECT_TRUE(service().initialized());
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("test-app-key"), std::string::npos) << line;
}

}  // namespace
