// The pointer on the desk: a press picks up the module under it (never through a UI button), the
// module follows the pointer a little above the cell it is over, and the release is announced
// before the drop is decided. Desk input runs only with no popup or tutorial step open, outside
// the high-score and race modes, and until lift-off; after it, horizontal drags steer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Quillmark;
using Core::EventManager;
using Core::InterEventManager;
using Core::SaveManager;

namespace {

// The tests feed pointer positions in screen pixels, one frame each, and check what the input
// picks up, where it holds it and which cell gets it on release. Positions come from projecting
// cells through the scene's camera, so the same ray casts run as in play. Events raised by hand
// switch between desk input, blocked input and flight steering. A desk merge takes game time, so a
// test that makes several merges lets each one finish before the next press.
class DeskInputTest : public DeskFixture {
 protected:
  // A point near a corner of the window, ten pixels in from two edges, used as a place where no
  // cell is under the pointer.
  glm::vec2 Sky() const { return {10.0f, static_cast<float>(world.screenSize.y) - 10.0f}; }
  float ScreenX(float viewportX) const { return viewportX * static_cast<float>(world.screenSize.x); }
  // Both points have the same height, so only the horizontal distance can change the angle. The
  // release repeats the last position and adds no movement.
  void Steer(float fromViewportX, float toViewportX) {
    const float y = static_cast<float>(world.screenSize.y) * 0.5f;
    Press({ScreenX(fromViewportX), y});
    MoveTo({ScreenX(toViewportX), y});
    Release({ScreenX(toViewportX), y});
  }
};

TEST_F(DeskInputTest, TheReleaseIsAnnouncedBeforeTheDrop) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  std::vector<std::string> heard;
  // All three listeners write to one list, which is what makes the order between different events
  // visible.
  auto a = EventManager::OnReleased.Listen([&] { heard.push_back("released"); });
  auto b = EventManager::OnRocketPartDropped.Listen([&] { heard.push_back("dropped"); });
  auto c = EventManager::OnRocketModuleChanged.Listen([&] { heard.push_back("changed"); });
  // Cell 0 is empty, so this is a plain move, with no merge or swap to delay the last event.
  Drag(ScreenOf(cell(5)), ScreenOf(cell(0)));
  EXPECT_EQ(heard, (std::vector<std::string>{"released", "dropped", "changed"}));
}

TEST_F(DeskInputTest, AHeldModuleFloatsAboveTheCellUnderThePointer) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  Press(ScreenOf(cell(5)));
  RocketPart* held = input().Grab();
  ASSERT_TRUE(held);
  // Two cells at different places on the desk and one on the rocket, which lies on another layer,
  // so both kinds of cell are covered.
  for (const glm::vec2 at : {ScreenOf(cell(0)), ScreenOf(cell(11)), ScreenOf(rocketCell(SlotPosition::BottomLeft))}) {
    MoveTo(at);
    const engine::Camera::Ray ray = camera->ScreenPointToRay(at);
    const auto& layout = *Assets().layout;
    engine::RaycastHit hit;
    // The desk layer is tried first and the rocket layer only if that misses. The hit therefore
    // belongs to the desk cell whenever there is one, and the expected point is taken from the
    // same hit.
    ASSERT_TRUE(engine::Physics::Raycast(world, ray.origin, ray.direction, engine::Physics::kInfinity,
                                         engine::Physics::LayerBit(layout.deskCellLayer), hit) ||
                engine::Physics::Raycast(world, ray.origin, ray.direction, engine::Physics::kInfinity,
                                         engine::Physics::LayerBit(layout.rocketCellLayer), hit));
    // The module sits 0.25 units straight up from the point the ray hits, not from the centre of
    // the cell.
    const glm::vec3 expected = hit.point + glm::vec3(0.0f, 0.25f, 0.0f);
    const glm::vec3 got = held->transform().position();
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    EXPECT_NEAR(got.z, expected.z, 1e-4f);
  }
}

TEST_F(DeskInputTest, LettingGoOverNothingDropsOnTheLastCellHovered) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  Press(ScreenOf(cell(5)));
  MoveTo(ScreenOf(cell(0)));
  // Nothing is hit here, so cell 0 stays the last cell hovered and becomes the target of the
  // release.
  MoveTo(Sky());
  Release(Sky());
  EXPECT_EQ(Shows(cell(0)), "Booster 2");
  EXPECT_EQ(Shows(cell(5)), "Empty");
}

TEST_F(DeskInputTest, APressOnAButtonPicksNothingUp) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  // A button over the whole window, in front of the desk.
  auto* canvas = world.CreateObject("Overlay");
  // The sort order puts the overlay above any canvas with a lower one, and the stretched rectangle
  // below covers the whole window.
  canvas->AddComponent<engine::Canvas>()->sortOrder = 10;
  auto* buttonObject = world.CreateObject("Cover", &canvas->transform());
  buttonObject->AddComponent<engine::RectTransform>()->Stretch();
  buttonObject->AddComponent<engine::Image>();
  int clicks = 0;
  buttonObject->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; },
                                                            buttonObject->GetComponent<engine::Button>());
  Press(ScreenOf(cell(5)));
  EXPECT_EQ(input().Grab(), nullptr);
  MoveTo(ScreenOf(cell(0)));
  Release(ScreenOf(cell(0)));
  // The press and the release both land on the cover, which makes one click, while the booster
  // under it stays where it was.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Shows(cell(5)), "Booster 2");

  // The same press at the same point grabs the module once the cover is off, so it was the button
  // that blocked it and not the position.
  buttonObject->SetActive(false);
  Press(ScreenOf(cell(5)));
  EXPECT_EQ(input().Grab(), cell(5).slotPart.Get());
}

TEST_F(DeskInputTest, PopupsAndTutorialStepsAreCountedAndDeskInputRunsAtZero) {
  Build();
  struct Step {
    const char* what;
    void (*raise)();
    bool active;
    int count;
  };
  // The steps form one sequence, each starting from the state the last one left. Popups and
  // tutorial steps share a count: two opens give 2, and input returns only when both have ended. A
  // close at 0 must leave the count at 0; at -1 the next open would bring it to 0 and the desk
  // would stay active behind a popup. The modes and lift-off block input by themselves, so a popup
  // closing during them does not bring it back.
  const std::vector<Step> steps = {
      {"a popup opens", [] { EventManager::OnAnyPopupOpened.Raise(true); }, false, 1},
      {"a tutorial step blocks", [] { EventManager::OnTutorialPreventActive.Raise(true); }, false, 2},
      {"the popup closes", [] { EventManager::OnAnyPopupOpened.Raise(false); }, false, 1},
      {"the step ends", [] { EventManager::OnTutorialPreventActive.Raise(false); }, true, 0},
      {"a close with nothing open", [] { EventManager::OnAnyPopupOpened.Raise(false); }, true, 0},
      {"a popup opens after it", [] { EventManager::OnAnyPopupOpened.Raise(true); }, false, 1},
      {"it closes", [] { EventManager::OnAnyPopupOpened.Raise(false); }, true, 0},
      {"the high-score mode", [] { EventManager::OnHighScoreMode.Raise(true); }, false, 0},
      {"a popup closes in it", [] { EventManager::OnAnyPopupOpened.Raise(false); }, false, 0},
      {"back to the desk", [] { EventManager::OnHighScoreMode.Raise(false); }, true, 0},
      {"the race mode", [] { EventManager::OnPvpMode.Raise(true); }, false, 0},
      {"out of it", [] { EventManager::OnPvpMode.Raise(false); }, true, 0},
      {"lift-off", [] { EventManager::OnLiftOff.Raise(nullptr); }, false, 0},
      {"a popup closes in flight", [] { EventManager::OnAnyPopupOpened.Raise(false); }, false, 0},
  };
  EXPECT_TRUE(input().isDeskInputActive);
  for (const Step& s : steps) {
    s.raise();
    EXPECT_EQ(input().isDeskInputActive, s.active) << s.what;
    // The detector is switched together with the input, so nothing is detected under the pointer
    // while a panel is open.
    EXPECT_EQ(input().rocketPartDetector->enabled(), s.active) << s.what;
    // A 0 in the table means the count is not compared in that step; only the active state is.
    if (s.count > 0) {
      EXPECT_EQ(input()._activePanelCount, s.count) << s.what;
    }
  }
  EXPECT_TRUE(input().isRocketInputActive);
}

TEST_F(DeskInputTest, APopupOpeningMidDragSendsTheModuleHome) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  Press(ScreenOf(cell(5)));
  MoveTo(ScreenOf(cell(0)));
  // The popup opens while the module hangs over cell 0, so there is a valid target that must not
  // be used.
  EventManager::OnAnyPopupOpened.Raise(true);
  EXPECT_EQ(input().Grab(), nullptr);
  // The module and its level label must both be back under the cell; otherwise they would no
  // longer move and scale with it.
  EXPECT_EQ(cell(5).slotPart->transform().parent(), &cell(5).transform());
  EXPECT_EQ(cell(5).levelCanvas->transform().parent(), &cell(5).transform());
  // The button is still down when the popup opens. Letting go over cell 0 afterwards has to do
  // nothing, as the grab has already ended.
  Release(ScreenOf(cell(0)));
  EventManager::OnAnyPopupOpened.Raise(false);
  EXPECT_EQ(Shows(cell(5)), "Booster 2");
  EXPECT_EQ(Shows(cell(0)), "Empty");
}

TEST_F(DeskInputTest, HorizontalDragsSteerAfterLiftOff) {
  struct Case {
    const char* what;
    float startAngle;  // set as the rocket's tilt would
    float from, to;    // viewport x
    float angle;
  };
  // A full window width is worth 90 degrees, added to the starting angle and clamped to 45 either
  // way. From the centre to 0.75 is 0.25 x 90 = 22.5. A start of 60 is clamped to 45 first, and a
  // quarter back gives 45 - 22.5 = 22.5; without that first clamp it would be 37.5. From -20, a
  // move of 0.1 adds 9 and gives -11.
  const std::vector<Case> cases = {
      {"centre to the right edge", 0.0f, 0.5f, 1.0f, 45.0f},
      {"centre to the left edge", 0.0f, 0.5f, 0.0f, -45.0f},
      {"a quarter to the right", 0.0f, 0.5f, 0.75f, 22.5f},
      {"further right at the limit", 45.0f, 0.5f, 1.0f, 45.0f},
      {"from a tilt of 60, clamped to 45, a quarter back", 60.0f, 0.75f, 0.5f, 22.5f},
      {"from a tilt of -20, a little right", -20.0f, 0.3f, 0.4f, -11.0f},
  };
  Build();
  EventManager::OnLiftOff.Raise(nullptr);
  std::vector<bool> pressed;
  auto s = EventManager::OnPressed.Listen([&](bool on) { pressed.push_back(on); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pressed.clear();
    // The angle is set before the press, since a drag continues from the tilt the rocket already
    // has.
    input().SetAngle(c.startAngle);
    Steer(c.from, c.to);
    EXPECT_NEAR(input().swerveAngle, c.angle, 1e-3f);
    EXPECT_GE(input()._currentAlpha, 0.0f);
    EXPECT_LE(input()._currentAlpha, 1.0f);
    // One drag reports exactly one press and one release; the move between them reports nothing.
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
  }
  input().SetAngle(60.0f);
  EXPECT_FLOAT_EQ(input().swerveAngle, 45.0f);
  // The alpha is the angle's place in its range, and the upper limit of 45 is its end, 1.
  EXPECT_FLOAT_EQ(input()._currentAlpha, 1.0f);
}

TEST_F(DeskInputTest, AfterLiftOffThePointerGrabsNothing) {
  SaveDeskCell(5, RocketPartType::Booster, 2);
  Build();
  EventManager::OnLiftOff.Raise(nullptr);
  Drag(ScreenOf(cell(5)), ScreenOf(cell(0)));
  EXPECT_EQ(Shows(cell(5)), "Booster 2");
}

TEST_F(DeskInputTest, TheFirstManualBoosterMergeIntoEachLevelFromThreeOnMakesTheOffer) {
  // The merge level is saved well above the levels used here, so the cap does not stop any of
  // these merges.
  SaveMergeLevel(10);
  SaveDeskCell(0, RocketPartType::Booster, 2);
  SaveDeskCell(1, RocketPartType::Booster, 2);
  SaveDeskCell(2, RocketPartType::Booster, 2);
  SaveDeskCell(3, RocketPartType::Booster, 2);
  SaveDeskCell(4, RocketPartType::Booster, 1);
  SaveDeskCell(5, RocketPartType::Booster, 1);
  SaveDeskCell(6, RocketPartType::FuelTank, 3);
  SaveDeskCell(7, RocketPartType::FuelTank, 3);
  Build();
  // Building the scene already marks levels 1 and 2 as merged, which is why the offers can start
  // only at level 3.
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::isFirstMerge + 1, false));
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::isFirstMerge + 2, false));
  struct Offer {
    int level, index;
    RocketPartType type;
    bool onRocket;
    // The defaulted comparison lets the whole list of offers be checked at once, including that
    // there is no second one.
    bool operator==(const Offer&) const = default;
  };
  std::vector<Offer> offers;
  auto s = EventManager::OnModuleFirstMerge.Listen([&](int level, int index, RocketPartType type, bool onRocket) {
    offers.push_back({level, index, type, onRocket});
  });
  Drag(ScreenOf(cell(1)), ScreenOf(cell(0)));  // into level 3: the offer
  // The wait lets the merge finish. A press during a running merge grabs nothing, and the next
  // drag would be lost.
  Run(0.4);
  Drag(ScreenOf(cell(3)), ScreenOf(cell(2)));  // into level 3 again: none
  Run(0.4);
  Drag(ScreenOf(cell(5)), ScreenOf(cell(4)));  // into level 2: never
  Run(0.4);
  Drag(ScreenOf(cell(7)), ScreenOf(cell(6)));  // a fuel tank into level 4: boosters only
  Run(0.4);
  // The event carries the level of the two modules merged, 2, not the resulting 3, and the cell
  // the dragged one came from, 1, which the merge has just emptied.
  EXPECT_EQ(offers, (std::vector<Offer>{{2, 1, RocketPartType::Booster, false}}));
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::isFirstMerge + 3, false));
  // The fuel tank reached level 4 without using up that level's mark, so it cannot take the offer
  // away from the first booster to get there.
  EXPECT_FALSE(SaveManager::GetBool(SaveManager::isFirstMerge + 4, false));
  EXPECT_EQ(Shows(cell(0)), "Booster 3");
  EXPECT_EQ(Shows(cell(6)), "FuelTank 4");
}

TEST_F(DeskInputTest, AMergeOnAFullDeskMakesNoOffer) {
  SaveMergeLevel(10);
  // Cells 0 and 1 hold the pair to merge and the level 7 boosters only take up the other ten
  // cells. The merge itself empties cell 1, but that does not count as room for the offer.
  for (int i = 0; i < 12; ++i) SaveDeskCell(i, RocketPartType::Booster, i < 2 ? 2 : 7);
  Build();
  int offers = 0;
  auto s = EventManager::OnModuleFirstMerge.Listen([&](int, int, RocketPartType, bool) { ++offers; });
  Drag(ScreenOf(cell(1)), ScreenOf(cell(0)));
  Run(0.4);
  EXPECT_EQ(offers, 0);
  // The mark stays unset when no offer was made, so a later merge into level 3 can still bring it.
  EXPECT_FALSE(SaveManager::GetBool(SaveManager::isFirstMerge + 3, false));
}

TEST_F(DeskInputTest, TheDeskMergeWaitsForGameTimeAndEndsAtFullSize) {
  SaveDeskCell(5, RocketPartType::Booster, 1);
  SaveDeskCell(1, RocketPartType::Booster, 1);
  Build();
  EXPECT_FALSE(cell(1).rocketPartMergeParticle->isPlaying());
  Drag(ScreenOf(cell(5)), ScreenOf(cell(1)));
  EXPECT_TRUE(cell(1).rocketPartMergeParticle->isPlaying()) << "the merge plays the cell's burst";
  EXPECT_TRUE(input()._isMergingAnimationActive);
  // With the time scale at 0 the frames go on but game time stands still, so even three seconds of
  // frames must not finish a merge that otherwise needs under 0.3.
  world.time.timeScale = 0.0f;
  Run(3.0);
  EXPECT_EQ(Shows(cell(1)), "Booster 1") << "a paused game does not complete the merge";
  EXPECT_TRUE(input()._isMergingAnimationActive);
  // The target still holds a visible module, so only the running merge keeps this press from
  // picking it up.
  Press(ScreenOf(cell(1)));  // no second grab while the merge runs
  Release(ScreenOf(cell(1)));
  world.time.timeScale = 1.0f;
  Run(0.3);
  EXPECT_EQ(Shows(cell(1)), "Booster 2");
  EXPECT_FALSE(input()._isMergingAnimationActive);
  Run(0.3);  // the result has grown back in
  // Index 1 is the pose for cell 1, taken from the level 2 entry, because the finished module must
  // have the size of its new level.
  const auto& pose = Assets().modules->Booster(2)->slotBasedTransforms[1].levelBasedTransform;
  // The comparison is exact on purpose: the animation has to end on the pose itself, not close to
  // it, or small errors would add up over many merges.
  EXPECT_EQ(cell(1).slotPart->transform().localScale, pose.localScale);
  EXPECT_EQ(cell(1).transform().localScale, cell(1).initialLocalScale);
  // The collider has to be on again, or the merged module could not be picked up.
  EXPECT_TRUE(cell(1).slotPart->collider->enabled());
  // No tween may be left on the module, since it would go on changing the scale after the check
  // above.
  EXPECT_FALSE(engine::Tweens(world).IsTweening(cell(1).slotPart->gameObject()));
}

}  // namespace
