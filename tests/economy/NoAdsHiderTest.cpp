// The no-ads button appears only once the tutorial's cash-box step ("Claim") has been played,
// leaves at lift-off and while a covering panel is open, and never looks at whether the player
// is already ad-free.
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameFixture.h"
#include "core/ui/PopupBase.h"
#include "economy/NoAdsHider.h"
#include "engine/ui/RectTransform.h"

namespace {

using Quillmark::PopupBase;
using Quillmark::Core::EventManager;
using Quillmark::Economy::NoAdsHider;

// Drives the no-ads button with global events and reads its scale, where 0 is hidden and 1 is
// shown. Small functions pair each event with the panel state it needs, so that tests can run them
// as a list, and time then passes in frames so that the scale can reach its end value. The
// button's state carries over from one step to the next.
class NoAdsHiderTest : public GameFixture {
 protected:
  NoAdsHider* Make() {
    engine::GameObject* go = world.CreateObject("NoAdsButton");
    rect = go->AddComponent<engine::RectTransform>();
    rect->transform().localScale = glm::vec3(0.0f);
    panel = world.CreateObject("Panel")->AddComponent<PopupBase>();
    return go->AddComponent<NoAdsHider>();
  }
  // Moves the clock and then the world by the same 1/30 s, so both agree in each frame. 0.2 s
  // takes six steps, or a seventh if rounding leaves the sum just short.
  void Seconds(double s) {
    for (double t = 0.0; t < s; t += 1.0 / 30.0) {
      clock->Advance(1.0 / 30.0);
      world.Tick(1.0 / 30.0);
    }
  }
  float Scale() const { return rect->transform().localScale.x; }

  engine::RectTransform* rect = nullptr;
  PopupBase* panel = nullptr;
};

struct Step {
  const char* what;
  void (*raise)(PopupBase* panel);
  float scale;
};

void Start(PopupBase*) { EventManager::OnGameStarted.Raise(); }
void LiftOff(PopupBase*) { EventManager::OnLiftOff.Raise(nullptr); }
// The panel's flag is set before the event, because the event hands over only the panel and the
// hider reads the flag from it.
void PlanetsOpen(PopupBase* p) {
  p->SetIsOpen(true);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(p);
}
void PlanetsClosed(PopupBase* p) {
  p->SetIsOpen(false);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(p);
}
void UpgradeOpen(PopupBase* p) {
  p->SetIsOpen(true);
  EventManager::OnUpgradePanelVisualChanged.Raise(p);
}
void UnlockClosed(PopupBase* p) {
  p->SetIsOpen(false);
  EventManager::OnRocketUnlockCanvasVisualChanged.Raise(p);
}

TEST_F(NoAdsHiderTest, ShowsAfterTheClaimStepAndHidesAtLiftOffAndUnderAPanel) {
  NoAdsHider* hider = Make();
  // Written after the hider was made and still honoured at the start of the level, so the step is
  // not read once at creation.
  store().SetInt(NoAdsHider::kClaimStepKey, 1);
  // The order matters: each step begins where the last one ended, so each has a change to show.
  const std::vector<Step> steps = {
      {"the level starts", Start, 1.0f},
      {"the planets canvas opens", PlanetsOpen, 0.0f},
      {"and closes", PlanetsClosed, 1.0f},
      {"the upgrade panel opens", UpgradeOpen, 0.0f},
      {"the rocket unlock closes", UnlockClosed, 1.0f},
      {"lift-off", LiftOff, 0.0f},
      {"the next level starts", Start, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.raise(panel);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), s.scale);
    EXPECT_EQ(hider->IsShown(), s.scale > 0.0f);
  }
}

TEST_F(NoAdsHiderTest, BeforeTheClaimStepTheButtonNeverShows) {
  Make();
  // Includes the events that would show the button, a level start and a closing panel, and a
  // second start after lift-off.
  for (auto raise : {Start, PlanetsOpen, PlanetsClosed, UnlockClosed, LiftOff, Start}) {
    raise(panel);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
  }
}

TEST_F(NoAdsHiderTest, AnAdFreePlayerStillSeesTheOffer) {
  Make();
  store().SetInt(NoAdsHider::kClaimStepKey, 1);
  store().SetInt("isNoAds", 1);
  Start(panel);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(NoAdsHiderTest, ADisabledHiderHearsNothing) {
  NoAdsHider* hider = Make();
  store().SetInt(NoAdsHider::kClaimStepKey, 1);
  hider->SetEnabled(false);
  Start(panel);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // No other listener exists in this fixture, so 0 means that the disabled hider has left the
  // event.
  EXPECT_EQ(EventManager::OnGameStarted.HandlerCount(), 0);
}

}  // namespace
