// The planet manager spawns the level's planets from the stored indices, places the target at its
// height with a random sideways offset, records the skills the current planet has unlocked, sets
// the current planet's sky and turns it, fades over to the target's sky when a landing starts,
// and advances both indices when the landing completes. The planets' triggers start one landing
// per scene, for rockets found up the colliders' parents.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/PopupBase.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Ease.h"
#include "flight/RocketManager.h"
#include "world/PlanetBody.h"
#include "world/PlanetDetector.h"
#include "world/PlanetsFixture.h"

namespace {

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;

// Build is left to each test, since the saved indices, the random seed and the listeners have to
// be in place before the planets are spawned.
class PlanetManagerTest : public PlanetsFixture {};

TEST_F(PlanetManagerTest, AFreshInstallStandsOnTheHomePlanetAndAimsAtTheFirst) {
  int spawned = 0;
  Planet* spawnedTarget = nullptr;
  // Has to listen before Build, because the planets are spawned and announced while the scene is
  // being built.
  auto listen = EventManager::OnPlanetSpawned.Listen([&](Planet*, Planet* t) {
    ++spawned;
    spawnedTarget = t;
  });
  Build();
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(current().planetIndex, 0);
  EXPECT_EQ(current().planetName, Record(0).name);
  EXPECT_EQ(target().planetIndex, 1);
  EXPECT_EQ(spawnedTarget, &target());
  // The current planet's top meets the pad's foot; its triggers are off, the target's landing one on.
  const float r = Record(0).look.radius;
  // The planet's centre lies one radius below the pad's foot, so centre plus radius gives the
  // height of its top.
  EXPECT_NEAR(current().transform().position().y + r, app::level::kPadFootY, 1e-4f);
  EXPECT_FALSE(current()._triggerCollider->enabled());
  EXPECT_FALSE(current().detectCollider->enabled());
  EXPECT_TRUE(target()._triggerCollider->enabled());
  EXPECT_NE(target()._triggerCollider.Get(), target().detectCollider.Get())
      << "Init finds the landing sphere on the planet, the detector's is on a child";
  EXPECT_FLOAT_EQ(target().transform().position().y, Record(1).planetParameters.height);
  EXPECT_FLOAT_EQ(target().transform().position().z, 0.0f);
  ASSERT_TRUE(manager().idlePlanet);
  EXPECT_FALSE(manager().idlePlanet->gameObject()->activeSelf());
  EXPECT_EQ(manager().idlePlanet->idleRocketDataIndex, 0);
  ASSERT_TRUE(manager().idlePlanet->landingPortObject) << "the idle rocket's pad is laid";
  EXPECT_EQ(manager().highScoreModeIndex, 9);
}

// The sideways place is the sum of two draws of -12 or 12, which gives -24, 0 or 24, with 0
// reached in two ways.
TEST_F(PlanetManagerTest, TheTargetIsPlacedByTwoSeededDraws) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    world.random.Seed(seed);
    // A twin generator with the same seed repeats the draws the manager will make. This holds as
    // long as nothing else in Build draws from the world's generator first; an added draw there
    // would shift the expected places.
    engine::Random same(seed);
    const float kOffsets[2] = {-12.0f, 12.0f};
    // The upper bound of Range is exclusive, so Range(0, 2) picks index 0 or 1 of the two offsets.
    const float first = kOffsets[same.Range(0, 2)];
    const float expected = first + kOffsets[same.Range(0, 2)];
    Build();
    const float x = planets.targetPlanetParent->transform().position().x;
    EXPECT_FLOAT_EQ(x, expected);
    // The cast loses nothing, as the possible sums are whole numbers.
    seen.insert(static_cast<int>(x));
    DestroyScene();
  }
  EXPECT_EQ(seen, (std::set<int>{-24, 0, 24})) << "left, in line and right all come up";
}

TEST_F(PlanetManagerTest, UnlockSkillRecordsTheLastSkillAtOrBelowTheCurrentPlanet) {
  struct Case {
    int current;
    int stored;  // "unlockedSkillIndex" afterwards; 7 was there before
  };
  // Planets 0 and 2 come before the first skill and leave the stored 7 untouched. Planet 4 still
  // has skill 1 from planet 3, planet 5 moves on to 2, and planet 30, far past the last unlock,
  // stays at 4.
  const std::vector<Case> cases = {{0, 7}, {2, 7}, {3, 1}, {4, 1}, {5, 2}, {8, 3}, {9, 4}, {30, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    // Written again on each pass, since the pass before may have replaced it, and ahead of Build,
    // which does the recording.
    SaveManager::SetInt(SaveManager::unlockedSkillIndex, 7);
    SavePlanets(c.current, c.current + 1);
    Build();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::unlockedSkillIndex, -1), c.stored);
    DestroyScene();
  }
}

TEST_F(PlanetManagerTest, TheSkyIsTheCurrentPlanetsAndTurnsEveryTenMinutesThereAndBack) {
  SavePlanets(1, 2);
  Build();
  engine::Sky* sky = manager().SceneSky();
  ASSERT_EQ(sky, planets.currentPlanetSkybox.Get());
  EXPECT_FALSE(worldSky->enabled()) << "the planets' sky replaces the scene's own";
  EXPECT_FALSE(planets.targetPlanetSkybox->enabled());
  const engine::Sky* look = assets.planets->SkyOf(Record(1));
  // The sky in the scene is an object of its own, so it is compared with the planet's look by its
  // faces and not by its address.
  EXPECT_EQ(sky->faces, look->faces);
  EXPECT_EQ(planets.targetPlanetSkybox->faces, assets.planets->SkyOf(Record(2))->faces);
  EXPECT_EQ(sky->tint, assets.planets->skyboxDefaultTintColor);
  // Linear: the value at any moment is the share of the 600 s leg played.
  struct Case {
    double at;
    float rotation;
  };
  // A leg turns 360 degrees in 600 s. At 750 s the way back is 150 s old, a quarter of its leg, so
  // 360 - 90 = 270; at 1350 s the third leg is as old and reads 90 again.
  const std::vector<Case> cases = {{150, 90}, {300, 180}, {600, 360}, {750, 270}, {1200, 0}, {1350, 90}};
  double now = 0.0;
  // Quarter seconds are exact in binary, so the many steps add up without drift. The sky turns
  // 0.15 degrees in one such frame, well within the tolerance of 0.5.
  const double dt = 0.25;
  for (const Case& c : cases) {
    // The clock runs on from case to case, so only the time since the last one is played; the
    // cases have to stay in ascending order.
    Run(c.at - now, dt);
    now = c.at;
    EXPECT_NEAR(sky->GetFloat("_RotationY"), c.rotation, 0.5f) << "at " << c.at << " s";
  }
}

TEST_F(PlanetManagerTest, ALandingDimsTheSkySwapsItAndBrightensUnderTheTargetsSky) {
  SavePlanets(1, 2);
  Build();
  Run(30.0, 0.25);  // the sky has turned a little
  const glm::vec4 next = assets.planets->skyboxNextTintColor;
  const glm::vec4 normal = assets.planets->skyboxDefaultTintColor;
  // Kept from before the landing, because SceneSky answers with the other sky once the swap is
  // done.
  engine::Sky* outgoing = manager().SceneSky();
  EventManager::OnRocketStartLanding.Raise(&target(), nullptr);
  // 2 s from the default red to the next red, out-quad; alpha stays next's.
  for (int frame = 0; frame < 59; ++frame) {
    Frame();
    // The time comes from the tween itself, so the expected tint does not depend on the frame in
    // which the fade began. Out-quad starts fast: at 1 s of the 2 s the tint has gone 1 - 0.5 x
    // 0.5 = 75 % of the way.
    const float played = manager()._skyFadeTween.Elapsed();
    const float v = normal.r + (next.r - normal.r) * engine::ApplyEase(engine::Ease::OutQuad, played / 2.0f);
    ASSERT_EQ(manager().SceneSky(), outgoing) << "frame " << frame;
    EXPECT_NEAR(outgoing->tint.r, v, 1e-4f);
    EXPECT_EQ(outgoing->tint.g, outgoing->tint.r);
    EXPECT_EQ(outgoing->tint.a, next.a);
  }
  // Just long enough to pass the end of the 2 s fade, so the new sky is caught while it is still
  // dark and has barely turned.
  Run(0.1);
  engine::Sky* incoming = manager().SceneSky();
  ASSERT_EQ(incoming, planets.targetPlanetSkybox.Get()) << "swapped once dark";
  EXPECT_EQ(outgoing->tint, normal) << "the outgoing sky gets its own tint back";
  EXPECT_LT(incoming->GetFloat("_RotationY"), 0.1f) << "the new sky turns from 0";
  EXPECT_LT(incoming->tint.r, 0.5f);
  Run(1.0);
  EXPECT_NEAR(incoming->tint.r, normal.r, 1e-4f) << "back to full light in 1 s";
  EXPECT_FALSE(outgoing->enabled());
}

TEST_F(PlanetManagerTest, CloneSkyboxDataCopiesEveryLookProperty) {
  engine::Sky from, to;
  from.mode = engine::SkyMode::Faces;
  // Each face gets colours of its own, so faces copied in the wrong order would not compare equal.
  for (int i = 0; i < 6; ++i) from.faces[static_cast<size_t>(i)] = {glm::vec4(0.1f * i), glm::vec4(0.05f * i)};
  from.SetColor("_Tint", {0.2f, 0.3f, 0.4f, 0.5f});
  from.SetFloat("_Exposure", 1.3f);
  // Three different angles, so that an axis copied into another one shows.
  from.SetFloat("_RotationX", 10.0f);
  from.SetFloat("_RotationY", 20.0f);
  from.SetFloat("_RotationZ", 30.0f);
  PlanetManager::CloneSkyboxData(to, from);
  EXPECT_EQ(to.mode, engine::SkyMode::Faces);
  EXPECT_EQ(to.faces, from.faces);
  for (const char* name : {"_Exposure", "_RotationX", "_RotationY", "_RotationZ"})
    EXPECT_EQ(to.GetFloat(name), from.GetFloat(name)) << name;
  EXPECT_EQ(to.GetColor("_Tint"), from.GetColor("_Tint"));
}

// From the fresh 0 and 1, two landings bring the stored indices to 2 and 3, the target staying one
// ahead of the current planet.
TEST_F(PlanetManagerTest, LandingsAdvanceBothIndicesAndNothingLowersThem) {
  Build();
  EventManager::OnRocketLandedPlanet.Raise(nullptr, 1);
  EventManager::OnRocketLandedPlanet.Raise(nullptr, 2);
  EXPECT_EQ(PlanetManager::GetCurrentPlanetIndex(), 2);
  EXPECT_EQ(PlanetManager::GetTargetPlanetIndex(), 3);
}

// Regression: past the chain's last planet the records were read past the end of the array.
TEST_F(PlanetManagerTest, PastTheChainTheLastRecordStandsInAndTheKeysStillAdvance) {
  // 399 is the last index of the chain, so the target's 400 already lies one past it.
  SavePlanets(399, 400);
  // Opened before Build, as the message about the index is logged while the planets are set up.
  engine::LogCapture log;
  Build();
  EXPECT_EQ(current().planetIndex, 399);
  EXPECT_EQ(target().planetIndex, 399) << "the target past the chain reads the last record";
  EXPECT_TRUE(log.Contains("planet index 400 is outside the chain"));
  // The event carries 399, yet the stored indices go from 399 and 400 to 400 and 401. They keep
  // counting past the chain even though both planets show its last record.
  EventManager::OnRocketLandedPlanet.Raise(nullptr, 399);
  EXPECT_EQ(PlanetManager::GetCurrentPlanetIndex(), 400);
  EXPECT_EQ(PlanetManager::GetTargetPlanetIndex(), 401);
}

TEST_F(PlanetManagerTest, TheModesHideThePlanetsAndTheLiftOffHidesTheIdlePlanet) {
  Build();
  EventManager::OnHighScoreMode.Raise(true);
  EXPECT_FALSE(planets.targetPlanetParent->activeSelf());
  EventManager::OnHighScoreMode.Raise(false);
  EXPECT_TRUE(planets.targetPlanetParent->activeSelf());
  EventManager::OnPvpMode.Raise(true);
  EXPECT_FALSE(planets.currentPlanetParent->activeSelf());
  // The idle planet starts switched off, so it has to be switched on here; otherwise the check
  // after the lift-off would pass without the lift-off having done anything.
  manager().idlePlanet->gameObject()->SetActive(true);
  EventManager::OnLiftOff.Raise(nullptr);
  EXPECT_FALSE(manager().idlePlanet->gameObject()->activeSelf());
}

TEST_F(PlanetManagerTest, ThePlanetsCanvasPushesTheTargetOutOfViewAndBackWithoutMovingItSideways) {
  // A fixed seed gives the target the same sideways place on each run.
  world.random.Seed(3);
  Build();
  const glm::vec3 at = target().transform().position();
  auto* panelObject = world.CreateObject("PlanetsCanvas");
  auto* panel = panelObject->AddComponent<PopupBase>();
  // The event passes the panel and not its state, so the panel is opened or closed first and the
  // event raised after it.
  panel->SetIsOpen(true);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(panel);
  // x and y are compared too: the planet goes away in depth alone and keeps the sideways place it
  // drew.
  EXPECT_EQ(target().transform().position(), glm::vec3(at.x, at.y, Planet::kOutOfViewZ));
  panel->SetIsOpen(false);
  EventManager::OnPlanetsCanvasVisualChanged.Raise(panel);
  EXPECT_EQ(target().transform().position(), glm::vec3(at.x, at.y, 0.0f));
  EXPECT_EQ(current().transform().position().z, 0.0f) << "the current planet stays";
}

TEST_F(PlanetManagerTest, TheRingTurnsAQuarterDegreeEveryFrame) {
  SavePlanets(1, 2);  // planet 2 has a ring
  // A record without a ring would leave no orbit to measure, so the test stops here if the data
  // changes.
  ASSERT_TRUE(Record(2).look.ring);
  Build();
  ASSERT_TRUE(target().orbit);
  const glm::quat before = target().orbit->transform().localRotation;
  Frame(0.01);
  // The two frames differ thirtyfold in length and still turn 0.25 degrees each, 0.5 in all; a
  // turn scaled by time would fail.
  Frame(0.3);  // per frame, whatever the frame's length
  // The inverse of the old rotation times the new one is the turn between them, and its angle does
  // not depend on the axis the ring turns about.
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * target().orbit->transform().localRotation));
  EXPECT_NEAR(turned, 0.5f, 1e-3f);
}

TEST_F(PlanetManagerTest, TheBodyStandsTheLandedRocketOnItsSurface) {
  Build();
  const float r = Record(1).look.radius;
  // The bounds include a layer of air around the body, so the height is twice the radius plus
  // twice that air.
  EXPECT_NEAR(target().GetRenderBoundsSize().y, 2.0f * (r + PlanetBody::kAirAbove), 1e-4f);
  // Where the lander sets the rocket down: half the height less the air, from the centre.
  EXPECT_NEAR(0.5f * target().GetRenderBoundsSize().y - PlanetBody::kAirAbove, r, 1e-4f);
}

// Builds the scene with the home planet and planet 1 as target, counts the landings and camera
// widenings its triggers raise, and keeps what the last landing named. The tests move rockets in
// and out of the target's two spheres and read those counts.
class PlanetTriggerTest : public PlanetsFixture {
 protected:
  void SetUp() override {
    Build();
    landings = EventManager::OnRocketStartLanding.Listen([this](Planet* p, RocketController* r) {
      ++started;
      landedOn = p;
      lander = r;
    });
    zoomOuts = EventManager::OnPlanetZoomOut.Listen([this] { ++zoomed; });
  }
  // Moves a rocket to a point and lets the physics see it.
  void Put(RocketController* rocket, glm::vec3 at) {
    rocket->transform().SetPosition(at);
    Frame();
  }
  glm::vec3 Centre() { return target().transform().position(); }
  // Record 1 is the target on a fresh save, which is what SetUp builds; with other stored indices
  // this would be the wrong planet's radius.
  float Radius() { return Record(1).look.radius; }

  // Held as members so that the listeners last through the whole test and not just through SetUp.
  Core::Subscription landings, zoomOuts;
  int started = 0, zoomed = 0;
  Planet* landedOn = nullptr;
  RocketController* lander = nullptr;
};

TEST_F(PlanetTriggerTest, TheFirstRocketInStartsTheOneLandingOfTheScene) {
  // 100 units below the centre is outside the landing sphere, so a rocket can wait there without
  // starting anything.
  RocketController* rocket = MakeRocket(Centre() + glm::vec3(0, -100, 0));
  RocketController* other = MakeRocket(Centre() + glm::vec3(0, -100, 0), "Rival");
  Frame();
  // Two units under the surface of the planet is already inside the landing sphere.
  Put(rocket, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(landedOn, &target());
  EXPECT_EQ(lander, rocket) << "found up the collider's parents";
  EXPECT_TRUE(target().isTriggered);
  EXPECT_TRUE(current().isTriggered) << "every planet hears the landing start";
  // Out and in again, and another rocket: nothing more.
  Put(rocket, Centre() + glm::vec3(0, -100, 0));
  Put(rocket, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  Put(other, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  EXPECT_EQ(started, 1);
  // Both rockets are on record although the second started no landing, and the first is listed
  // once despite entering twice.
  EXPECT_EQ(target()._triggeredRockets.size(), 2u);
}

TEST_F(PlanetTriggerTest, ARocketDestroyedAfterEnteringLeavesNoEntryBehind) {
  // Created inside the sphere, so the next frame reports it as entering without a move.
  RocketController* rocket = MakeRocket(Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  Frame();
  ASSERT_EQ(target()._triggeredRockets.size(), 1u);
  world.Destroy(rocket->gameObject());
  Frame();
  EXPECT_FALSE(target()._triggeredRockets.front()) << "a handle, which reads empty";
  // The empty entry is still there at this point; it goes when another rocket enters, and the list
  // ends with one entry instead of two.
  RocketController* next = MakeRocket(Centre() + glm::vec3(0, -Radius() - 2.0f, 0), "Next");
  Frame();
  ASSERT_EQ(target()._triggeredRockets.size(), 1u) << "the empty entry is swept";
  EXPECT_EQ(target()._triggeredRockets.front().Get(), next);
}

TEST_F(PlanetTriggerTest, ARocketCoastingInAfterThePlayersFuelOutStartsNoLanding) {
  RocketController* rocket = MakeRocket(Centre() + glm::vec3(0, -100, 0));
  Frame();
  // No rocket manager in this scene: every rocket counts as the player's.
  EventManager::OnFuelEmpty.Raise(rocket);
  // The fuel-out switches the planet component off, and this is what keeps the later entry from
  // being heard.
  EXPECT_FALSE(target().enabled());
  Put(rocket, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  EXPECT_EQ(started, 0) << "a switched-off planet hears no trigger";
}

TEST_F(PlanetTriggerTest, TheDetectorWidensTheCameraOnceAfterLiftOff) {
  RocketController* rocket = MakeRocket(Centre() + glm::vec3(0, -100, 0));
  Frame();
  // Two and a half radii from the centre: outside the landing sphere and inside the wider one of
  // the detector.
  const glm::vec3 near = Centre() + glm::vec3(0, -Radius() * 2.5f, 0);  // inside the detector only
  Put(rocket, near);
  EXPECT_EQ(zoomed, 0) << "before lift-off nothing counts";
  // The rocket has to leave before the lift-off, because the trigger answers to entering and not
  // to being inside.
  Put(rocket, Centre() + glm::vec3(0, -100, 0));
  EventManager::OnLiftOff.Raise(rocket);
  Put(rocket, near);
  Put(rocket, Centre() + glm::vec3(0, -100, 0));
  // A second entry after the lift-off, which must not widen the camera again.
  Put(rocket, near);
  EXPECT_EQ(zoomed, 1);
  EXPECT_EQ(started, 0) << "the detector's sphere starts no landing";
}

}  // namespace

// Regression: the rival's parts carry the same colliders as the player's, and a rival first in
// used to start the one landing of the scene, which the player's lander then flew with the
// rival's rocket.
TEST_F(PlanetTriggerTest, TheRivalReachingThePlanetFirstStartsNoLanding) {
  auto* rockets = world.CreateObject("RocketManager")->AddComponent<RocketManager>();
  // The planets find the player's rocket through this manager. Without it each rocket counts as
  // the player's, and the rival would start the landing.
  managers->rocketManager = rockets;
  RocketController* player = MakeRocket(Centre() + glm::vec3(0, -100, 0));
  RocketController* rival = MakeRocket(Centre() + glm::vec3(0, -100, 0), "AIRocket");
  Frame();
  // Names the player before either rocket moves in, so the rival can be told apart on its first
  // entry.
  rockets->userRc = player;
  Put(rival, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  EXPECT_EQ(started, 0);
  // The rival must leave the flag down too: the scene has one landing to give, and a raised flag
  // would keep the player from starting it below.
  EXPECT_FALSE(target().isTriggered);
  Put(player, Centre() + glm::vec3(0, -Radius() - 2.0f, 0));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(lander, player);
}
