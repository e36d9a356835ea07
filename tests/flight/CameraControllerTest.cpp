// The camera rig of the level the game builds: the pad view is exactly the level camera's (the
// desk stays where its layout was fitted), the flight events set the target field of view as a
// table of cases shows, the race and high-score modes frame the rocket their own way (the race
// wins when both are on), every shake fades after lift-off in every mode, the camera follows the
// rocket wherever it flies, and a second banner is as visible as the first.
#include "flight/CameraController.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "engine/render/Looks.h"
#include "engine/render/VirtualCamera.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "tests/app/GameRunFixture.h"

namespace {

using Quillmark::CameraController;
using Quillmark::RocketController;
using Quillmark::Core::EventManager;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], eps) << what << " axis " << i;
}

class CameraControllerTest : public GameRunFixture {
 protected:
  void StartLevel() {
    Start();
    Frames(3);
    auto* managers = Quillmark::InstanceManager::Managers::instance();
    ASSERT_TRUE(managers && managers->cameraController && managers->rocketManager);
    rig = managers->cameraController.Get();
    rocket = managers->rocketManager->userRc.Get();
    ASSERT_TRUE(rig && rocket && rig->virtualCamera && rig->cam);
  }
  // The rig as a fresh spawn leaves it, in normal play.
  void Fresh() {
    rig->isFuelEmpty = rig->isMagnetZoomOut = rig->isZoomOut = rig->_isBoost = rig->_isHeatMax = false;
    rig->isLiftOff = false;
    EventManager::OnPvpMode.Raise(false);
    EventManager::OnHighScoreMode.Raise(false);
    rig->targetFov = rig->defaultFov;
    rig->targetFovLerp = 1;
  }
  CameraController* rig = nullptr;
  RocketController* rocket = nullptr;
};

TEST_F(CameraControllerTest, ThePadViewIsTheLevelCamerasOwn) {
  StartLevel();
  const engine::Camera& cam = *rig->cam;
  ExpectNear(cam.transform().position(), {0.0f, 0.5f, -17.0f}, 1e-3f, "position");
  ExpectNear(cam.transform().forward(), engine::QuatFromEuler({6, 0, 0}) * glm::vec3(0, 0, 1), 1e-4f, "aim");
  EXPECT_NEAR(cam.fieldOfView, 55.0f, 1e-4f);
  EXPECT_TRUE(rig->isFollowing());
}

TEST_F(CameraControllerTest, FlightEventsSetTheTargetFieldOfView) {
  StartLevel();
  RocketController* player = rocket;
  struct Case {
    const char* name;
    std::function<void()> events;
    float fov;  // 0: the default
    int lerp;
  };
  const std::vector<Case> cases = {
      {"a boost widens to 75", [&] { EventManager::OnBoost.Raise(true, player); }, 75.0f, 10},
      {"the boost's end returns",
       [&] {
         EventManager::OnBoost.Raise(true, player);
         EventManager::OnBoost.Raise(false, player);
       },
       0.0f, 5},
      {"a boost state repeated changes nothing", [&] { EventManager::OnBoost.Raise(false, player); }, 0.0f, 1},
      {"the rival's boost is not the player's", [&] { EventManager::OnBoost.Raise(true, nullptr); }, 0.0f, 1},
      {"an overheated boost keeps the default",
       [&] {
         EventManager::OnHeatMax.Raise(player);
         EventManager::OnBoost.Raise(true, player);
       },
       0.0f, 10},
      {"the planet coming near widens to 82 and boosts no longer change it",
       [&] {
         EventManager::OnPlanetZoomOut.Raise();
         EventManager::OnBoost.Raise(true, player);
       },
       82.0f, 2},
      {"a landing widens to 82", [&] { EventManager::OnRocketStartLanding.Raise(nullptr, player); }, 82.0f, 5},
      {"the magnet zooms to 90 and holds against boost, heat and landing",
       [&] {
         EventManager::OnBoxMagnetSkillUse.Raise(true);
         EventManager::OnBoost.Raise(true, player);
         EventManager::OnHeatMax.Raise(player);
         EventManager::OnRocketStartLanding.Raise(nullptr, player);
       },
       90.0f, 5},
      {"the magnet's end returns with factor 2",
       [&] {
         EventManager::OnBoxMagnetSkillUse.Raise(true);
         EventManager::OnBoxMagnetSkillUse.Raise(false);
       },
       0.0f, 2},
      {"after fuel-out the view is frozen",
       [&] {
         EventManager::OnFuelEmpty.Raise(player);
         EventManager::OnPlanetZoomOut.Raise();
         EventManager::OnBoost.Raise(true, player);
         EventManager::OnRocketStartLanding.Raise(nullptr, player);
         rig->SetTargetFov(70.0f);
       },
       0.0f, 5},
  };
  for (const Case& c : cases) {
    Fresh();
    c.events();
    EXPECT_FLOAT_EQ(rig->TargetFov(), c.fov == 0.0f ? rig->defaultFov : c.fov) << c.name;
    EXPECT_EQ(rig->targetFovLerp, c.lerp) << c.name;
  }
  Fresh();
  EventManager::OnFuelEmpty.Raise(player);
  EventManager::OnPlanetZoomOut.Raise();
  EXPECT_FALSE(rig->isZoomOut) << "a zoom-out after fuel-out is ignored entirely";
}

TEST_F(CameraControllerTest, ModesFrameTheRocketAndTheRaceWins) {
  StartLevel();
  struct Case {
    const char* name;
    bool race, highScore;
    glm::vec3 lookAt, follow;
  };
  const glm::vec3 normal = rig->defaultFollowOffset;
  for (const Case& c : {Case{"normal play", false, false, {0, 0, 0}, normal},
                        Case{"high-score mode", false, true, {0, 3.5f, 0}, normal},
                        Case{"race", true, false, {-2.5f, 5, 0}, {5, 5, 20}},
                        Case{"both: the race wins", true, true, {-2.5f, 5, 0}, {5, 5, 20}}}) {
    Fresh();
    EventManager::OnPvpMode.Raise(c.race);
    EventManager::OnHighScoreMode.Raise(c.highScore);
    ExpectNear(rig->lookAtOffset, c.lookAt, 1e-6f, c.name);
    ExpectNear(rig->trackedObjectOffset(), c.lookAt, 1e-6f, std::string(c.name) + " set at once");
    ExpectNear(rig->followOffset, c.follow, 1e-6f, c.name);
    ExpectNear(rig->currentFollowOffset(), c.follow, 1e-6f, std::string(c.name) + " set at once");
  }
}

// Fault: the spawn put the rocket model's offsets back, so a race announced before the rocket
// stood on its pad lost its framing.
TEST_F(CameraControllerTest, ARaceAnnouncedBeforeTheSpawnKeepsItsFraming) {
  StartLevel();
  Fresh();
  EventManager::OnPvpMode.Raise(true);
  EventManager::OnRocketSpawned.Raise(rocket);
  ExpectNear(rig->followOffset, CameraController::kRaceFollowOffset, 1e-6f, "follow");
  ExpectNear(rig->currentFollowOffset(), CameraController::kRaceFollowOffset, 1e-6f, "follow stage");
  ExpectNear(rig->lookAtOffset, CameraController::kRaceLookAt, 1e-6f, "aim");
  ExpectNear(rig->defaultFollowOffset, glm::vec3(0.0f, 0.5f, 17.0f), 1e-6f, "the model's own, kept for normal play");
}

// Fault: the shake faded only once lift-off had been seen in normal play, so in the race and
// the high-score mode a boost's or a landing's shake never died down.
TEST_F(CameraControllerTest, ShakesFadeInEveryMode) {
  StartLevel();
  struct Case {
    const char* name;
    bool race, highScore;
    float liftOffAmplitude;
  };
  for (const Case& c : {Case{"normal play", false, false, 3.0f}, Case{"race", true, false, 0.0f},
                        Case{"high-score mode", false, true, 0.0f}}) {
    Fresh();
    rig->virtualCamera->amplitudeGain = 0.0f;
    EventManager::OnPvpMode.Raise(c.race);
    EventManager::OnHighScoreMode.Raise(c.highScore);
    const glm::vec3 framing = rig->lookAtOffset;
    EventManager::OnLiftOff.Raise(rocket);
    EXPECT_TRUE(rig->isLiftOff) << c.name;
    EXPECT_FLOAT_EQ(rig->amplitudeGain(), c.liftOffAmplitude) << c.name;
    if (c.race || c.highScore) ExpectNear(rig->lookAtOffset, framing, 1e-6f, std::string(c.name) + " keeps its aim");
    rig->LandShake();
    EXPECT_FLOAT_EQ(rig->amplitudeGain(), 2.5f);
    for (int i = 0; i < 150; ++i) rig->StepEasing(1.0f / 30.0f);
    EXPECT_LT(rig->amplitudeGain(), 0.2f) << c.name;
    EXPECT_GT(rig->amplitudeGain(), 0.09f) << c.name << ": toward the residue, not to nothing";
  }
}

TEST_F(CameraControllerTest, ShakeStrengthsAndTheirStops) {
  StartLevel();
  struct Case {
    const char* name;
    void (*shake)(CameraController&);
    float frequency, amplitude;
  };
  const Case cases[] = {
      {"lift-off", [](CameraController& r) { r.LiftOffShake(); }, 1.0f, 3.0f},
      {"landing", [](CameraController& r) { r.LandShake(); }, 1.0f, 2.5f},
      {"boost", [](CameraController& r) { r.BoostShake(); }, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    c.shake(*rig);
    EXPECT_FLOAT_EQ(rig->frequencyGain(), c.frequency) << c.name;
    EXPECT_FLOAT_EQ(rig->amplitudeGain(), c.amplitude) << c.name;
    EventManager::OnStopCameraShake.Raise();
    EXPECT_FLOAT_EQ(rig->amplitudeGain(), 0.0f) << c.name;
  }
}

TEST_F(CameraControllerTest, TheCameraFollowsTheRocketWhereverItFlies) {
  StartLevel();
  // Out to the side and far up, as a flight steered onto planet 1 does.
  const glm::vec3 far{-24.0f, 400.0f, 0.0f};
  rocket->transform().SetPosition(far);
  Frames(150);
  const glm::vec3 cam = rig->cam->transform().position();
  EXPECT_NEAR(cam.x, far.x, 0.5f);
  EXPECT_NEAR(cam.y, far.y + rig->currentFollowOffset().y, 0.5f);
  const glm::vec2 onScreen = glm::vec2(rig->cam->WorldToScreenPoint(far));
  EXPECT_GT(onScreen.x, 0.0f);
  EXPECT_GT(onScreen.y, 0.0f);
  // Fuel-out lets the rocket leave the frame; a ground hit lets go of it altogether.
  EventManager::OnStopCameraFollow.Raise();
  EXPECT_FALSE(rig->isFollowing());
  EventManager::OnRocketSpawned.Raise(rocket);
  EXPECT_TRUE(rig->isFollowing());
  EventManager::OnHitGround.Raise(rocket);
  EXPECT_FALSE(rig->isFollowing());
  EXPECT_FALSE(rig->virtualCamera->lookAt);
  EXPECT_FALSE(rig->cameraUpdate.IsRunning());
}

TEST_F(CameraControllerTest, EasingClosesOnItsTargetsWithoutOvershoot) {
  StartLevel();
  rig->targetFov = 75.0f;
  rig->targetFovLerp = 10;
  rig->StepEasing(0.25f);  // a long frame: 2.5 x the gap would overshoot
  EXPECT_FLOAT_EQ(rig->fieldOfView(), 75.0f);
}

// Fault: the banner's punch ran from its current scale and the shrink was never undone, so from
// the second banner on it punched around a scale of 0 and could not be seen.
TEST_F(CameraControllerTest, ASecondBannerIsAsVisibleAsTheFirst) {
  StartLevel();
  engine::GameObject* banner = rig->collected.Get();
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->activeSelf());
  rig->Collect("GIFT BOX COLLECTED");
  EXPECT_TRUE(banner->activeSelf());
  Seconds(4.0);
  EXPECT_FALSE(banner->activeSelf()) << "punched, rested, shrunk and put away";
  EXPECT_FLOAT_EQ(banner->transform().localScale.x, 0.0f);

  rig->Collect("VIP BOX COLLECTED");
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FLOAT_EQ(banner->transform().localScale.x, 1.0f);
  Seconds(1.1);
  EXPECT_NEAR(banner->transform().localScale.x, 1.0f, 0.05f) << "the punch ends at full size";
  EXPECT_EQ(rig->collectableText->text, "VIP BOX COLLECTED");
  // One more during the rest: the old hide is dropped and the new banner has its full time.
  rig->Collect("");
  EXPECT_EQ(rig->collectableText->text, "VIP BOX COLLECTED");
  Seconds(2.5);
  EXPECT_TRUE(banner->activeSelf());
  Seconds(1.0);
  EXPECT_FALSE(banner->activeSelf());
}

}  // namespace
