// The level's score display and altitude gauge as the game builds them: hidden on their first
// frame and shown at lift-off, the score as "123m" with the best read from the store, and the
// gauge's rocket icon climbing from -435 at the pad to 435 at the target planet's height, held
// at either end beyond them; in the high-score mode the mode's own display stands in.
#include "app/hud/FlightIndicators.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flight/AltitueIndicator.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "flight/ScoreManager.h"
#include "flight/ScoreUI.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::AltitueIndicator;
using Quillmark::Core::EventManager;

class FlightIndicatorsTest : public GameRunFixture {
 protected:
  void StartLevel() {
    Save("HighScore", 321);
    Save("IsHighScoreAdjusted", 1);
    Start();
    Frames(3);
    score = Find<Quillmark::ScoreUI>(app::hud::kScoreDisplay);
    gauge = Find<AltitueIndicator>(app::hud::kAltitudeGauge);
    ASSERT_TRUE(score && gauge);
  }
  template <class T>
  T* Find(const char* name) {
    engine::GameObject* go = w().Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  std::string Text(const char* name) {
    engine::Label* label = Find<engine::Label>(name);
    return label ? label->text : "missing";
  }
  Quillmark::RocketController* Rocket() {
    auto* managers = Quillmark::InstanceManager::Managers::instance();
    return managers && managers->rocketManager ? managers->rocketManager->userRc.Get() : nullptr;
  }
  Quillmark::ScoreUI* score = nullptr;
  AltitueIndicator* gauge = nullptr;
};

TEST_F(FlightIndicatorsTest, HiddenOnThePadShownAtLiftOffWithTheStoredBest) {
  StartLevel();
  EXPECT_EQ(score->Alpha(), 0.0f);
  EXPECT_EQ(gauge->Alpha(), 0.0f);
  EXPECT_EQ(Text("BestText"), "321m");
  EventManager::OnLiftOff.Raise(Rocket());
  EXPECT_EQ(score->Alpha(), 1.0f);
  EXPECT_EQ(gauge->Alpha(), 1.0f);
  auto* managers = Quillmark::InstanceManager::Managers::instance();
  managers->scoreManager->SetScore(123);
  EXPECT_EQ(Text("ScoreText"), "123m");
  EXPECT_EQ(score->hsScore->text, "0m");  // the high-score mode's own, hidden outside it
}

TEST_F(FlightIndicatorsTest, TheGaugeRunsFromPlanetIconToPlanetIconAndHoldsAtTheEnds) {
  StartLevel();
  Quillmark::RocketController* rocket = Rocket();
  ASSERT_TRUE(rocket);
  EXPECT_FALSE(gauge->targetPlanetIcon.empty());
  EXPECT_EQ(gauge->targetPlanetImg->icon, gauge->targetPlanetIcon);
  EXPECT_EQ(gauge->currentPlanetImg->icon, gauge->currentPlanetIcon);
  EXPECT_EQ(gauge->rocketImg->icon, gauge->rocketIcon);
  const float top = gauge->targetPlanetHeight;
  ASSERT_GT(top, 0.0f);
  struct Case {
    const char* name;
    float y;
    float anchor;
  };
  for (const Case& c : {Case{"on the pad", 0.0f, -435.0f}, Case{"half way", 0.5f * top, 0.0f},
                        Case{"at the target", top, 435.0f}, Case{"above the target", 2.0f * top, 435.0f},
                        Case{"below the pad", -50.0f, -435.0f}}) {
    rocket->transform().SetPosition({0.0f, c.y, 0.0f});
    EventManager::OnScoreChanged.Raise(1);
    EXPECT_NEAR(gauge->rocketRect->anchoredPosition.y, c.anchor, 1e-3f) << c.name;
  }
  EXPECT_FLOAT_EQ(AltitueIndicator::AnchorFor(10.0f, 0.0f), 435.0f);  // a target at 0 pins the top
}

TEST_F(FlightIndicatorsTest, TheHighScoreModeShowsItsOwnDisplayInsteadOfTheGauge) {
  StartLevel();
  EventManager::OnHighScoreMode.Raise(true);
  EventManager::OnLiftOff.Raise(Rocket());
  EXPECT_EQ(gauge->Alpha(), 0.0f);
  EXPECT_TRUE(gauge->HighScoreScoreUI->activeSelf());
  EventManager::OnHighScoreMode.Raise(false);
  EventManager::OnPvpMode.Raise(true);
  EventManager::OnLiftOff.Raise(Rocket());
  EXPECT_EQ(gauge->Alpha(), 0.0f);  // the race hides it too
  EXPECT_FALSE(gauge->HighScoreScoreUI->activeSelf());
}

}  // namespace
