// The two box counters never go below 0 and tell their listeners (old, new) after each change.
// The widget shows both counters for 3 s of real time when the level starts, the non-empty ones
// at a normal lift-off, pops and counts up through the values between on a jump of more than one
// and shows a step of one at once; its pending hide dies with its scene at a retry.
#include <set>
#include <string>
#include <vector>

#include "app/hud/BoxCounters.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"
#include "tests/world/CollectablesFixture.h"

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;

namespace {

struct Changes {
  std::vector<std::pair<int, int>> seen;
  void On(int o, int n) { seen.emplace_back(o, n); }
};

class BoxCountersTest : public CollectablesFixture {
 protected:
  CollectableBoxesUIController& widget() { return *w().FindObjectOfType<CollectableBoxesUIController>(); }
  static bool Shown(const engine::Ref<engine::GameObject>& element) {
    return element->transform().localScale.x > 0.5f;
  }
};

TEST_F(BoxCountersTest, ADecreaseBelowZeroStoresZeroAndReportsIt) {
  Changes changes;
  CollectableBoxesUIController::OnLootBoxChanged().Add({&changes, &Changes::On});
  CollectableBoxesUIController::IncreaseLootBox(-1);
  CollectableBoxesUIController::OnLootBoxChanged().Remove({&changes, &Changes::On});
  EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(SaveManager::GetInt(SaveManager::loot_box_collected, -1), 0);
}

TEST_F(BoxCountersTest, AJumpOfMoreThanOneCountsUpAndAStepOfOneShowsAtOnce) {
  struct Case {
    const char* what;
    int from, to;
    std::set<std::string> between;  // texts seen on the way, besides the start and the end
  };
  const std::vector<Case> cases = {{"2 to 5", 2, 5, {"3", "4"}}, {"2 to 3", 2, 3, {}}, {"3 to 2", 3, 2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("loot_box_collected", c.from);
    StartLevel();
    engine::Label& label = *widget().currentLootBoxTxt;
    EXPECT_EQ(label.text, std::to_string(c.from));
    CollectableBoxesUIController::IncreaseLootBox(c.to - c.from);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      if (label.text != std::to_string(c.from) && label.text != std::to_string(c.to)) seen.insert(label.text);
    }
    EXPECT_EQ(label.text, std::to_string(c.to));
    EXPECT_EQ(seen, c.between);
    EXPECT_TRUE(Shown(widget().lootBoxUI));
    StopFresh();
  }
}

TEST_F(BoxCountersTest, CountersShowAtTheStartForThreeSecondsAndTheNonEmptyOnesAtLiftOff) {
  StartLevel();
  EXPECT_TRUE(Shown(widget().lootBoxUI));
  EXPECT_TRUE(Shown(widget().VIPBoxUI));
  EXPECT_TRUE(widget().preLiftOffLayoutGroup->activeSelf());
  w().time.timeScale = 0.0f;  // real time: a paused game still hides them
  Seconds(3.1);
  w().time.timeScale = 1.0f;
  EXPECT_FALSE(Shown(widget().lootBoxUI));
  EXPECT_FALSE(Shown(widget().VIPBoxUI));
  EXPECT_FALSE(widget().preLiftOffLayoutGroup->activeSelf());
  // A VIP box waiting (the desk has placed whatever it had room for at the start).
  SaveManager::SetInt(SaveManager::vip_collected, 1);
  SaveManager::SetInt(SaveManager::loot_box_collected, 0);
  LiftOff();
  EXPECT_TRUE(Shown(widget().VIPBoxUI));
  EXPECT_FALSE(Shown(widget().lootBoxUI));
}

TEST_F(BoxCountersTest, ARetryWhileTheHideIsPendingLeavesTheNewSceneItsOwn) {
  StartLevel();
  Seconds(1.0);
  engine::Ref<CollectableBoxesUIController> old(&widget());
  ASSERT_TRUE(old->hidePending());
  // The result screen's retry, raised inside a frame as the game raises it.
  engine::After(w(), 0.0f, [] { EventManager::OnLevelRetried.Raise(); });
  Frames(3);
  ASSERT_FALSE(old) << "the old scene is gone";
  CollectableBoxesUIController& fresh = widget();
  EXPECT_TRUE(fresh.hidePending());
  EXPECT_TRUE(Shown(fresh.lootBoxUI));
  Seconds(2.5);
  EXPECT_TRUE(Shown(fresh.lootBoxUI)) << "the old scene's hide came and went with it";
  Seconds(0.6);
  EXPECT_FALSE(Shown(fresh.lootBoxUI));
  EXPECT_EQ(CollectableBoxesUIController::OnLootBoxChanged().size(), 1);
  EXPECT_EQ(CollectableBoxesUIController::OnVIPLootBoxChanged().size(), 1);
}

}  // namespace
