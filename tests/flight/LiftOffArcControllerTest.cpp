// The lift-off arc shows at lift-off only with the remote switch on beyond the first planet,
// takes the camera with priority 40, and Go announces a factor between the two remote values
// after its label has punched; the handler it added is the one it removes.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "core/RemoteVariableSO.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flight/LiftOffArcController.h"

namespace {

using Quillmark::ClaimArc::LiftOffArcController;
using Quillmark::Core::EventManager;

// The remote values, the planet and the pointers to canvas and camera live in the fixture, so a
// test can change what the arc reads after it was built and look at what the arc drives. MakeArc
// wires one arc, and Frame and Seconds move time.
class LiftOffArcControllerTest : public GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  LiftOffArcControllerTest() {
    arcOn.name = "isSpeedArcOn";
    arcOn.defaultValue = true;
    minValue.name = "speedArcMinValue";
    minValue.defaultValue = 1.0f;
    maxValue.name = "speedArcMaxValue";
    maxValue.defaultValue = 1.5f;
  }

  // The object stays inactive while its fields are filled in and is activated last, so the arc's
  // enabling code meets a complete arc. The switch and the planet must therefore hold their values
  // before this call returns; tests set arcOn first and pass the planet in.
  LiftOffArcController* MakeArc(int planet) {
    planet_ = planet;
    auto* go = world.CreateObject("LiftOffArc");
    go->SetActive(false);
    auto* arc = go->AddComponent<LiftOffArcController>();
    canvas = go->AddComponent<engine::Canvas>();
    // Canvas off and priority 0 are the hidden state, so an enabled canvas or a priority of 40
    // later on can only come from the arc showing itself.
    canvas->SetEnabled(false);
    for (auto& segment : arc->multipliers) segment = world.CreateObject("Segment")->AddComponent<engine::Image>();
    camera = world.CreateObject("Camera")->AddComponent<engine::VirtualCamera>();
    camera->priority = 0;
    arc->speed = 0.0f;  // the needle stays in the centre
    arc->cursorPivot = world.CreateObject("Needle");
    arc->goButton = world.CreateObject("Go")->AddComponent<engine::Button>();
    arc->arcRoot = world.CreateObject("Root");
    arc->virtualCamera = camera;
    arc->arcCanvas = canvas;
    arc->isSpeedArcOn = &arcOn;
    arc->speedArcMinValue = &minValue;
    arc->speedArcMaxValue = &maxValue;
    engine::GameObject* parent = world.CreateObject("SpeedEffect");
    arc->multiplyTextParent = parent;
    arc->multiplyText = world.CreateObject("SpeedEffectText", &parent->transform())->AddComponent<engine::Label>();
    // Reads planet_ through the fixture on each call, not a copy taken here, so the fixture has to
    // outlive the arc.
    arc->currentPlanetIndex = [this] { return planet_; };
    go->SetActive(true);
    return arc;
  }

  void Frame() {
    clock->Advance(kFrame);
    world.Tick(kFrame);
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s gives 27 frames even if the
  // division lands just below 27.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame();
  }

  Quillmark::Core::RemoteBoolSO arcOn;
  Quillmark::Core::RemoteFloatSO minValue, maxValue;
  engine::Canvas* canvas = nullptr;
  engine::VirtualCamera* camera = nullptr;
  int planet_ = 0;
};

TEST_F(LiftOffArcControllerTest, ShowsAtLiftOffOnlyWithTheSwitchOnBeyondTheFirstPlanet) {
  struct Case {
    const char* name;
    bool on;
    int planet;
    bool shows;
  };
  const std::vector<Case> cases = {
      {"switch on, planet 1", true, 1, true},
      {"switch on, first planet", true, 0, false},
      {"switch off, planet 1", false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arcOn.defaultValue = c.on;
    // Counts are compared with this starting value, so handlers that others hold on the event do
    // not disturb the check.
    const int before = EventManager::OnLiftOff.HandlerCount();
    LiftOffArcController* arc = MakeArc(c.planet);
    EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before + (c.shows ? 1 : 0));
    // Raised in the hidden cases too: they show that the arc stays away although a lift-off did
    // happen.
    EventManager::OnLiftOff.Raise(nullptr);
    Frame();
    EXPECT_EQ(canvas->enabled(), c.shows);
    EXPECT_EQ(camera->priority, c.shows ? 40 : 0);
    EXPECT_EQ(!arc->isStopped(), c.shows);
    DestroyScene();
    EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before);
  }
}

TEST_F(LiftOffArcControllerTest, GoAnnouncesTheFactorAfterTheLabelHasPunched) {
  LiftOffArcController* arc = MakeArc(1);
  std::vector<float> heard;
  auto listening = EventManager::OnSpeedArcClicked.Listen([&](float f) { heard.push_back(f); });
  EventManager::OnLiftOff.Raise(nullptr);
  Frame();
  arc->PressLiftOff();
  EXPECT_TRUE(arc->isStopped());
  EXPECT_FALSE(arc->goButton->interactable);
  EXPECT_EQ(arc->multiplyText->text, "Speed +50%") << "the centre gives the maximum";
  // The whole sequence lasts 1.25 s, or 37.5 frames. These 27 frames end inside it, and the 12
  // that follow make 39, just past its end.
  Seconds(0.9);
  EXPECT_TRUE(heard.empty()) << "0.25 s in, 0.75 s of punch, 0.25 s out";
  EXPECT_EQ(camera->priority, 40);
  Seconds(0.4);
  EXPECT_EQ(heard, std::vector<float>{1.5f});
  EXPECT_EQ(camera->priority, 0);
  EXPECT_EQ(arc->multiplyText->color, arc->multiplierColor()) << "the label ends in the zone's green";
  arc->PressLiftOff();
  // Longer than the 1.25 s sequence, so a second announcement would have arrived by now.
  Seconds(1.5);
  EXPECT_EQ(heard.size(), 1u) << "one Go per lift-off";
}

// Both the subscribe and the unsubscribe used to test the switch and the planet as they were at
// that moment: a switch flipped in between left a handler on OnLiftOff, which outlived the scene.
TEST_F(LiftOffArcControllerTest, DanglingLiftOffHandlerAfterTheSwitchFlips) {
  struct Case {
    const char* name;
    bool onAtEnable, onAtDisable;
  };
  for (const Case& c : std::vector<Case>{{"on, then off", true, false}, {"off, then on", false, true}}) {
    SCOPED_TRACE(c.name);
    const int before = EventManager::OnLiftOff.HandlerCount();
    arcOn.defaultValue = c.onAtEnable;
    // Planet 2 is beyond the first in both cases, which leaves the switch as the only condition
    // that changes between enabling and disabling.
    LiftOffArcController* arc = MakeArc(2);
    arcOn.defaultValue = c.onAtDisable;
    arc->gameObject()->SetActive(false);
    // Checked once after disabling and again after teardown: the handler has to go with the
    // disable itself, and destroying the scene must not remove one more.
    EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before);
    DestroyScene();
    EXPECT_EQ(EventManager::OnLiftOff.HandlerCount(), before);
  }
}

}  // namespace
