// After a landing the player's rocket merges, by itself, every pair of boosters at the old merge
// cap (the highest-index one into the lowest-index other), tells the player for each pair, and
// only then raises the cap by one and announces the new planet. At the highest level nothing
// merges and the cap stays.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SaveManager.h"
#include "desk/DeskFixture.h"
#include "flight/LandingAutoMerge.h"

namespace {

using namespace Quillmark;
using Core::EventManager;

class LandingAutoMergeTest : public DeskFixture {
 protected:
  static constexpr const char* kFourBoosterRocket = "15";  // its model has four booster positions

  // Saves the rocket's cells, builds the desk and puts the merge on the rocket.
  void BuildWith(int mergeLevel, const std::map<SlotPosition, int>& cells) {
    engine::PrefsStore::Instance().SetInt("rocketLevel", 15);
    engine::PrefsStore::Instance().SetInt("IsRocketAdjusted", 1);  // the saved rocket stays equipped
    SaveMergeLevel(mergeLevel);
    for (auto [p, level] : cells) SaveRocketCell(p, level);
    Build();
    merge = rocket().gameObject()->AddComponent<LandingAutoMerge>();
    messages = EventManager::OnMessageSent.Listen([this](std::string text, glm::vec2 at, float seconds) {
      shown.push_back(text);
      messageAt = at;
      messageSeconds = seconds;
    });
    discovered = EventManager::OnNewPlanetDiscovered.Listen([this](int index) {
      discoveredIndex = index;
      discoveredAt = world.time.time;
    });
  }
  // Lands and plays until the new planet is announced (or 10 s pass).
  void Land() {
    landedAt = world.time.time;
    EventManager::OnRocketLandedPlanet.Raise(&rocket(), 1);
    for (int i = 0; i < 300 && discoveredIndex < 0; ++i) Frame();
  }

  engine::Ref<LandingAutoMerge> merge;
  Core::Subscription messages, discovered;
  std::vector<std::string> shown;
  glm::vec2 messageAt{0.0f};
  float messageSeconds = 0.0f;
  int discoveredIndex = -1;
  double discoveredAt = -1.0, landedAt = 0.0;
};

TEST_F(LandingAutoMergeTest, TheRocketsBoosterCellsAreTheFourPositionsInInterleavedOrder) {
  BuildWith(3, {});
  std::vector<std::string> names;
  for (auto& slot : rocket().boosterSlots)
    names.emplace_back(NameOf(static_cast<RocketSlot*>(slot.Get())->slotPosition));
  EXPECT_EQ(names, (std::vector<std::string>{"BottomLeft", "BottomRight", "MiddleLeft1", "MiddleRight1"}));
}

TEST_F(LandingAutoMergeTest, PairsAtTheCapMergeAndTheCapRises) {
  using P = SlotPosition;
  struct Case {
    const char* what;
    std::map<P, int> cells;  // bottom left, bottom right, middle left, middle right; shield, tank
    std::map<P, int> after;
    int merges;
  };
  const std::vector<Case> cases = {
      {"none at the cap", {{P::BottomLeft, 2}, {P::BottomRight, 2}}, {{P::BottomLeft, 2}, {P::BottomRight, 2}}, 0},
      {"two at the cap", {{P::BottomLeft, 3}, {P::BottomRight, 3}}, {{P::BottomLeft, 4}, {P::BottomRight, 0}}, 1},
      {"three: the last into the first, the third stays",
       {{P::BottomLeft, 3}, {P::BottomRight, 3}, {P::MiddleLeft1, 3}},
       {{P::BottomLeft, 4}, {P::BottomRight, 3}, {P::MiddleLeft1, 0}},
       1},
      {"four: two merges",
       {{P::BottomLeft, 3}, {P::BottomRight, 3}, {P::MiddleLeft1, 3}, {P::MiddleRight1, 3}},
       {{P::BottomLeft, 4}, {P::BottomRight, 4}, {P::MiddleLeft1, 0}, {P::MiddleRight1, 0}},
       2},
      {"one alone, in the first cell",
       {{P::BottomLeft, 3}, {P::BottomRight, 2}},
       {{P::BottomLeft, 3}, {P::BottomRight, 2}},
       0},
      {"mixed levels",
       {{P::BottomLeft, 3}, {P::BottomRight, 4}, {P::MiddleLeft1, 2}, {P::MiddleRight1, 3}},
       {{P::BottomLeft, 4}, {P::BottomRight, 4}, {P::MiddleLeft1, 2}, {P::MiddleRight1, 0}},
       1},
      {"shields and tanks never take part",
       {{P::HeatShield, 3}, {P::FuelTank, 3}, {P::BottomLeft, 3}},
       {{P::HeatShield, 3}, {P::FuelTank, 3}, {P::BottomLeft, 3}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWith(3, c.cells);
    Land();
    for (auto [p, level] : c.after) EXPECT_EQ(RocketLevel(p), level) << NameOf(p);
    EXPECT_EQ(shown, std::vector<std::string>(static_cast<size_t>(c.merges), LandingAutoMerge::MergeMessage(3)));
    EXPECT_EQ(discoveredIndex, 1);
    EXPECT_EQ(Core::SaveManager::GetInt(Core::SaveManager::MergeLevel, 0), 4);
    if (c.merges == 0) {
      EXPECT_EQ(discoveredAt, landedAt) << "no merge: announced in the handler's frame";
    }
    DestroyScene();
    ResetGame();
    shown.clear();
    discoveredIndex = -1;
  }
}

TEST_F(LandingAutoMergeTest, OnePairTakesAboutThreeAndAThirdSecondsUnderItsMessage) {
  BuildWith(3, {{SlotPosition::BottomLeft, 3}, {SlotPosition::BottomRight, 3}});
  Land();
  // 0.8 s meeting, 0.15 s closing in, 2.4 s of rest: 3.35 s, give or take the frame each wait
  // ends on.
  EXPECT_NEAR(discoveredAt - landedAt, 3.35, 2.0 / 30.0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), "NEW MERGE LEVEL ACHIEVED \n AUTO MERGING \n 3 TO 4");
  EXPECT_EQ(messageAt, glm::vec2(0.0f, 750.0f));
  EXPECT_EQ(messageSeconds, 2.5f);
}

// Regression: at the highest level the boosters at 400 merged into 401, a level no module table
// holds, and the cap went past 400.
TEST_F(LandingAutoMergeTest, CapPastFourHundredNeverMergesNorRises) {
  BuildWith(400, {{SlotPosition::BottomLeft, 400}, {SlotPosition::BottomRight, 400}});
  Land();
  EXPECT_EQ(RocketLevel(SlotPosition::BottomLeft), 400);
  EXPECT_EQ(RocketLevel(SlotPosition::BottomRight), 400);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Core::SaveManager::GetInt(Core::SaveManager::MergeLevel, 0), 400);
  EXPECT_EQ(discoveredIndex, 1) << "the new planet is still announced";
}

}  // namespace
