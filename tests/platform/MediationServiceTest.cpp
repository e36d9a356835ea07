// The mediation stand-in: what each --ads mode answers, that answers come later on the pump,
// that a shown ad always answers, the banner, and the simulated revenue.
#include <thread>

#include "MediationTestKit.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

using platform::AdsMode;
using Strings = std::vector<std::string>;

class MediationServiceTest : public mediationtest::MediationFixture {};

TEST_F(MediationServiceTest, EachModeDecidesReadinessAndOutcome) {
  struct Case {
    AdsMode mode;
    bool ready;
    Strings interstitial;  // answers after showing an interstitial and pumping
    Strings rewarded;      // answers after showing a rewarded video and pumping
  };
  // Fail and NeverReady differ only in readiness: an ad that fails says it is ready, then gives no
  // impression. Both still answer "closed" and "result:0", so a caller waiting for its callback is
  // not left hanging. The result number is the RewardedResult cast to int: 2 for a finished video,
  // 1 for a skipped one, 0 for a failed one.
  const std::vector<Case> cases = {
      {AdsMode::ReadyFinish, true, {"impression:interstitial", "closed"}, {"impression:rewarded_video", "result:2"}},
      {AdsMode::Finish, true, {"impression:interstitial", "closed"}, {"impression:rewarded_video", "result:2"}},
      {AdsMode::Skip, true, {"impression:interstitial", "closed"}, {"impression:rewarded_video", "result:1"}},
      {AdsMode::Fail, true, {"closed"}, {"result:0"}},
      {AdsMode::NeverReady, false, {"closed"}, {"result:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::AdsModeName(c.mode));
    // Listen adds a listener on each pass, so the single impression expected per ad relies on this
    // reset dropping the one from the pass before.
    service().Reset();
    answers.clear();
    Start(c.mode);
    Listen();
    EXPECT_EQ(service().IsInterstitialReady(), c.ready);
    EXPECT_EQ(service().IsRewardedReady(), c.ready);

    ExpectInterstitialClose();
    service().ShowInterstitial();
    EXPECT_TRUE(answers.empty()) << "answers never come inside the call that asked";
    service().Pump();
    EXPECT_EQ(answers, c.interstitial);

    answers.clear();
    ExpectRewardedResult();
    service().ShowRewarded();
    EXPECT_TRUE(answers.empty());
    service().Pump();
    EXPECT_EQ(answers, c.rewarded);
    EXPECT_FALSE(service().fullScreenAdShowing());
  }
}

TEST_F(MediationServiceTest, NothingIsReadyBeforeTheServiceHasStarted) {
  // Configures by hand because Start also pumps, which would hide the gap between Init returning
  // and the service being started.
  service().Configure(AdsMode::Finish, 1);
  engine::LogCapture log;
  EXPECT_FALSE(service().Init(""));
  EXPECT_TRUE(log.Contains("no app key"));

  int notified = 0;
  // Added before the pump that delivers the notification. The refused Init above must not count as
  // a start, nor stop the next one from succeeding.
  service().onInitialized.Add([&] { ++notified; });
  ASSERT_TRUE(service().Init("secret-key-123"));
  EXPECT_FALSE(service().IsRewardedReady()) << "started only once the notification has come";
  EXPECT_EQ(notified, 0);
  service().Pump();
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(service().IsRewardedReady());
  EXPECT_FALSE(log.Contains("secret-key-123")) << "the app key is never logged";
}

TEST_F(MediationServiceTest, NoSecondFullScreenAdWhileOneIsShowing) {
  Start(AdsMode::Finish);
  ExpectRewardedResult();
  service().ShowRewarded();
  EXPECT_TRUE(service().fullScreenAdShowing());
  EXPECT_FALSE(service().IsInterstitialReady());
  EXPECT_FALSE(service().IsRewardedReady());
  service().Pump();
  // The pump that delivers the rewarded answer also ends the ad, which makes the other kind
  // available again.
  EXPECT_TRUE(service().IsInterstitialReady());
}

TEST_F(MediationServiceTest, EachPendingCallbackFiresOnceAndIsReplacedBySettingAnother) {
  Start(AdsMode::Finish);
  int first = 0, second = 0;
  service().SetInterstitialClosedCallback([&] { ++first; });
  service().SetInterstitialClosedCallback([&] { ++second; });
  service().ShowInterstitial();
  service().Pump();
  // The first showing used up the callback, so this one closes without telling anyone and second
  // stays at 1.
  service().ShowInterstitial();  // no callback pending now
  service().Pump();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MediationServiceTest, WorkPostedFromAnotherThreadRunsOnThePump) {
  Start(AdsMode::Finish);
  std::thread::id ranOn;
  std::thread poster([&] { service().Post([&] { ranOn = std::this_thread::get_id(); }); });
  poster.join();
  // A default id stands for no thread, so equality here shows the work was only queued, not run by
  // the poster. The join comes first so that the post has surely happened.
  EXPECT_EQ(ranOn, std::thread::id());
  // Pump returns how many pieces of work it ran. Start has already pumped the start-up
  // notification, which leaves just the posted one.
  EXPECT_EQ(service().Pump(), 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MediationServiceTest, WorkPostedWhilePumpingWaitsForTheNextPump) {
  Start(AdsMode::Finish);
  Strings order;
  service().Post([&] {
    order.push_back("first");
    // Posted from inside a running pump. If the same pump ran it too, work that keeps reposting
    // itself would never let that call return.
    service().Post([&] { order.push_back("second"); });
  });
  service().Pump();
  EXPECT_EQ(order, Strings{"first"});
  service().Pump();
  EXPECT_EQ(order, (Strings{"first", "second"}));
}

TEST_F(MediationServiceTest, ThePumpSystemDeliversOncePerFrame) {
  engine::World world;
  platform::MediationService::InstallPump(world);
  Start(AdsMode::Finish);
  ExpectInterstitialClose();
  service().ShowInterstitial();
  world.Tick(1.0 / 30.0);
  // Nothing here calls Pump after showing the ad, so the answer can only come from the tick. There
  // is no impression entry because this test does not call Listen.
  EXPECT_EQ(answers, Strings{"closed"});
}

TEST_F(MediationServiceTest, BannerLoadsVisibleHidesAndNeverLoadsWithoutFill) {
  struct Case {
    AdsMode mode;
    bool loaded;
  };
  for (const Case& c : {Case{AdsMode::Finish, true}, Case{AdsMode::NeverReady, false}}) {
    SCOPED_TRACE(platform::AdsModeName(c.mode));
    service().Reset();
    answers.clear();
    Start(c.mode);
    Listen();
    service().LoadBanner();
    service().Pump();
    EXPECT_EQ(service().bannerVisible(), c.loaded);
    EXPECT_EQ(answers, c.loaded ? Strings{"impression:banner"} : Strings{});
    // Also called when no banner was loaded, where it must simply leave the banner hidden.
    service().HideBanner();
    EXPECT_FALSE(service().bannerVisible());
  }
}

TEST_F(MediationServiceTest, RevenueFollowsTheSeedAndStaysInItsBand) {
  // Restarts the service with the given seed and shows five interstitials, each pumped to its end
  // because a second cannot show over the first. The list is returned by value, since the next
  // call clears the shared one.
  auto revenuesFor = [&](uint64_t seed) {
    service().Reset();
    revenues.clear();
    Start(AdsMode::Finish, seed);
    Listen();
    for (int i = 0; i < 5; ++i) {
      service().ShowInterstitial();
      service().Pump();
    }
    return revenues;
  };
  const std::vector<double> a = revenuesFor(11);
  const std::vector<double> b = revenuesFor(11);
  const std::vector<double> c = revenuesFor(12);
  EXPECT_EQ(a, b);
  // Also fails if no revenue was recorded at all, as two empty lists would be equal.
  EXPECT_NE(a, c);
  for (double r : a) {
    EXPECT_GE(r, 0.005);
    EXPECT_LE(r, 0.015);
  }
}

TEST_F(MediationServiceTest, ModeNamesReadBackAndUnknownNamesAreRefused) {
  for (const std::string& name : platform::AdsModeNames()) {
    AdsMode mode = AdsMode::Fail;
    ASSERT_TRUE(platform::ParseAdsMode(name, mode)) << name;
    EXPECT_EQ(platform::AdsModeName(mode), name);
  }
  // Holds a value that a refused name must leave as it was, so callers can keep their default when
  // parsing fails.
  AdsMode untouched = AdsMode::Skip;
  EXPECT_FALSE(platform::ParseAdsMode("always", untouched));
  EXPECT_EQ(untouched, AdsMode::Skip);
}

}  // namespace
