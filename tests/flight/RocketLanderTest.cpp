// The lander swings the rocket round the target planet to its top, sets it down on the surface in
// exactly 2 s turning upright, unlocks the planet's skills at touch-down and 0.4 s later raises
// OnRocketLandedPlanet, the player's level and the arrival; the best height is rescaled to the new
// planet. Fuel-out or a ground hit stops it for good.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desk/RocketsData.h"
#include "economy/UserLevel.h"
#include "engine/Log.h"
#include "flight/RocketLander.h"
#include "flight/RocketManager.h"
#include "flight/SkillDataSO.h"
#include "world/PlanetsFixture.h"

namespace {

using namespace Quillmark;
using Core::EventManager;
using Core::SaveManager;

class RocketLanderTest : public PlanetsFixture {
 protected:
  // On planet 4, aiming at 5 (whose landing unlocks the second skill).
  void SetUp() override {
    SavePlanets(4, 5);
    Build();
    auto* rockets = managers->gameObject()->AddComponent<RocketManager>();
    rockets->SetEnabled(false);  // no template in this scene: it spawns nothing
    rockets->rocketsData = assets.desk.rockets;
    managers->rocketManager = rockets;
    landed = EventManager::OnRocketLandedPlanet.Listen([this](RocketController*, int index) {
      ++landings;
      landedIndex = index;
    });
    unlocked = EventManager::OnNewSkillUnlocked.Listen([this](int n) { skills.push_back(n); });
  }

  glm::vec3 Centre() { return target().transform().position(); }
  float Radius() { return Record(5).look.radius; }

  // A rocket with its lander, arriving at `offset` from the planet's centre: the trigger starts
  // the landing on the next frame.
  RocketLander& Arrive(glm::vec3 offset) {
    RocketController* rocket = MakeRocket(Centre() + offset);
    managers->rocketManager->userRc = rocket;
    RocketLander* lander = rocket->gameObject()->AddComponent<RocketLander>();
    Frame();
    EXPECT_NE(lander->phase, RocketLander::Phase::Idle) << "the trigger started the landing";
    return *lander;
  }
  engine::Transform& RocketOf(RocketLander& lander) { return lander.transform(); }

  Core::Subscription landed, unlocked;
  int landings = 0;
  int landedIndex = -1;
  std::vector<int> skills;
};

TEST_F(RocketLanderTest, ArrivalBelowTheCentreOrbitsToTheTopThenSinksOntoTheSurfaceInTwoSeconds) {
  RocketLander& lander = Arrive({Radius() + 3.0f, -4.0f, 0.0f});
  engine::Transform& rocket = RocketOf(lander);
  const float orbitRadius = glm::length(rocket.position() - Centre());
  // Three rocket heights (the stand-in's hull is 4 tall) above the centre: the x the orbit aims for.
  EXPECT_EQ(lander.lendingStartPos, Centre() + glm::vec3(0.0f, 12.0f, 0.0f));
  int orbitFrames = 0;
  while (lander.phase == RocketLander::Phase::Orbiting && orbitFrames < 3000) {
    EXPECT_NEAR(glm::length(rocket.position() - Centre()), orbitRadius, 1e-2f) << "round the centre";
    const glm::vec3 before = rocket.position();
    Frame();
    ++orbitFrames;
    if (lander.phase == RocketLander::Phase::Orbiting) continue;
    // The frame the orbit ended it was above the centre and within 0.1 of the top's x.
    EXPECT_GE(before.y, Centre().y);
    EXPECT_LT(std::abs(before.x - Centre().x), RocketLander::kTopTolerance);
  }
  ASSERT_EQ(lander.phase, RocketLander::Phase::Descending) << "after " << orbitFrames << " frames";
  EXPECT_GT(orbitFrames, 30) << "the approach slows as it nears the top";
  EXPECT_NEAR(lander.landingPoint.y, Centre().y + Radius(), 1e-3f) << "on the surface";

  // The descent's first step ran in the orbit's last frame; 2 s are 60 frames in all.
  int descentFrames = 1;
  while (lander.phase == RocketLander::Phase::Descending && descentFrames < 200) {
    Frame();
    ++descentFrames;
  }
  EXPECT_EQ(descentFrames, 60);
  EXPECT_EQ(lander.phase, RocketLander::Phase::TouchedDown);
  EXPECT_NEAR(glm::distance(rocket.position(), lander.landingPoint), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::angle(rocket.rotation()), 0.0f, 1e-3f) << "upright, as it stood on the pad";
}

TEST_F(RocketLanderTest, TouchDownUnlocksThePlanetsSkillAndTheLandedStepFollowsInAFifthOfTwoSeconds) {
  engine::LogCapture log;
  RocketLander& lander = Arrive({0.0f, Radius() + 3.0f, 0.0f});  // straight above: no orbit
  while (lander.phase != RocketLander::Phase::TouchedDown) Frame();
  EXPECT_EQ(skills, std::vector<int>{2});
  EXPECT_EQ(SaveManager::GetInt(SaveManager::unlockedSkillIndex, 0), 2);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::selectedSkillIndex, 0), 2);
  EXPECT_TRUE(SaveManager::GetBool(SaveManager::unlockedSkillIndex + "_2_is_new", false));
  int frames = 0;
  while (landings == 0 && frames < 100) {
    Frame();
    ++frames;
  }
  // A delayed call made before the frame's tween pass counts that frame too (docs/tweens.md), so
  // the touch-down frame and the 11 after it make the 0.4 s.
  EXPECT_NEAR((frames + 1) * kFrame, RocketLander::kLandedDelaySeconds, 1e-6);
  EXPECT_EQ(landedIndex, 5);
  EXPECT_EQ(PlanetManager::GetCurrentPlanetIndex(), 5) << "the chain advanced before the arrival was read";
  EXPECT_EQ(PlanetManager::GetTargetPlanetIndex(), 6);
  EXPECT_EQ(Economy::UserLevel::GetLevel(), 1);
  EXPECT_TRUE(log.Contains("user_arrived_to_planet_5"));
}

TEST_F(RocketLanderTest, FuelOutDuringTheOrbitStopsTheLanderForTheScene) {
  RocketLander& lander = Arrive({Radius() + 3.0f, -4.0f, 0.0f});
  Run(0.5);
  EventManager::OnFuelEmpty.Raise(managers->rocketManager->userRc.Get());
  const glm::vec3 stopped = RocketOf(lander).position();
  Run(10.0);
  EXPECT_FALSE(lander.enabled());
  EXPECT_EQ(RocketOf(lander).position(), stopped);
  EXPECT_EQ(landings, 0);
  EventManager::OnRocketStartLanding.Raise(&target(), managers->rocketManager->userRc.Get());
  Run(1.0);
  EXPECT_EQ(RocketOf(lander).position(), stopped) << "a switched-off lander hears no second start";
}

TEST_F(RocketLanderTest, TheBestHeightIsRescaledToTheNewPlanet) {
  SaveManager::SetInt(SaveManager::HighScore, 1000);
  RocketLander& lander = Arrive({0.0f, Radius() + 3.0f, 0.0f});
  while (landings == 0) Frame();
  (void)lander;
  const int expected = RocketLander::RescaleHighScore(1000, 5, *assets.planets, *assets.desk.rockets);
  EXPECT_EQ(SaveManager::GetInt(SaveManager::HighScore, 0), expected);
  EXPECT_NE(expected, 1000) << "planet 5 has a new rocket model, a higher cap and a greater height";
}

TEST(RocketLanderRules, UnlockSkillsAtTouchDown) {
  SkillDataSO skills;
  for (int i = 0; i < 4; ++i) skills.skillList.push_back({"S", "s", static_cast<SkillType>(i + 1), 3 + 2 * i});
  struct Case {
    const char* what;
    int t;
    int unlocked;  // "unlockedSkillIndex" afterwards (0 was there)
    int selected;  // "selectedSkillIndex" afterwards (0 was there)
    std::vector<int> raised;
  };
  const std::vector<Case> cases = {
      {"entry 2's planet", 5, 2, 2, {2}},
      {"the first skill's planet", 3, 1, 1, {1}},
      {"between two skills", 6, 0, 0, {}},
      {"the last skill's planet", 9, 4, 4, {4}},
      {"past the last: the count, no event", 12, 4, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
    Core::EventManager::ClearAllHandlers();
    SaveManager::SetInt(SaveManager::unlockedSkillIndex, 0);
    SaveManager::SetInt(SaveManager::selectedSkillIndex, 0);
    std::vector<int> raised;
    auto listen = EventManager::OnNewSkillUnlocked.Listen([&](int n) { raised.push_back(n); });
    RocketLander::UnlockSkills(skills, c.t);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::unlockedSkillIndex, -1), c.unlocked);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::selectedSkillIndex, -1), c.selected);
    EXPECT_EQ(raised, c.raised);
  }
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());
}

TEST(RocketLanderRules, RescaleInSinglePrecisionHalvesToEven) {
  // Two planets and their rockets; the factor is ((sP + 1) cP) / ((sC + 1) cC) x (hC / hP).
  auto chain = [](int slotsP, int capP, float hP, int slotsC, int capC, float hC) {
    auto planets = std::make_shared<PlanetsData>();
    auto rockets = std::make_shared<RocketsData>();
    const int slots[2] = {slotsP, slotsC};
    const int caps[2] = {capP, capC};
    const float heights[2] = {hP, hC};
    for (int i = 0; i < 2; ++i) {
      PlanetData d;
      d.componentMaxLevel = caps[i];
      d.planetParameters.height = heights[i];
      d.planetParameters.rocketIndex = i;
      planets->data.push_back(d);
      RocketsData::RocketData r;
      r.index = i;
      r.slotCount = slots[i];
      rockets->data.push_back(r);
    }
    return std::make_pair(planets, rockets);
  };
  struct Case {
    const char* what;
    int best, v;
    int slotsP, capP;
    float hP;
    int slotsC, capC;
    float hC;
    int expected;
  };
  const std::vector<Case> cases = {
      {"home planet: no rescale", 777, 0, 1, 2, 400, 3, 5, 900, 777},
      {"equal records: unchanged", 777, 1, 2, 4, 500, 2, 4, 500, 777},
      {"7 x 0.5 goes to the even 4", 7, 1, 1, 2, 100, 1, 2, 50, 4},
      {"5 x 0.5 goes to the even 2", 5, 1, 1, 2, 100, 1, 2, 50, 2},
      {"a higher cap and height", 1000, 1, 2, 2, 400, 2, 3, 500, 833},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [planets, rockets] = chain(c.slotsP, c.capP, c.hP, c.slotsC, c.capC, c.hC);
    EXPECT_EQ(RocketLander::RescaleHighScore(c.best, c.v, *planets, *rockets), c.expected);
  }
}

}  // namespace
