// The flight's rules on the rocket the game builds: the lift-off tilt and the steering's limits,
// the high-score mode's fuel budget, the rival's seeded boost rhythm and its speeds, the boost
// bar's instant mode and its refusal while a skill runs, and the rocket manager's one-time
// model alignment and skin rules.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/RemoteVariableSO.h"
#include "flight/AIRocketController.h"
#include "tests/flight/FlightFixture.h"

namespace {

using Quillmark::AIRocketController;
using Quillmark::FlightState;
using Quillmark::PlayerRocketController;
using Quillmark::RocketController;
using Quillmark::Core::EventManager;
using Quillmark::Core::SaveManager;
using Quillmark::Core::Subscription;

class FlightRulesTest : public FlightFixture {
 protected:
  // Clears the scene between the cases of one table, so each builds its flight afresh.
  void Teardown() {
    for (auto& go : world.objects()) world.Destroy(go.get());
    Frame();
  }
  // The degrees between two rotations.
  static float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
  }
  engine::MeshRenderer* BodyOf(RocketController& rc) {
    engine::Transform* body = rc.transform().Find("Body");
    return body ? body->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  }
  static const engine::Material* SkinMaterialOf(const engine::MeshRenderer& r) {
    for (const auto& m : r.sharedMaterials)
      if (m && m->name == "RocketSkin") return m.get();
    return nullptr;
  }
};

// The tilt turns the rocket to the balance angle in 1 s; the steering that follows starts from
// that angle, held to 45 degrees either way.
TEST_F(FlightRulesTest, TheLiftOffTiltReachesTheBalanceAngleAndTheSteeringStartsThereWithinFortyFive) {
  struct Case {
    const char* name;
    int left, right;
    int angle;
    float steer;
  } cases[] = {
      {"left heavier", 3, 1, 4, 4.0f},
      {"right heavier", 1, 4, -6, -6.0f},
      {"far left, held to 45", 30, 0, 60, 45.0f},
      {"far right, held to -45", 0, 30, -60, -45.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildFlight();
    distance->TargetDistance = 1000.0f;
    rocketCell(SlotPosition::BottomLeft).Initialize(RocketPartType::Booster, c.left);
    rocketCell(SlotPosition::BottomRight).Initialize(RocketPartType::Booster, c.right);
    player().CalculateAngle();
    ASSERT_EQ(player().angle, c.angle);
    const glm::quat pad = player().transform().rotation();
    LiftOff();
    EXPECT_TRUE(player().IsTilting());
    EXPECT_FALSE(player().isReadyToSwerve);
    // 1 s of game time: 30 frames, the lift-off's own included.
    EXPECT_LE(FramesUntil([&] { return !player().IsTilting(); }), 30);
    EXPECT_TRUE(player().isReadyToSwerve);
    EXPECT_FLOAT_EQ(input().swerveAngle, c.steer);
    // The tilt turned the rocket about its roll axis by the angle, give or take its last frame
    // (it stops a frame short of the end pose) and the first steering step.
    EXPECT_NEAR(DegreesBetween(pad, player().transform().rotation()), std::abs(c.angle),
                0.05f * std::abs(c.angle) + 0.5f);
    Teardown();
  }
}

// One steering step turns dt x 0.6 of the way to the swerve angle.
TEST_F(FlightRulesTest, ASteeringStepTurnsSixTenthsOfTheWayPerSecond) {
  struct Case {
    const char* name;
    float dt, target, turned;
  } cases[] = {
      {"one frame", 1.0f / 30.0f, 30.0f, 0.6f},
      {"half a second", 0.5f, 30.0f, 9.0f},
      {"a second", 1.0f, 30.0f, 18.0f},
      {"past the limit is held to it", 0.5f, 90.0f, 13.5f},
  };
  BuildFlight();
  player().isReadyToSwerve = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const glm::quat start = player().transform().rotation();
    input().SetAngle(c.target);
    player().Swerve(c.dt);
    EXPECT_NEAR(DegreesBetween(start, player().transform().rotation()), c.turned, 0.01f);
    EXPECT_NEAR(DegreesBetween(player().transform().rotation(), player().targetRotation),
                std::min(c.target, 45.0f) - c.turned, 0.01f);
  }
}

// The high-score mode flies at 20 a second on a 20 s budget, 3.3 s with no booster levels; the
// mode's end gives back the base speed and the range's burn.
TEST_F(FlightRulesTest, TheHighScoreBudgetIsTwentySecondsAtTwentyOrThreePointThreeWithNoBoosters) {
  struct Case {
    const char* name;
    bool boosters;
    float seconds;
  } cases[] = {{"with boosters", true, 20.0f}, {"no booster levels", false, 3.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.boosters) SaveTwoBoosters();
    BuildFlight();
    const float rangeBurn = player().fuelConsume;
    EventManager::OnHighScoreMode.Raise(true);
    EXPECT_FLOAT_EQ(player().flightDuration, c.seconds);
    EXPECT_FLOAT_EQ(player().fuelConsume, tank().fuelCapacity / c.seconds);
    LiftOff();
    EXPECT_FLOAT_EQ(player().fuelConsume, tank().fuelCapacity / c.seconds);  // lift-off keeps the budget
    EXPECT_FLOAT_EQ(player().currentSpeed, PlayerRocketController::kHighScoreSpeed);
    EventManager::OnHighScoreMode.Raise(false);
    EXPECT_FLOAT_EQ(player()._baseSpeed, player().defaultBaseSpeed);
    EXPECT_FLOAT_EQ(player().fuelConsume, rangeBurn);
    Teardown();
    SaveRocketCell(SlotPosition::BottomLeft, 0);
    SaveRocketCell(SlotPosition::BottomRight, 0);
  }
}

// The rival boosts for Range(3, 5) s and rests for Range(1, 3) s, drawn from the world's
// generator, so a seed replays the same race; its speed is 1.18 x base boosting, 1.05 x resting.
TEST_F(FlightRulesTest, TheRivalsBoostRhythmFollowsTheSeedAndSetsItsSpeed) {
  for (uint64_t seed : {7u, 12345u}) {
    SCOPED_TRACE(seed);
    world.random.Seed(seed);
    SaveTwoBoosters();
    BuildFlight();
    distance->TargetDistance = 1000.0f;
    EventManager::OnPvpMode.Raise(true);
    Frame();
    AIRocketController* rival = objects.rocketManager->aiRc.Get();
    ASSERT_NE(rival, nullptr);
    struct Toggle {
      bool on;
      int frame;
    };
    std::vector<Toggle> toggles;
    int frame = 0;
    Subscription s = EventManager::OnBoost.Listen([&](bool on, RocketController* rc) {
      if (rc == rival) toggles.push_back({on, frame});
    });
    // The draws the rival will make, from the same seed: nothing else draws from the generator
    // in a flight.
    engine::Random replay(seed);
    EventManager::OnLiftOff.Raise(&player());
    ASSERT_TRUE(rival->IsBoostRhythmRunning());
    for (; frame < 30 * 20; ++frame) {
      const size_t before = toggles.size();
      Frame();
      // A frame that toggled may have moved before the toggle; an overheat has its own speed.
      if (toggles.size() != before || rival->isEngineOverHeat) continue;
      const float base = rival->_baseSpeed;
      EXPECT_FLOAT_EQ(rival->currentSpeed, base * (rival->_isBoostActive ? 1.18f : 1.05f));
    }
    ASSERT_GE(toggles.size(), 5u);
    EXPECT_TRUE(toggles.front().on);
    for (size_t i = 0; i + 1 < toggles.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NE(toggles[i].on, toggles[i + 1].on);
      const int wait = toggles[i].on ? replay.Range(3, 5) : replay.Range(1, 3);
      EXPECT_NEAR(toggles[i + 1].frame - toggles[i].frame, wait * 30, 1);
    }
    s = {};
    Teardown();
  }
}

// Instant boosting starts and ends with the press itself; no boost starts on the pad or while
// a skill holds the rocket, filled or instant.
TEST_F(FlightRulesTest, TheBoostBarIsInstantWhenSwitchedAndRefusesOnThePadAndWhileASkillRuns) {
  Quillmark::Core::RemoteBoolSO instantSwitch;
  instantSwitch.remoteKey = "test_boost_instant_on";
  instantSwitch.defaultValue = true;
  struct Case {
    const char* name;
    bool instant, lifted, usingSkill;
    int boostsAtPress, boostsAfterHold;
  } cases[] = {
      {"filled", false, true, false, 0, 1},
      {"instant", true, true, false, 1, 1},
      {"filled on the pad", false, false, false, 0, 0},
      {"instant on the pad", true, false, false, 0, 0},
      {"filled while a skill runs", false, true, true, 0, 0},
      {"instant while a skill runs", true, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveTwoBoosters();
    BuildFlight();
    distance->TargetDistance = 1000.0f;
    if (c.instant) slider->is_boost_instant = &instantSwitch;
    if (c.lifted) LiftOff();
    player().isUsingSkill = c.usingSkill;
    int on = 0, off = 0;
    Subscription s =
        EventManager::OnBoost.Listen([&](bool boosting, RocketController*) { (boosting ? on : off) += 1; });
    EventManager::OnPressed.Raise(true);
    EXPECT_EQ(on, c.boostsAtPress);
    if (c.lifted) {
      EXPECT_EQ(slider->IsFilling(), !c.instant);
    }
    Seconds(1.2f);
    EXPECT_EQ(on, c.boostsAfterHold);
    EventManager::OnPressed.Raise(false);
    EXPECT_EQ(off, c.boostsAfterHold);  // every boost that started ends with the release
    Seconds(0.5f);
    EXPECT_EQ(on, c.boostsAfterHold);
    s = {};
    Teardown();
  }
}

// Once per player the equipped model becomes the current planet's; after that the equipped one
// stays whatever the planet says.
TEST_F(FlightRulesTest, TheRocketManagerAlignsTheEquippedModelToThePlanetOnce) {
  struct Case {
    const char* name;
    bool adjusted;
    int equipped, planet, expected;
  } cases[] = {
      {"first start takes the planet's", false, 0, 12, 12},
      {"already aligned keeps the equipped", true, 7, 12, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::SetBool(SaveManager::IsRocketAdjusted, c.adjusted);
    SaveManager::SetInt(SaveManager::rocketLevel, c.equipped);
    BuildFlight(0);
    objects.rocketManager->planetRocketIndex = c.planet;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(SaveManager::GetInt(SaveManager::rocketLevel, -1), c.expected);
    EXPECT_TRUE(SaveManager::GetBool(SaveManager::IsRocketAdjusted, false));
    const auto& rockets = *objects.rocketManager->rocketsData;
    engine::MeshRenderer* body = BodyOf(player());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh, rockets.BodyMeshOf(*rockets.At(c.expected)));
    // The two models look different, so the body tells which one was built.
    const int other = c.expected == c.planet ? c.equipped : c.planet;
    ASSERT_NE(rockets.BodyMeshOf(*rockets.At(other)), rockets.BodyMeshOf(*rockets.At(c.expected)));
    Teardown();
  }
  // A later start on another planet keeps the model.
  BuildFlight(0);
  objects.rocketManager->planetRocketIndex = 20;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(SaveManager::GetInt(SaveManager::rocketLevel, -1), 7);
}

// The player's rocket wears the skin only on a race planet after winning a race; a planet with
// no race forgets the win. The rival always wears it. A skin is the rocket's own copy: the
// catalogue's material never changes.
TEST_F(FlightRulesTest, TheSkinGoesOnTheRivalAndOnThePlayerOnlyAfterARaceWon) {
  struct Case {
    const char* name;
    bool race, won;
    bool skinned, stillWon;
  } cases[] = {
      {"no race forgets a win", false, true, false, false},
      {"race not won", true, false, false, false},
      {"race won", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::SetBool(SaveManager::isUserWinPvp, c.won);
    BuildFlight(0);
    objects.rocketManager->planetHasRace = c.race;
    for (int i = 0; i < 3; ++i) Frame();
    const auto& rockets = *objects.rocketManager->rocketsData;
    const auto& model = *rockets.At(SaveManager::GetInt(SaveManager::rocketLevel, 0));
    engine::MeshRenderer* body = BodyOf(player());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(SkinMaterialOf(*body) != nullptr, c.skinned);
    EXPECT_EQ(SaveManager::GetBool(SaveManager::isUserWinPvp, false), c.stillWon);
    if (c.skinned) {
      EXPECT_EQ(SkinMaterialOf(*body)->floats.count("skinTexture:" + model.skinTexture), 1u);
    } else {
      EXPECT_EQ(body->sharedMaterials, model.materials);
    }
    EventManager::OnPvpMode.Raise(true);
    Frame();
    ASSERT_NE(objects.rocketManager->aiRc.Get(), nullptr);
    engine::MeshRenderer* rivalBody = BodyOf(*objects.rocketManager->aiRc);
    ASSERT_NE(rivalBody, nullptr);
    const engine::Material* rivalSkin = SkinMaterialOf(*rivalBody);
    ASSERT_NE(rivalSkin, nullptr);
    EXPECT_EQ(rivalSkin->floats.count("skinTexture:" + model.skinTexture), 1u);
    for (const auto& m : model.skinmaterials) {
      EXPECT_NE(m.get(), rivalSkin);
      EXPECT_EQ(m->floats.count("skinTexture:" + model.skinTexture), 0u);
    }
    Teardown();
  }
}

// Fault: the module's own pad glow and flame stayed under the rocket's, so each booster showed
// two glows on the pad and two flames in flight.
TEST_F(FlightRulesTest, DoubleFlameABoosterOnTheRocketShowsOneGlowOnThePadAndOneFlameInFlight) {
  SaveTwoBoosters();
  BuildFlight();
  auto emitting = [](Quillmark::BoosterController& b) {
    std::vector<engine::ParticleSystem*> on;
    for (auto* p : b.gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
      if (p->isEmitting()) on.push_back(p);
    return on;
  };
  auto boosters = player().AllBoosterParts();
  ASSERT_EQ(boosters.size(), 2u);
  for (auto* b : boosters) {
    const auto on = emitting(*b);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on.front(), b->currentPreFire.Get());
  }
  LiftOff();
  for (auto* b : boosters) {
    const auto on = emitting(*b);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on.front(), b->currentPostFire.Get());
  }
}

}  // namespace
