// The game's real boot and level scenes: the boot to Ingame, a retry (OnGameStarted raised
// twice, the first time to the old level scene), and GameManager's destruction clearing the bus.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/LevelScene.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameStateVariable.h"
#include "core/Managers.h"
#include "economy/CurrencyManager.h"
#include "engine/ui/Label.h"

using namespace Quillmark;
using Core::EventManager;

namespace {

// Added to each level scene by the test: counts the starts it hears and which build it is.
class StartProbe : public engine::Component {
 public:
  int build = 0;
  int starts = 0;
  // Must name the same object and method as the removal in OnDisable, so that a probe leaving with
  // its scene takes its handler off the bus.
  void OnEnable() override { EventManager::OnGameStarted += {this, &StartProbe::OnGameStartedHandler}; }
  void OnDisable() override { EventManager::OnGameStarted -= {this, &StartProbe::OnGameStartedHandler}; }
  void OnGameStartedHandler() { ++starts; }
};

// Runs the real scene builders in a three-scene build and counts what passes over the bus. The
// fixture's own listeners are attached before any scene is built, so they hear every start from
// the boot on, whereas each StartProbe hears only those raised while its scene lives.
class BootAndRetryTest : public FlowFixture {
 protected:
  BootAndRetryTest() {
    world.SetBuildList({[](engine::World& w) { app::BuildBootScene(w, {.publisherService = true}); },
                        [](engine::World& w) { app::BuildPublisherScene(w); },
                        [this](engine::World& w) {
                          // This builder runs on each load of the level, so every reload adds a
                          // probe: build 1 comes from the boot, build 2 from the first retry.
                          app::BuildLevelScene(w, {});
                          auto* probe = w.CreateObject("StartProbe")->AddComponent<StartProbe>();
                          probe->build = ++builds;
                          probes.push_back(probe);
                        }},
                       {"Boot", "Publisher", "Level"});
    gameStarts = EventManager::OnGameStarted.Listen([this] { ++started; });
    ingame = EventManager::OnGameStateChanged.Listen([this](GameState s) {
      if (s == GameState::Ingame) ++ingameBroadcasts;
    });
  }

  // A missing object or label gives the text "missing", so a comparison fails with a readable
  // value instead of following a null pointer.
  std::string Text(const char* object) {
    auto* go = world.Find(object);
    auto* label = go ? go->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "missing";
  }

  int builds = 0;
  // Refs rather than plain pointers, because the entries outlive their scenes; one tests false
  // once its probe is destroyed.
  std::vector<engine::Ref<StartProbe>> probes;
  int started = 0;
  int ingameBroadcasts = 0;
  // Declared after the counters their handlers write to, and so destroyed before them.
  Core::Subscription gameStarts, ingame;
};

TEST_F(BootAndRetryTest, BootsIntoTheLevelSceneAndStartsOnItsFirstFrame) {
  world.LoadScene(0);
  // A single load of scene 0 has already passed through to the level, before any frame has run.
  // The start itself waits for the first frame, which is why the state is still Pregame.
  EXPECT_EQ(world.activeSceneName(), "Level");
  EXPECT_EQ(Core::GameStateVariable::Shared().state, GameState::Pregame);
  EXPECT_EQ(started, 0);
  Frames(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Core::GameStateVariable::Shared().state, GameState::Ingame);
  ASSERT_NE(Core::GameManager::instance(), nullptr);
  EXPECT_NE(Economy::CurrencyManager::Instance(), nullptr);
  EXPECT_NE(InstanceManager::Managers::instance(), nullptr);
  EXPECT_EQ(Text(app::screens::kDollarText), "0");
  EXPECT_EQ(Text(app::screens::kDiamondText), "0");
  EXPECT_EQ(platform::EventLog::Count("event", "level_started"), 1);
  EXPECT_EQ(world.Find(app::screens::kHomeButton), nullptr) << "hidden on the first planet";
}

TEST_F(BootAndRetryTest, ARetryStartsTheOldSceneOnceAndTheReloadedSceneOnce) {
  world.LoadScene(0);
  Frames(1);
  auto* gm = Core::GameManager::instance();
  // Any amount other than zero will do: the retry must bring it back to 0.
  Long("currencyForLevel").SetValue(1537);
  ASSERT_EQ(probes.size(), 1u);
  ASSERT_EQ(probes[0]->starts, 1);

  int startsDuringRetry = 0;
  // The retry is raised inside a running frame, and the count is taken around the call itself. A
  // difference of 1 shows that the retry's own start goes out before Raise returns, not on the new
  // scene's first frame.
  DuringNextFrame([&] {
    const int before = started;
    EventManager::OnLevelRetried.Raise();
    startsDuringRetry = started - before;
  });
  Frames(1);
  EXPECT_EQ(startsDuringRetry, 1);
  EXPECT_EQ(Long("currencyForLevel").Value(), 0);
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_FALSE(probes[0]) << "the old level scene is gone after the frame";
  EXPECT_EQ(probes[1]->starts, 0) << "the new scene starts on its first frame";
  // One entry from the boot and one from the retry's own start; the reloaded scene has not started
  // yet.
  EXPECT_EQ(platform::EventLog::Count("event", "level_started"), 2);

  Frames(1);
  EXPECT_EQ(probes[1]->starts, 1);
  EXPECT_EQ(started, 3);           // boot, the retry's own, the new scene's
  EXPECT_EQ(ingameBroadcasts, 3);  // GameManager answers every one of them
  EXPECT_EQ(Core::GameManager::instance(), gm) << "the boot object survives the reload";
  EXPECT_EQ(Core::GameStateVariable::Shared().state, GameState::Ingame);
}

TEST_F(BootAndRetryTest, RetriesDoNotPileUpHandlers) {
  world.LoadScene(0);
  // The second frame lets handlers added during the first one settle before the baseline is taken.
  // The counts must match exactly afterwards, so a lost handler fails as well as a leaked one.
  Frames(2);
  const int started0 = EventManager::OnGameStarted.HandlerCount();
  const int succeeded0 = EventManager::OnGameSucceeded.HandlerCount();
  const int retried0 = EventManager::OnLevelRetried.HandlerCount();
  for (int i = 0; i < 3; ++i) {
    DuringNextFrame([] { EventManager::OnLevelRetried.Raise(); });
    // One frame for the retry and its reload, one for the new scene's start. The boot and three
    // such rounds make the four builds expected below.
    Frames(2);
  }
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(EventManager::OnGameStarted.HandlerCount(), started0);
  EXPECT_EQ(EventManager::OnGameSucceeded.HandlerCount(), succeeded0);
  EXPECT_EQ(EventManager::OnLevelRetried.HandlerCount(), retried0);
}

TEST_F(BootAndRetryTest, DestroyingGameManagerClearsEveryBoundEvent) {
  world.LoadScene(0);
  Frames(1);
  int arrivals = 0;
  auto idle = EventManager::OnIdleRocketArrive.Listen([&] { ++arrivals; });  // a name-only event
  // Without handlers beforehand, the zero counts after the teardown would prove nothing.
  ASSERT_GT(EventManager::OnGameStarted.HandlerCount(), 0);
  ASSERT_GT(EventManager::OnCurrencyIncreasedAnimation.HandlerCount(), 0);

  // The name-only events keep what the living level scene subscribed (the idle economy's).
  std::map<std::string, int> nameOnly;
  // An event that keeps its handlers through the teardown has to be listed here, since the loop
  // below expects zero for every other one.
  const std::vector<const Core::GameActionBase*> idleEvents = {
      &EventManager::OnClaimStateFinished, &EventManager::OnIdleRocketLiftOff,
      &EventManager::OnIdleRocketArrive,   &EventManager::OnAnyCashBoxChanged,
      &EventManager::OnIdleUpgrade,        &EventManager::OnIdleUpgradeFromAllCashBoxes};
  // Counted before the destruction, and with the arrivals listener above already included.
  for (const auto* e : idleEvents) nameOnly[e->name] = e->HandlerCount();
  world.Destroy(Core::GameManager::instance()->gameObject());
  Frames(1);
  EXPECT_EQ(Core::GameManager::instance(), nullptr);
  // The zero also covers the fixture's own listeners on OnGameStarted and OnGameStateChanged, so
  // its counters stop moving from here on.
  for (auto* e : EventManager::All()) {
    if (auto kept = nameOnly.find(e->name); kept != nameOnly.end()) {
      EXPECT_EQ(e->HandlerCount(), kept->second) << e->name;
      continue;
    }
    EXPECT_EQ(e->HandlerCount(), 0) << e->name;
  }
  EventManager::OnIdleRocketArrive.Raise();
  EXPECT_EQ(arrivals, 1) << "a name-only handler survives the teardown";

  // The level scene lives on without the bus; nothing it still holds reaches a dead handler.
  const int startsBefore = probes[0]->starts;
  // The probe is still alive and enabled, but its subscription went with the teardown, so its
  // count must stand still. The frames that follow show that the level keeps running.
  EventManager::OnGameStarted.Raise();
  EventManager::OnLevelRetried.Raise();
  EXPECT_EQ(probes[0]->starts, startsBefore);
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), "Level");
}

}  // namespace
