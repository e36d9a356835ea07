// The window's ad overlays presenting for the mediation stand-in: the interstitial's countdown,
// the rewarded video that pays only when watched to the end, the banner strip, input blocking,
// and that an ad torn down with its overlay still answers.
#include "MediationTestKit.h"
#include "app/ads/AdOverlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using platform::AdsMode;
using Strings = std::vector<std::string>;
constexpr double kFrame = 1.0 / 30.0;

// Puts a real overlay in a small world and lets the mediation service present through it. Time
// moves by Frame, while the service's answers are collected when it is pumped, so tests choose
// separately when an ad advances and when its result is heard.
class AdOverlayTest : public mediationtest::MediationFixture {
 protected:
  AdOverlayTest() {
    world.SetClock(clock);  // the overlay counts real time: the test drives it
    engine::UiSystem::Install(world);
    world.screenSize = {1080, 1920};
    // The tests' waiting times are built on these two lengths: 3 s is 90 frames and 6 s is 180.
    settings.interstitialCloseAfterSeconds = 3.0f;
    settings.rewardedVideoSeconds = 6.0f;
    overlay = app::AdOverlay::Create(world, settings);
    Start(AdsMode::ReadyFinish);
  }

  void Seconds(double s) {
    // Rounds to the nearest frame, so 5.5 s is 165 frames; plain truncation could lose one when
    // the quotient falls just below a whole number.
    for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) Frame();
  }
  void Frame() {
    clock->Advance(kFrame);
    world.Tick(kFrame);
  }
  void PumpFrame() {
    Frame();
    service().Pump();
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::World world;
  app::AdOverlaySettings settings;
  // The object belongs to the world. Once a test destroys it, this pointer must not be used until
  // Create has supplied a new one.
  app::AdOverlay* overlay = nullptr;
};

TEST_F(AdOverlayTest, TheInterstitialClosesOnlyAfterItsCountdown) {
  ExpectInterstitialClose();
  service().ShowInterstitial();
  ASSERT_EQ(overlay->screen(), app::AdOverlay::Screen::Interstitial);
  EXPECT_TRUE(world.Find("AdInterstitial"));
  EXPECT_FALSE(world.Find("AdInterstitialClose"));

  Seconds(2.0);
  overlay->CloseInterstitial();
  PumpFrame();
  EXPECT_TRUE(answers.empty()) << "closing is refused during the countdown";
  EXPECT_EQ(overlay->screen(), app::AdOverlay::Screen::Interstitial);

  // With the 60 frames before and the one in PumpFrame, these 30 make 91, just past the 90 of the
  // countdown.
  Seconds(1.0);
  EXPECT_TRUE(overlay->interstitialClosable());
  EXPECT_TRUE(world.Find("AdInterstitialClose"));
  overlay->CloseInterstitial();
  // Checked before the pump: closing clears the screen at once, and the answer is read only after
  // the service has been pumped.
  EXPECT_EQ(overlay->screen(), app::AdOverlay::Screen::None);
  service().Pump();
  EXPECT_EQ(answers, Strings{"closed"});
}

TEST_F(AdOverlayTest, TheRewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    double watched;
    std::string result;
  };
  // The video needs 180 frames. Closing after 165 still gives result:1, the same as closing at
  // once, while exactly 180 already counts as watched and waiting longer changes nothing.
  const std::vector<Case> cases = {
      {"closed at once", 0.0, "result:1"},
      {"closed a moment before the end", 5.5, "result:1"},
      {"watched to the end", 6.0, "result:2"},
      {"left open after the end", 9.0, "result:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The service and the overlay are reused from case to case, so old answers must go or the
    // comparison would see two.
    answers.clear();
    ExpectRewardedResult();
    service().ShowRewarded();
    ASSERT_EQ(overlay->screen(), app::AdOverlay::Screen::Rewarded);
    Seconds(c.watched);
    overlay->CloseRewarded();
    service().Pump();
    EXPECT_EQ(answers, Strings{c.result});
  }
}

TEST_F(AdOverlayTest, AdsRunOnRealTimeWhileTheGameIsPaused) {
  world.time.timeScale = 0.0f;
  ExpectRewardedResult();
  service().ShowRewarded();
  Seconds(3.0);
  // 3 s of the 6 s video is 0.5; the tolerance of 0.02 allows about three and a half frames.
  EXPECT_NEAR(overlay->rewardedProgress(), 0.5f, 0.02f);
  Seconds(3.0);
  EXPECT_TRUE(overlay->rewardedWatched());
}

TEST_F(AdOverlayTest, AFullScreenAdKeepsThePressFromTheGame) {
  ExpectRewardedResult();
  service().ShowRewarded();
  Frame();
  world.input.FeedPointer({540, 700}, true);
  Frame();
  // The raw button still reports the press; it is the query for presses meant for the game world
  // that has to deny it.
  EXPECT_TRUE(world.input.GetMouseButtonDown());
  EXPECT_FALSE(world.input.WorldPointerDown());
}

TEST_F(AdOverlayTest, AnAdTornDownWithItsOverlayStillAnswers) {
  struct Case {
    bool rewarded;
    std::string answer;
  };
  for (const Case& c : {Case{false, "closed"}, Case{true, "result:1"}}) {
    SCOPED_TRACE(c.answer);
    service().Reset();
    answers.clear();
    // Each turn destroys its overlay at the end, so the next one needs a new overlay and a fresh
    // start of the service.
    overlay = app::AdOverlay::Create(world, settings);
    Start(AdsMode::ReadyFinish);
    if (c.rewarded) {
      ExpectRewardedResult();
      service().ShowRewarded();
    } else {
      ExpectInterstitialClose();
      service().ShowInterstitial();
    }
    // No Close method is called here, so the answer has to come from the teardown: a plain close
    // for the interstitial, and the unwatched result for the video.
    world.Destroy(overlay->gameObject());
    Frame();
    service().Pump();
    EXPECT_EQ(answers, Strings{c.answer});
    EXPECT_FALSE(service().hasPresenter());
  }
}

TEST_F(AdOverlayTest, TheBannerStripFollowsTheService) {
  EXPECT_FALSE(overlay->bannerShown());
  service().LoadBanner();
  EXPECT_TRUE(overlay->bannerShown());
  auto* strip = world.Find("AdBanner");
  ASSERT_TRUE(strip);
  // A real banner's size: density-independent pixels, on the safe area's bottom edge.
  struct Case {
    glm::ivec2 window;
    float dpi, safeBottom;
    float bottom, top;  // pixels from the bottom of the window
  };
  // Height scales with dpi / 160 and not with the window: both 160 dpi windows give one
  // bannerHeight, 480 dpi gives three. In the last case 320 dpi gives two, and the safe area's 40
  // pixels lift both edges.
  const std::vector<Case> cases = {
      {{1080, 1920}, 160.0f, 0.0f, 0.0f, settings.bannerHeight},
      {{540, 960}, 160.0f, 0.0f, 0.0f, settings.bannerHeight},
      {{1080, 1920}, 480.0f, 0.0f, 0.0f, 3.0f * settings.bannerHeight},
      {{1080, 2340}, 320.0f, 40.0f, 40.0f, 40.0f + 2.0f * settings.bannerHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.dpi << " dpi");
    world.screenSize = c.window;
    engine::UiSystem::Install(world).dpi = c.dpi;
    engine::UiSystem::Install(world).safeAreaInsets = {0.0f, c.safeBottom, 0.0f, 0.0f};
    // The strip's rectangle is read only after a frame has run with the new window size, dpi and
    // insets.
    Frame();
    const engine::UiRect r = strip->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(r.min.x, 0.0f);
    EXPECT_FLOAT_EQ(r.max.x, static_cast<float>(c.window.x));
    EXPECT_NEAR(r.min.y, c.bottom, 0.01f) << "along the bottom edge";
    EXPECT_NEAR(r.max.y, c.top, 0.01f);
  }
  service().HideBanner();
  EXPECT_FALSE(overlay->bannerShown());
}

TEST_F(AdOverlayTest, OtherModesAnswerWithoutTheOverlay) {
  // In this mode the service answers by itself with the same result as an unwatched video, and the
  // answer still arrives through Pump.
  service().Configure(AdsMode::Skip, 1);
  ExpectRewardedResult();
  service().ShowRewarded();
  EXPECT_EQ(overlay->screen(), app::AdOverlay::Screen::None);
  service().Pump();
  EXPECT_EQ(answers, Strings{"result:1"});
}

}  // namespace
