// The speed arc decides at enable time whether it hears lift-off, and lets go of exactly what it
// took: with the remote switch flipped while a level is shown, a retry (which reloads the level)
// leaves every handler list of the bus as a fresh run with the new switch has it (the arc on
// lift-off, the boost slider on the arc's click or on lift-off), in both directions.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "flight/LiftOffArcController.h"
#include "platform/RemoteConfig.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::Core::EventManager;

class LiftOffArcReloadTest : public GameRunFixture {
 protected:
  // The arc shows from the second planet on.
  static constexpr int kSecondPlanet = 1;

  static void SetSwitch(bool on) { platform::RemoteConfig::Instance().Set("speed_arc_on", on); }

  // Every event of the bus, by name, with its handler count now.
  static std::map<std::string, int> BusCounts() {
    std::map<std::string, int> counts;
    for (const Quillmark::Core::GameActionBase* e : EventManager::All()) counts[e->name] = e->HandlerCount();
    return counts;
  }

  // The bus of a fresh run of the second planet with the switch as given.
  std::map<std::string, int> FreshRunBus(bool on) {
    Save("currentPlanet", kSecondPlanet);
    SetSwitch(on);
    Start();
    Frames(3);
    auto counts = BusCounts();
    Stop();
    return counts;
  }
};

TEST_F(LiftOffArcReloadTest, ARetryAfterTheSwitchFlipsLeavesTheBusOfAFreshRun) {
  const auto withArc = FreshRunBus(true);
  const auto withoutArc = FreshRunBus(false);
  ASSERT_GT(withArc.at("OnSpeedArcClicked"), withoutArc.at("OnSpeedArcClicked"))
      << "on the second planet with the switch on, the boost slider waits for the arc";

  struct Case {
    const char* name;
    bool onAtFirstLoad, onAtReload;
    std::map<std::string, int> expected;
  };
  const Case cases[] = {{"on, then off", true, false, withoutArc}, {"off, then on", false, true, withArc}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save("currentPlanet", kSecondPlanet);
    SetSwitch(c.onAtFirstLoad);
    Start();
    Frames(3);
    ASSERT_NE(w().FindObjectOfType<Quillmark::ClaimArc::LiftOffArcController>(true), nullptr);

    SetSwitch(c.onAtReload);
    EventManager::OnLevelRetried.Raise();
    Frames(3);

    EXPECT_EQ(BusCounts(), c.expected);
    EXPECT_NE(w().FindObjectOfType<Quillmark::ClaimArc::LiftOffArcController>(true), nullptr);
    Stop();
  }
}

}  // namespace
