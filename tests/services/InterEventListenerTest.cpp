// Player actions to interstitial requests: every one of the twenty triggers asks once, with the
// claim screen's parameter set, only while the switch allows it, whatever the bus teardown did.
#include "AdsTestKit.h"
#include "core/EventManager.h"
#include "core/InterEventManager.h"
#include "services/InterEventListener.h"

namespace {

using adstest::Publisher;
using adstest::Source;
using adstest::Strings;
using Quillmark::Core::InterEventManager;
using Quillmark::Services::AdsManager;
using Quillmark::Services::InterEventListener;

// Each test starts with a manager whose cooldown is running and a listener already subscribed, so
// raising an event on the bus is enough to make a request.
class InterEventListenerTest : public adstest::AdsFixture {
 protected:
  InterEventListenerTest() {
    ads = MakeAds();
    ads->SetTimer(0);  // cooldown running: requests are reported and nothing shows
    auto* go = world.CreateObject("InterEventListener");
    // The object stays inactive while the component is added and wired, so that the listener is
    // first enabled with its switch and parameter source already set.
    go->SetActive(false);
    listener = go->AddComponent<InterEventListener>();
    listener->remoteIsInterDependOnAction = &interDependOnAction;
    // The lambda reads panelParams at the time of each request, so a test can change the set after
    // the listener was built.
    listener->activePanelParams = [this] { return panelParams; };
    go->SetActive(true);
    // Setup records are dropped here, so tests can compare everything sent from the start of their
    // body.
    capture.Clear();
  }

  void RaiseAll() {
    // All() hands out base pointers, which cannot be raised. The cast is valid because the events
    // in this list take no arguments; one with an argument would need its own way to be raised.
    for (Quillmark::Core::GameActionBase* e : InterEventManager::All())
      static_cast<Quillmark::Core::GameAction<>*>(e)->Raise();
  }

  AdsManager* ads = nullptr;
  InterEventListener* listener = nullptr;
  // Left empty, it stands for a player who has not reached an end screen yet.
  platform::AnalyticsParams panelParams;
};

TEST_F(InterEventListenerTest, EveryTriggerRequestsOnceWithTheClaimScreensParameters) {
  panelParams = Source("SucceedClaim");
  const auto events = InterEventManager::All();
  // The loop below would pass on an empty list, so the count is asserted first.
  ASSERT_EQ(events.size(), 20u);
  for (Quillmark::Core::GameActionBase* e : events) {
    SCOPED_TRACE(e->name);
    capture.Clear();
    static_cast<Quillmark::Core::GameAction<>*>(e)->Raise();
    EXPECT_EQ(Sent(), (std::vector<platform::AnalyticsRecord>{Publisher("int_tapped", 3, Source("SucceedClaim"))}));
  }
  EXPECT_EQ(ads->timer(), 0);
}

TEST_F(InterEventListenerTest, ARequestBeforeAnyEndScreenCarriesNoParameters) {
  InterEventManager::OnUserBuyModule.Raise();
  EXPECT_EQ(Sent(), (std::vector<platform::AnalyticsRecord>{Publisher("int_tapped", 3)}));
}

TEST_F(InterEventListenerTest, WithTheSwitchOffNothingIsSentAndTheCooldownIsUntouched) {
  interDependOnAction.defaultValue = false;
  // At 100 the cooldown is long over, so a request that slipped past the switch would show an ad
  // instead of being stopped by the timer.
  ads->SetTimer(100);
  RaiseAll();
  Frame();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(service().fullScreenAdShowing());
  // The frame may add a tick, hence at least 100. An ad that closed would have set the timer back
  // to 0.
  EXPECT_GE(ads->timer(), 100);
}

TEST_F(InterEventListenerTest, AnAdFreePlayersTriggerSendsNothing) {
  AdsManager::SetIsNoAds(true);
  RaiseAll();
  // The ad-free check comes before int_tapped in the gate, so not even the request is reported.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InterEventListenerTest, ATriggerPastTheCooldownShowsAnInterstitial) {
  // 30 is the first value that passes the fixture's cooldown; 29 would still be refused.
  ads->SetTimer(30);
  InterEventManager::OnUserMergeModule.Raise();
  EXPECT_TRUE(service().fullScreenAdShowing());
  Frame();
  EXPECT_EQ(SentNames(), (Strings{"int_tapped", "int_impression", "int_successful"}));
  EXPECT_EQ(ads->timer(), 0);
}

TEST_F(InterEventListenerTest, TheListenerSurvivesTheBusTeardown) {
  // The teardown of EventManager must leave the handlers on InterEventManager's events in place.
  Quillmark::Core::EventManager::Destroy();
  InterEventManager::OnUserSellModule.Raise();
  EXPECT_EQ(SentNames(), Strings{"int_tapped"});
}

TEST_F(InterEventListenerTest, SubscribedExactlyWhileEnabled) {
  listener->SetEnabled(false);
  RaiseAll();
  EXPECT_TRUE(Sent().empty());
  for (Quillmark::Core::GameActionBase* e : InterEventManager::All()) EXPECT_EQ(e->HandlerCount(), 0) << e->name;

  // Enabling twice with one disable between them must leave one handler per event. A missed
  // removal would leave two, and one purchase or merge would then ask for two ads.
  listener->SetEnabled(true);
  listener->SetEnabled(false);
  listener->SetEnabled(true);
  InterEventManager::OnUserOpenLootBox.Raise();
  EXPECT_EQ(SentNames(), Strings{"int_tapped"}) << "one action makes one request";
  for (Quillmark::Core::GameActionBase* e : InterEventManager::All()) EXPECT_EQ(e->HandlerCount(), 1) << e->name;

  world.Destroy(listener->gameObject());
  Frame();
  // Destroying the listener must also unsubscribe it, or raising the events now would call into an
  // object that is gone.
  capture.Clear();
  RaiseAll();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InterEventListenerTest, WithNoAdsManagerARequestIsDropped) {
  // The listener outlives the manager here, so it has to look for a manager at each request and
  // cope with finding none.
  world.Destroy(ads->gameObject());
  Frame();
  engine::LogCapture log;
  InterEventManager::OnUserBuyModule.Raise();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(log.Contains("no AdsManager"));
}

}  // namespace
