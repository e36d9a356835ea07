// The interstitial gate in its order: ad-free, start level (or the planet rule), "int_tapped",
// cooldown and readiness; what a shown interstitial reports and resets when it closes; the
// one-time action after the first interstitial.
#include <algorithm>
#include "AdsTestKit.h"

#include "core/EventManager.h"
#include "core/SaveManager.h"
#include "engine/ui/Canvas.h"

namespace {

using adstest::Publisher;
using adstest::Source;
using adstest::Strings;
using Quillmark::Core::SaveManager;
using Quillmark::Services::AdsManager;

class InterstitialGateTest : public adstest::AdsFixture {};

TEST_F(InterstitialGateTest, TheGateDecidesInItsOrder) {
  // The defaults describe a request that passes each step, so a row names just what it changes
  // plus the outcome. closedAtOnce has no default but becomes false when a row leaves it out.
  // Designated initializers must follow the declaration order, so reordering these fields breaks
  // the rows.
  struct Case {
    const char* name;
    bool noAds = false;
    int startLevel = 1;
    int currentPlanet = 0;
    int levelsDone = 1;  // "lift_off_success"
    int timer = 30;
    platform::AdsMode mode = platform::AdsMode::Finish;
    bool returned;
    bool closedAtOnce;
    Strings sent;  // before any frame runs
  };
  // int_successful is absent because it is sent on closing, and this list is compared before a
  // frame runs.
  const Strings tappedAndShown = {"int_tapped", "int_impression"};
  // With start level 3, two levels done fail and three pass, so the limit is inclusive. A start
  // level of -1 switches to the planet rule, where 50 finished levels do not help on planet 0.
  // Level refusals send nothing, while cooldown and readiness refusals come after int_tapped and
  // do report it.
  const std::vector<Case> cases = {
      {.name = "ad-free: closed at once, nothing reported", .noAds = true, .returned = true, .closedAtOnce = true},
      {.name = "ad-free beats a failing level gate",
       .noAds = true,
       .startLevel = 9,
       .returned = true,
       .closedAtOnce = true},
      {.name = "start level 3 with 2 levels done", .startLevel = 3, .levelsDone = 2, .returned = false},
      {.name = "start level 3 with 3 levels done",
       .startLevel = 3,
       .levelsDone = 3,
       .returned = true,
       .sent = tappedAndShown},
      {.name = "planet rule on planet 0", .startLevel = -1, .levelsDone = 50, .returned = false},
      {.name = "planet rule on planet 1",
       .startLevel = -1,
       .currentPlanet = 1,
       .returned = true,
       .sent = tappedAndShown},
      {.name = "cooldown running", .timer = 29, .returned = false, .sent = {"int_tapped"}},
      {.name = "cooldown just over", .timer = 30, .returned = true, .sent = tappedAndShown},
      {.name = "nothing ready", .mode = platform::AdsMode::NeverReady, .returned = false, .sent = {"int_tapped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::SetBool(SaveManager::isNoAds, c.noAds);
    SaveManager::SetInt(SaveManager::currentPlanet, c.currentPlanet);
    SaveManager::SetInt(SaveManager::lift_off_success, c.levelsDone);
    interStartLevel.defaultValue = c.startLevel;
    // The service is reset and configured before the manager is made, so each manager starts under
    // its own case's mode.
    service().Reset();
    service().Configure(c.mode, 1);
    AdsManager* ads = MakeAds();
    ads->SetTimer(c.timer);
    capture.Clear();

    int closed = 0;
    const bool returned = ads->TryShowInterstitial([&] { ++closed; }, Source("SucceedNoThanks"));
    EXPECT_EQ(returned, c.returned);
    // For an ad-free player the callback runs inside the call itself; for a shown ad it waits
    // until the ad closes in the frame below.
    EXPECT_EQ(closed, c.closedAtOnce ? 1 : 0);
    EXPECT_EQ(SentNames(), c.sent);
    Frame();
    EXPECT_EQ(closed, c.returned ? 1 : 0) << "onClosed runs exactly when the call returned true";
    // Each case gets a new manager, so the old one has to be gone before the next is made.
    world.Destroy(ads->gameObject());
    Frame();
  }
}

TEST_F(InterstitialGateTest, AShownInterstitialReportsResetsAndUnmutesWhenItCloses) {
  AdsManager* ads = MakeAds();
  ads->SetTimer(45);
  capture.Clear();
  // Given the capture, the probe notes how many records had been sent when each callback ran,
  // which lets the test order callbacks against analytics.
  adstest::AdCallbackProbe audio(&capture);
  Strings order;
  // The timer is read inside the callback: 45 there and 0 afterwards proves that the reset follows
  // onClosed.
  ASSERT_TRUE(ads->TryShowInterstitial([&] { order.push_back("onClosed timer=" + std::to_string(ads->timer())); },
                                       Source("PlanetClaim")));
  EXPECT_TRUE(audio.silent) << "silent while the ad is up";
  EXPECT_EQ(ads->adsInFlight(), 1);
  Frame();
  EXPECT_EQ(order, Strings{"onClosed timer=45"}) << "onClosed runs before the cooldown reset";
  EXPECT_EQ(ads->timer(), 0);
  EXPECT_EQ(ads->adsInFlight(), 0);
  EXPECT_FALSE(audio.silent);
  const std::vector<platform::AnalyticsRecord> expected = {
      Publisher("int_tapped", 3, Source("PlanetClaim")),
      Publisher("int_impression", 3, Source("PlanetClaim")),
      Publisher("int_successful", 3, Source("PlanetClaim")),
  };
  EXPECT_EQ(Sent(), expected);
  // Sound stops after int_tapped and int_impression, and returns once int_successful makes three.
  // The one-time action comes last, so whatever it opens appears with the sound already back.
  EXPECT_EQ(audio.heard, (Strings{"started after 2", "stopped after 3", "first interstitial after 3"}));
}

TEST_F(InterstitialGateTest, TheFirstInterstitialActionRunsOnceEver) {
  // Made without a capture, so the probe records plain names without the "after" counts.
  adstest::AdCallbackProbe popup;
  AdsManager* ads = MakeAds();
  for (int i = 0; i < 3; ++i) {
    // Each closed ad sets the timer back to 0, so it has to be raised again or the next request
    // would fail on the cooldown.
    ads->SetTimer(100);
    // A null callback and an empty parameter set are both accepted.
    ASSERT_TRUE(ads->TryShowInterstitial(nullptr, {}));
    Frame();
  }
  EXPECT_TRUE(AdsManager::IsFirstInterstitialShown());
  EXPECT_EQ(std::count(popup.heard.begin(), popup.heard.end(), "first interstitial"), 1);

  // A new level scene's manager reads the stored flag: still once.
  world.Destroy(ads->gameObject());
  Frame();
  ads = MakeAds();
  ads->SetTimer(100);
  ASSERT_TRUE(ads->TryShowInterstitial(nullptr, {}));
  Frame();
  // The probe is never cleared, so a total of 1 covers all four interstitials and both managers.
  EXPECT_EQ(std::count(popup.heard.begin(), popup.heard.end(), "first interstitial"), 1);
}

TEST_F(InterstitialGateTest, AnAdFreePlayerStillSeesRewardedVideos) {
  // The ad-free flag stops interstitials alone; a rewarded video is the player's own choice and
  // still has to pay out.
  AdsManager::SetIsNoAds(true);
  AdsManager* ads = MakeAds();
  bool paid = false;
  EXPECT_TRUE(ads->TryShowRewarded([&] { paid = true; }, nullptr, nullptr, Source("FreeSkill")));
  Frame();
  EXPECT_TRUE(paid);
}

TEST_F(InterstitialGateTest, AnAdFreePlayersGameStartHidesTheBanner) {
  auto* bannerArea = world.CreateObject("BannerCanvas")->AddComponent<engine::Canvas>();
  AdsManager* ads = MakeAds(false);
  // The canvas is wired before the first frame, so it is in place when the banner loads.
  ads->bannerCanvas = bannerArea;
  Frame();  // the service starts and loads its banner
  ASSERT_TRUE(service().bannerVisible());

  Quillmark::Core::EventManager::OnGameStarted.Raise();
  EXPECT_TRUE(service().bannerVisible()) << "a player with ads keeps the banner";
  AdsManager::SetIsNoAds(true);
  // The flag alone hides nothing in this test; the banner goes when the next game start is raised,
  // and both the service's banner and its canvas must be off.
  Quillmark::Core::EventManager::OnGameStarted.Raise();
  EXPECT_FALSE(service().bannerVisible());
  EXPECT_FALSE(bannerArea->enabled());
}

}  // namespace
