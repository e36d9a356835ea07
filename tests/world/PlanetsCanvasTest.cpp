// The planets panel: while open it raises the idle rocket's lift-off 10 s after opening and
// every 20 s after, each arrival 10 s after its lift-off, on real time; closing stops it. While
// closed a full box rings the bell with the count of full boxes up to the current planet. The
// planets button shows from planet 2 on, and every opening is counted.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "economy/CashBoxSlot.h"
#include "engine/ui/Label.h"
#include "world/PlanetsCanvasController.h"
#include "world/PlanetsData.h"

using namespace Quillmark;
using Core::EventManager;

namespace {

class PlanetsCanvasTest : public GameFixture {
 protected:
  PlanetsCanvasController* Build(int current) {
    auto chain = std::make_shared<PlanetsData>();
    for (int p = 0; p < 5; ++p) {
      PlanetData d;
      d.isDummy = p == 3;
      d.idleParameters.liftOffSecond = 30;
      d.idleParameters.arriveSecond = 60;
      d.idleParameters.initialRevenue = 100;
      d.idleParameters.cashBox.cashBoxSlotList = {{CurrencyType::Dollar, 1000}};
      chain->data.push_back(d);
    }
    auto* go = world.CreateObject("PlanetsCanvas");
    auto* c = go->AddComponent<PlanetsCanvasController>();
    c->planetsData = chain;
    c->currentPlanetIndex = [current] { return current; };
    c->planetsButton = world.CreateObject("PlanetsButton", &go->transform());
    c->alertBell = world.CreateObject("AlertBell", &go->transform());
    c->alertBell->SetActive(false);
    c->alertBellCount = world.CreateObject("AlertBellCount", &go->transform())->AddComponent<engine::Label>();
    return c;
  }
  // Real time moves with the frames; the game itself is paused, which the loop must not mind.
  void RealSeconds(double seconds) {
    world.time.timeScale = 0.0f;
    for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) {
      clock->Advance(0.1);
      world.Tick(0.1);
      now += 0.1;
    }
  }
  double now = 0.0;  // real seconds since the test began
};

TEST_F(PlanetsCanvasTest, TheLoopRaisesLiftOffsAndArrivalsOnRealTimeWhileOpen) {
  PlanetsCanvasController* panel = Build(2);
  world.Tick(0.0);
  std::vector<std::pair<char, int>> seen;
  auto lift = EventManager::OnIdleRocketLiftOff.Listen([&] { seen.push_back({'L', static_cast<int>(now + 0.5)}); });
  auto land = EventManager::OnIdleRocketArrive.Listen([&] { seen.push_back({'A', static_cast<int>(now + 0.5)}); });
  panel->OpenPopup();
  RealSeconds(61.0);
  EXPECT_EQ(seen, (std::vector<std::pair<char, int>>{{'L', 10}, {'A', 20}, {'L', 30}, {'A', 40}, {'L', 50}, {'A', 60}}));
  panel->ClosePopup();
  seen.clear();
  panel->OpenPopup();
  RealSeconds(9.5);
  panel->ClosePopup();
  RealSeconds(30.0);
  EXPECT_TRUE(seen.empty()) << "closed before 10 s: neither event";
  panel->OpenPopup();
  panel->OpenPopup();  // the button toggles
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(store().GetInt(PlanetsCanvasController::kVisitCountKey), 3) << "every opening counts";
}

TEST_F(PlanetsCanvasTest, TheBellCountsFullBoxesUpToTheCurrentPlanetWhileClosed) {
  PlanetsCanvasController* panel = Build(4);
  world.Tick(0.0);
  const Economy::CashBoxSlot slot{CurrencyType::Dollar, 1000};
  panel->OpenPopup();
  slot.SetCurrent(1000, 0);
  EXPECT_FALSE(panel->alertBell->activeSelf()) << "not while the panel is open";
  panel->ClosePopup();
  slot.SetCurrent(1000, 3);  // a filler's box is never counted
  slot.SetCurrent(999, 1);
  slot.SetCurrent(1000, 4);
  EXPECT_TRUE(panel->alertBell->activeSelf());
  EXPECT_EQ(panel->alertBellCount->text, "2");
  EXPECT_EQ(panel->CountFullBoxes(), 2);
}

TEST_F(PlanetsCanvasTest, ThePlanetsButtonShowsFromPlanetTwoOn) {
  for (int current : {0, 1, 2, 5}) {
    SCOPED_TRACE(current);
    PlanetsCanvasController* panel = Build(current);
    world.Tick(0.0);
    EventManager::OnGameStarted.Raise();
    EXPECT_EQ(panel->planetsButton->activeSelf(), current > 1);
    DestroyScene();
  }
}

}  // namespace
