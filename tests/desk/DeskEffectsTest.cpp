// The desk's effects are the engine's own: the crate lid swings up on "Open" and back on
// "Close", a merge on the desk plays its cell's burst, and a booster on the rocket glows on the pad
// while one dragged back to the desk takes no flame with it.
#include <string>

#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "desk/BoosterController.h"
#include "desk/DeskEffects.h"

using namespace Quillmark;

namespace {

class DeskEffectsTest : public DeskFixture {
 protected:
  engine::Transform* Lid() {
    for (engine::Transform* t : desk().transform().children())
      if (t->gameObject()->name() == Desk::kCrateLidName) return t;
    return nullptr;
  }
};

TEST_F(DeskEffectsTest, OpenAndCloseSwingTheCrateLidUpAndBack) {
  Build();
  engine::Animator* animator = desk().deskAnimator.Get();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(Lid(), nullptr);
  EXPECT_EQ(animator->currentStateName(), "Closed");
  struct Case {
    const char* trigger;
    const char* settlesIn;
    float lidX;
  };
  for (const Case& c : {Case{"Open", "Opened", -110.0f}, Case{"Close", "Closed", 0.0f}}) {
    animator->SetTrigger(c.trigger);
    Run(1.0);
    EXPECT_EQ(animator->currentStateName(), c.settlesIn) << c.trigger;
    const float x = glm::degrees(glm::eulerAngles(Lid()->localRotation).x);
    EXPECT_NEAR(std::abs(x), std::abs(c.lidX), 1.0f) << c.trigger;
  }
}

TEST_F(DeskEffectsTest, ADeskMergeEmitsTheTargetCellsBurst) {
  SaveDeskCell(2, RocketPartType::FuelTank, 1);
  SaveDeskCell(3, RocketPartType::FuelTank, 1);
  Build();
  engine::ParticleSystem* burst = cell(3).rocketPartMergeParticle.Get();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->particleCount(), 0) << "no burst before the merge";
  Drag(ScreenOf(cell(2)), ScreenOf(cell(3)));
  Frame();
  EXPECT_GT(burst->particleCount(), 0);
  EXPECT_EQ(cell(2).rocketPartMergeParticle->particleCount(), 0) << "only the target bursts";
}

TEST_F(DeskEffectsTest, ABoosterGlowsOnThePadAndLosesItsFlameOnTheDesk) {
  SaveRocketCell(SlotPosition::BottomLeft, 3);
  Build();
  auto* booster = dynamic_cast<BoosterController*>(rocketCell(SlotPosition::BottomLeft).slotPart.Get());
  ASSERT_NE(booster, nullptr);
  ASSERT_NE(booster->preFireParticle.Get(), nullptr);
  EXPECT_TRUE(booster->preFireParticle->isEmitting()) << "on the pad";
  Drag(ScreenOf(rocketCell(SlotPosition::BottomLeft)), ScreenOf(cell(0)));
  Run(0.5);
  auto* moved = dynamic_cast<BoosterController*>(cell(0).slotPart.Get());
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(Shows(cell(0)), "Booster 3");
  EXPECT_FALSE(moved->preFireParticle->isPlaying());
  EXPECT_FALSE(moved->postFireParticle->isPlaying());
}

}  // namespace
