// The idle economy pays each reached planet for the missions its rocket flew: on the level's first
// frame for the time the game was closed (moving the stored date over them and keeping the
// phase), and, once the tutorial's cash-box step is played, at every arrival the one-second check
// sees. A credit never passes the cap, never goes below what the box holds, and survives a clock
// set back, set centuries ahead, or a stored date that cannot be read.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "core/RemoteValueLibrary.h"
#include "core/SaveManager.h"
#include "core/ScopedTimeZone.h"
#include "core/ValueNames.h"
#include "world/IdleManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "world/PlanetsData.h"

using namespace Quillmark;
using namespace Quillmark::Economy;
using namespace std::chrono;
using Core::EventManager;

namespace {

// Counts the full-box reports per planet.
struct FullBoxes {
  std::vector<int> planets;
  void OnFull(int p) { planets.push_back(p); }
};

PlanetData Planet(int liftOff, int arrive, int64_t revenue, bool dummy = false) {
  PlanetData d;
  d.isDummy = dummy;
  d.idleParameters.liftOffSecond = liftOff;
  d.idleParameters.arriveSecond = arrive;
  d.idleParameters.initialRevenue = revenue;
  d.idleParameters.initialUpgradeCost = 5 * revenue;
  d.idleParameters.cashBox.cashBoxSlotList = {{CurrencyType::Dollar, revenue * 10}, {CurrencyType::Diamond, 0}};
  return d;
}

class IdleManagerTest : public GameFixture {
 protected:
  // The calendar runs with the frames, as in a headless run.
  IdleManagerTest() {
    assets = InstallShippedAssets();
    world.SetWallClock(calendar);
  }

  // Planets 0 to 2 reached (60/120 s missions at 100, 200 and 300 a mission), a filler at 3 and
  // a real record behind it at 4.
  void Build(int current = 2) {
    auto planets = std::make_shared<PlanetsData>();
    planets->data = {Planet(60, 120, 100), Planet(60, 120, 200), Planet(60, 120, 300), Planet(60, 120, 100, true),
                     Planet(60, 120, 100)};
    Core::SaveManager::SetInt(Core::SaveManager::currentPlanet, current);
    auto* go = world.CreateObject("Managers");
    idle = go->AddComponent<IdleManager>();
    idle->planetsData = planets;
    idle->remoteCashBoxCapacityMultiplier =
        &Core::RemoteValueLibrary::Instance().Get(Core::RemoteNames::remoteCashBoxCapacityMultiplier);
    data = planets;
  }
  void Frame(double seconds = 1.0 / 30.0) {
    clock->Advance(seconds);
    world.Tick(seconds);
  }
  // `seconds` of play: the calendar moves with the frames.
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds * 30.0 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }
  void StoreDate(int p, system_clock::time_point t) {
    store().SetString(std::to_string(p) + "lastLiftOffDate", engine::FormatDate(t));
  }
  system_clock::time_point StoredDate(int p) {
    return engine::ParseDate(store().GetString(std::to_string(p) + "lastLiftOffDate")).value_or(system_clock::time_point{});
  }
  void StoreBox(int p, int64_t amount) { store().SetString(std::to_string(p) + "Dollar", std::to_string(amount)); }
  int64_t Box(int p) { return std::stoll(store().GetString(std::to_string(p) + "Dollar", "0")); }

  static constexpr system_clock::time_point kNow = sys_days{2026y / July / 14} + 12h;
  // The system clock counts nanoseconds in 64 bits, so its calendar ends in 2262.
  static constexpr system_clock::time_point kEndOfClock = sys_days{2262y / January / 1} + 0h;
  testing_support::ScopedTimeZone zone;
  std::shared_ptr<engine::RunWallClock> calendar = std::make_shared<engine::RunWallClock>(kNow, clock);
  GameAssets assets;
  std::shared_ptr<const PlanetsData> data;
  IdleManager* idle = nullptr;
};

TEST_F(IdleManagerTest, TheFirstFrameCreditsTheMissionsSinceTheStoredDateAndKeepsThePhase) {
  StoreDate(0, kNow - 500s);  // 2 missions, 140 s into the third (lifted, 40 s to go)
  StoreDate(1, kNow - 60s);   // on the pad, 0 s left
  StoreDate(4, kNow - 5000s); // behind the filler: never reached
  store().SetInt("1Booster", 3);
  Build();
  EXPECT_EQ(Box(0), 0) << "nothing before the first frame";
  Frame();
  EXPECT_EQ(Box(0), 2 * 100);
  EXPECT_EQ(StoredDate(0), kNow - 140s);
  EXPECT_EQ(Box(1), 0);
  EXPECT_EQ(StoredDate(1), kNow - 60s);
  EXPECT_EQ(StoredDate(2), kNow) << "a planet read for the first time starts now";
  EXPECT_FALSE(store().HasKey("4Dollar"));
  EXPECT_FALSE(store().HasKey("3lastLiftOffDate")) << "the credit stops at the first filler";
  EXPECT_FALSE(store().dirty()) << "the first-frame step is committed at once";
}

TEST_F(IdleManagerTest, TheCreditStopsAtTheCapAndReportsAFullBoxOnEveryCreditNearIt) {
  struct Case {
    const char* what;
    int64_t box;
    int level;
    seconds ago;
    int64_t after;
    bool full;
  };
  // Planet 0: 100 a mission, `cappacity` 1,000; the credit's cap is 100 x level x 10.
  const std::vector<Case> cases = {
      {"one mission into an empty box", 0, 1, 180s, 100, false},
      {"to five short of the cap", 895, 1, 0s, 895, false},
      {"at five short of the cap", 995, 1, 0s, 995, true},
      {"past the cap", 950, 1, 360s, 1000, true},
      {"a full box stays full and reports again", 1000, 1, 180s, 1000, true},
      {"level 2 doubles the mission and the cap", 1800, 2, 180s, 2000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    InstallShippedAssets();
    StoreBox(0, c.box);
    StoreDate(0, kNow - c.ago);
    store().SetInt("0Booster", c.level);
    FullBoxes full;
    EventManager::OnAnyCashBoxFull += {&full, &FullBoxes::OnFull};
    Build(0);
    Frame();
    EXPECT_EQ(Box(0), c.after);
    EXPECT_EQ(full.planets, c.full ? std::vector<int>{0} : std::vector<int>{});
    DestroyScene();
  }
}

// Regression: a negative elapsed time debited the box (below 0 if need be), a clock set
// centuries ahead wrapped the mission count and the credit, and an unreadable date had no
// fallback.
TEST_F(IdleManagerTest, ClockFaultsNeverDebitOrWrapTheBoxAndReanchorTheDate) {
  struct Case {
    const char* what;
    std::string date;  // the stored text
    system_clock::time_point now;
    int64_t after;  // planet 0's box, which held 500
    bool reanchored;  // the stored date is now afterwards
  };
  const auto summerNight = sys_days{2026y / October / 25} + 0h + 31min;  // 2:31 summer time, before the change
  const std::vector<Case> cases = {
      {"the clock set back 100 s", engine::FormatDate(kNow + 100s), kNow, 500, true},
      {"a date written in the repeated summer-time hour", "10/25/2026 2:30:00 AM", summerNight, 500, false},
      {"30 days closed: every box at its cap", engine::FormatDate(kNow - days(30)), kNow, 1000, false},
      {"a date written by a clock misset to the year 9999", "12/01/9999 1:00:00 PM", kNow, 500, true},
      {"the calendar at the far end of the clock", engine::FormatDate(kNow), kEndOfClock, 1000, false},
      {"a date that cannot be read", "the day after tomorrow", kNow, 500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    InstallShippedAssets();
    world.SetWallClock(calendar);
    calendar->Set(c.now);
    StoreBox(0, 500);
    store().SetString("0lastLiftOffDate", c.date);
    engine::LogCapture log;
    Build(0);
    Frame();
    EXPECT_EQ(Box(0), c.after);
    EXPECT_LE(StoredDate(0), floor<seconds>(c.now)) << "no cycle starts in the future";
    if (c.reanchored) {
      EXPECT_EQ(StoredDate(0), floor<seconds>(c.now));
    }
    DestroyScene();
  }
  // A late planet's credit that far ahead passes 64 bits unless it saturates.
  ResetGame();
  InstallShippedAssets();
  world.SetWallClock(calendar);
  calendar->Set(kEndOfClock);
  store().SetString("0lastLiftOffDate", engine::FormatDate(kNow));
  store().SetInt("0Booster", 400);
  auto planets = std::make_shared<PlanetsData>();
  planets->data = {Planet(540, 1080, 47782093470)};
  auto* go = world.CreateObject("Managers");
  IdleManager* late = go->AddComponent<IdleManager>();
  late->planetsData = planets;
  late->currentPlanetIndex = [] { return 0; };
  Frame();
  EXPECT_EQ(Box(0), int64_t{47782093470} * 400 * 10) << "at the cap, not wrapped";
}

TEST_F(IdleManagerTest, TheCheckRunsOnlyOnceTheCashBoxStepIsPlayed) {
  Build();
  Frame();
  EXPECT_FALSE(idle->isTimerRunning());
  Play(2.0);
  EXPECT_FALSE(idle->isTimerRunning());
  EventManager::OnClaimStateFinished.Raise();
  EXPECT_TRUE(idle->isTimerRunning());
  DestroyScene();

  store().SetInt("Claim", 1);
  Build();
  Frame();
  EXPECT_TRUE(idle->isTimerRunning()) << "a save with the step played starts checking at once";
}

// Regression: an arrival the check skipped (the one flag covers every planet) or that fell
// between two checks was lost when the same planet was next seen arriving, since its date moved
// to now; it is paid with that arrival.
TEST_F(IdleManagerTest, ArrivalsAreCreditedAndNoneIsLostWhenTwoArriveInOneCheck) {
  store().SetInt("Claim", 1);
  // Planets 0 and 1 land in the same second; planet 2 is on the pad.
  StoreDate(0, kNow - 178s);
  StoreDate(1, kNow - 178s);
  StoreDate(2, kNow - 10s);
  Build();
  Frame();  // the first frame: nothing completed yet
  ASSERT_EQ(Box(0), 0);
  Play(1.0);  // the first check: both within a second of landing
  EXPECT_EQ(Box(0), 100) << "the first arrival is paid";
  EXPECT_EQ(Box(1), 0) << "the second is skipped by the shared flag";
  EXPECT_EQ(StoredDate(0), floor<seconds>(world.wallClock().Now())) << "its next mission starts now";
  // Planet 1's next arrival, a cycle on: it brings the skipped mission with it.
  Play(182.0);
  EXPECT_EQ(Box(1), 2 * 200);
  EXPECT_GE(Box(0), 100);
  EXPECT_EQ(Box(2), 300) << "a planet on the pad is paid at its own arrival";
}

}  // namespace
