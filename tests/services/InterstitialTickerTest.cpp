// The interstitial cooldown's one-second ticker: real or game seconds, kept in the store, and kept
// or restarted when a new level scene makes a new manager.
#include "AdsTestKit.h"
#include "core/SaveManager.h"

namespace {

using Quillmark::Core::SaveManager;
using Quillmark::Services::AdsManager;

class InterstitialTickerTest : public adstest::AdsFixture {};

TEST_F(InterstitialTickerTest, CountsRealOrGameSecondsAsTheSwitchSays) {
  struct Case {
    const char* name;
    bool gameTime;
    float timeScale;
    double seconds;
    int counted;
  };
  // Spans end between ticks, so rounding cannot move a count: 3.5 real seconds give 3 whole ticks
  // at any time scale. In game time, 4.5 seconds at half speed are 2.25 game seconds, which give
  // 2, and a paused game gives 0.
  const std::vector<Case> cases = {
      {"real time, running", false, 1.0f, 3.5, 3}, {"real time, paused", false, 0.0f, 3.5, 3},
      {"real time, slowed", false, 0.5f, 3.5, 3},  {"game time, running", true, 1.0f, 3.5, 3},
      {"game time, paused", true, 0.0f, 3.5, 0},   {"game time, slowed", true, 0.5f, 4.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameSpeedAffectsInterTimer.defaultValue = c.gameTime;
    world.time.timeScale = c.timeScale;
    AdsManager* ads = MakeAds(false);
    // Starts each case from zero, whatever count the case before left in the store.
    ads->SetTimer(0);
    Seconds(c.seconds);
    EXPECT_EQ(ads->timer(), c.counted);
    // The fallback of -1 tells a count that was never stored from a stored 0, which matters for
    // the paused case.
    EXPECT_EQ(store().GetInt("interTimer", -1), c.counted) << "every second is stored";
    // A manager left alive would keep ticking beside the next one.
    world.Destroy(ads->gameObject());
    Frame();
  }
}

TEST_F(InterstitialTickerTest, ThePersistentSwitchKeepsOrRestartsTheCountForANewManager) {
  for (bool persistent : {true, false}) {
    SCOPED_TRACE(persistent);
    persistentInterTimer.defaultValue = persistent;
    // The count is stored before the manager is made, since the manager decides at its start
    // whether to take it over.
    SaveManager::SetInt(SaveManager::interTimer, 25);
    AdsManager* ads = MakeAds(false);
    EXPECT_EQ(ads->timer(), persistent ? 25 : 0);
    Seconds(1.5);
    // 1.5 seconds hold one tick, so 25 becomes 26 and a restarted 0 becomes 1.
    EXPECT_EQ(ads->timer(), persistent ? 26 : 1);
    world.Destroy(ads->gameObject());
    Frame();
  }
}

TEST_F(InterstitialTickerTest, TheCooldownIsOverOnceTheTimerReachesTheRemoteValue) {
  AdsManager* ads = MakeAds();
  // The limit changes after the manager was made and still counts, so it is read when the question
  // is asked. After 2.5 seconds the timer is 2, and reaching the limit is enough.
  interTimer.defaultValue = 2.0f;
  ads->SetTimer(0);
  EXPECT_FALSE(ads->IsInterstitalCooldownFinished());
  Seconds(2.5);
  EXPECT_TRUE(ads->IsInterstitalCooldownFinished());
  ads->ResetInterstitialCooldown();
  EXPECT_FALSE(ads->IsInterstitalCooldownFinished());
}

TEST_F(InterstitialTickerTest, TheTickerStopsWithItsManager) {
  AdsManager* ads = MakeAds(false);
  ads->SetTimer(0);
  Seconds(1.5);
  world.Destroy(ads->gameObject());
  Seconds(3.0);
  // One tick ran before the destroy, and three more seconds add nothing. The count is read from
  // the store because the manager is gone.
  EXPECT_EQ(SaveManager::GetInt(SaveManager::interTimer, -1), 1);
}

}  // namespace
