// The bus as components use it across frames: subscriptions follow enable and disable, a scene
// that unloads leaves no handler behind, and a throwing handler costs only its own raise.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Log.h"

using namespace Quillmark::Core;

namespace {

std::vector<std::string> heard;

// Raises the score every frame, the way the flight does.
struct ScoreRaiser : engine::Component {
  int score = 0;
  void Update() override { EventManager::OnScoreChanged.Raise(++score); }
};

// A HUD-like listener: subscribes while enabled.
struct ScoreLabel : engine::Component {
  std::string id;
  bool throwOnOdd = false;
  void OnEnable() override { EventManager::OnScoreChanged += Bind<&ScoreLabel::OnScoreChangedHandler>(this); }
  void OnDisable() override { EventManager::OnScoreChanged -= Bind<&ScoreLabel::OnScoreChangedHandler>(this); }
  void OnScoreChangedHandler(int score) {
    heard.push_back(id + std::to_string(score));
    if (throwOnOdd && score % 2) throw std::runtime_error("label broke");
  }
};

// Runs after the raiser in the same frame, so it shows whether the frame went on.
struct FrameEnd : engine::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

class BusScenario : public GameFixture {
 protected:
  void Frame() {
    clock->Advance(1.0 / 30.0);
    world.Tick(1.0 / 30.0);
  }
  ScoreLabel* AddLabel(const std::string& id, bool throwOnOdd = false) {
    auto* go = world.CreateObject("label " + id);
    go->SetActive(false);
    auto* l = go->AddComponent<ScoreLabel>();
    l->id = id;
    l->throwOnOdd = throwOnOdd;
    go->SetActive(true);
    return l;
  }
};

}  // namespace

TEST_F(BusScenario, SubscriptionsFollowTheComponentsAndAnUnloadedSceneLeavesNone) {
  heard.clear();
  world.CreateObject("rocket")->AddComponent<ScoreRaiser>();
  ScoreLabel* a = AddLabel("a");
  ScoreLabel* b = AddLabel("b");
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));

  b->gameObject()->SetActive(false);
  Frame();
  b->gameObject()->SetActive(true);  // re-enabled: subscribed once again, now after a
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "a3", "b3"}));

  world.Destroy(a->gameObject());
  world.Destroy(b->gameObject());
  Frame();
  EXPECT_EQ(EventManager::OnScoreChanged.HandlerCount(), 0);
}

TEST_F(BusScenario, AThrowingHandlerEndsItsRaiseAndTheFrameGoesOn) {
  heard.clear();
  world.CreateObject("rocket")->AddComponent<ScoreRaiser>();
  AddLabel("x", /*throwOnOdd=*/true);
  AddLabel("y");
  auto* end = world.CreateObject("end")->AddComponent<FrameEnd>();
  engine::LogCapture log;
  Frame();  // score 1: x throws, y misses this raise
  Frame();  // score 2: both hear it
  EXPECT_EQ(heard, (std::vector<std::string>{"x1", "x2", "y2"}));
  EXPECT_TRUE(log.Contains("label broke"));
  EXPECT_EQ(end->updates, 2);
}
