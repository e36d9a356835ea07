// The one reset of the process-wide owners puts each of them back to how a fresh process finds
// it, so what one test leaves behind never reaches the next.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/run/GamePorts.h"
#include "core/ProcessReset.h"
#include "engine/Log.h"
#include "services/AdsManager.h"

namespace {

using namespace Quillmark;

// Calls the reset in the middle of a test, where GameFixture runs it only before and after.
class ProcessResetTest : public GameFixture {
 protected:
  // The reset also lets go of the current World; the test goes on with its own.
  void Reset() {
    testing_support::ResetProcessState();
    engine::World::SetCurrent(&world);
  }
};

// A handler with no effect, used where a list just needs an entry.
void Nothing() {}

TEST_F(ProcessResetTest, EveryOwnerIsBackToItsStartState) {
  // One process-wide owner: dirty changes it, and fresh tells whether it is back at its start
  // state. A new owner in ResetProcessState can be covered by adding a row.
  struct Case {
    const char* owner;
    std::function<void()> dirty;
    std::function<bool()> fresh;
  };
  // Some rows change an owner by one route and check it by another: the ad-playback handler is
  // added through AdsManager and looked for in AdPlayback. The play log row leaves its object in
  // the world, so the reset alone has to clear the static instance. The ports row installs again
  // what the fixture's constructor had installed, because the resets of earlier rows have removed
  // it.
  const std::vector<Case> cases = {
      {"bus handlers", [] { Core::EventManager::OnGameStarted += &Nothing; },
       [] { return Core::EventManager::OnGameStarted.HandlerCount() == 0; }},
      {"player-action handlers", [] { Core::InterEventManager::OnUserBuyModule += &Nothing; },
       [] { return Core::InterEventManager::OnUserBuyModule.HandlerCount() == 0; }},
      {"ad-playback lists", [] { Services::AdsManager::OnAnyAdVideoStarted.Add(&Nothing); },
       [] { return Core::AdPlayback::OnAnyAdVideoStarted.empty(); }},
      {"first-interstitial list", [] { Services::AdsManager::OnFirstInterstitialFinished.Add(&Nothing); },
       [] { return Services::AdsManager::OnFirstInterstitialFinished.empty(); }},
      {"the store", [] { engine::PrefsStore::Instance().SetInt("FirstLoad", 2); },
       [] { return !engine::PrefsStore::Instance().HasKey("FirstLoad"); }},
      {"the settings", [] { SettingsAssets::Instance().music()->currentValue = false; },
       [] { return SettingsAssets::Instance().music()->currentValue; }},
      {"the developer switch", [] { UIManager::isGodMode = true; }, [] { return !UIManager::isGodMode; }},
      {"the saga map flag", [] { Economy::CurrencyManager::isSagaMapShowedPerPlanetSession = true; },
       [] { return !Economy::CurrencyManager::isSagaMapShowedPerPlanetSession; }},
      {"the screen wish", [] { platform::ScreenSettings::SetNeverSleep(true); },
       [] { return !platform::ScreenSettings::neverSleep(); }},
      {"the mediation key",
       [] {
         platform::MediationSettings s;
         // Any key other than the placeholder will do, as fresh compares with the placeholder.
         s.androidAppKey = "someone-elses";
         platform::MediationSettings::SetCurrent(s);
       },
       [] {
         return platform::MediationSettings::Current().androidAppKey == platform::MediationSettings::kPlaceholderAppKey;
       }},
      {"the game state", [] { Core::GameStateVariable::Shared().state = GameState::Fail; },
       [] { return Core::GameStateVariable::Shared().state == GameState::Pregame; }},
      {"the play log", [this] { world.CreateObject("PlayLog")->AddComponent<Core::SaveToLogs>(); },
       [] { return Core::SaveToLogs::instance == nullptr; }},
      {"the economy's ports", [] { app::InstallGamePorts(); },
       [] { return !Economy::RewardedOfferPort::Installed() && Economy::ModuleLevelsPort::Current() == nullptr; }},
      {"the event log",
       [] {
         platform::EventLog::Append({{"event", "x"}});
       },
       [] { return platform::EventLog::Recent().empty(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    c.dirty();
    // Proves that dirty had an effect; otherwise a row whose change did nothing would pass without
    // testing the reset. ASSERT ends the test there.
    ASSERT_FALSE(c.fresh()) << "the case must change something";
    // Run after each row, so the next one starts from a fresh state.
    Reset();
    EXPECT_TRUE(c.fresh());
  }
}

// Regression: the ads policy said "no remote value wired" once per process, so the second test to
// build an unwired policy never saw its warning.
TEST_F(ProcessResetTest, AWarningGivenOnceIsGivenAgainAfterTheReset) {
  // The same component is used before and after the reset. The repeated warning therefore comes
  // from the cleared once-only record and not from a new object.
  auto* ads = world.CreateObject("AdsManager")->AddComponent<Services::AdsManager>();
  engine::LogCapture log;
  ads->IsInterstitalCooldownFinished();
  EXPECT_TRUE(log.Contains("no remote value wired for the interstitial cooldown"));
  // Emptied so that the next check sees only what the second call logs.
  log.Clear();
  ads->IsInterstitalCooldownFinished();
  // Searches for a shorter part of the message than the positive checks, so a differently worded
  // ending would be caught too.
  EXPECT_FALSE(log.Contains("no remote value wired")) << "once is enough within a run";
  // The capture is still empty here, so the warning found below must come from the call after the
  // reset.
  Reset();
  ads->IsInterstitalCooldownFinished();
  EXPECT_TRUE(log.Contains("no remote value wired for the interstitial cooldown"));
}

}  // namespace
