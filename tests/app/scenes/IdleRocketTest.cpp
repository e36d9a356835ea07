// The idle planet's rocket as the level builds it: a model of the planet's rocket on the spawn
// place, its boosters at the planet's idle rocket level and its tank at 1, no level labels, each
// part an idle rocket's; an upgrade of its own planet re-levels it, another planet's does not.
// Once the planet is shown, its show lifts the model off with flames on every cycle of the
// planets canvas's loop and lands it later with the flames out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/templates/IdleRocketLiftOffTemplate.h"
#include "core/EventManager.h"
#include "core/Managers.h"
#include "desk/BoosterController.h"
#include "desk/RocketPart.h"
#include "desk/RocketSlot.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "tests/app/GameRunFixture.h"
#include "world/IdleRocketController.h"
#include "world/IdleRocketLiftOffController.h"
#include "world/Planet.h"
#include "world/PlanetManager.h"

namespace {

using namespace Quillmark;
using Core::EventManager;

constexpr int kIdlePlanet = 2;

class IdleRocketTest : public GameRunFixture {
 protected:
  void StartOnPlanet(int planet, int idleLevel) {
    Save("currentPlanet", planet);
    Save("targetPlanet", planet + 1);
    Save(std::to_string(planet) + "Booster", idleLevel);
    Start();
    Frames(2);  // the planet manager spawns on its first frame
    PlanetManager* manager = w().FindObjectOfType<PlanetManager>(true);
    ASSERT_NE(manager, nullptr);
    idlePlanet = manager->idlePlanet.Get();
    ASSERT_NE(idlePlanet, nullptr);
    ASSERT_TRUE(idlePlanet->idleRocket);
    model = idlePlanet->idleRocket.Get();
    idle = model->GetComponent<IdleRocketController>();
    show = idlePlanet->idleRocketLiftOffController.Get();
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(show, nullptr);
  }

  std::vector<BoosterController*> Boosters() const {
    std::vector<BoosterController*> out;
    for (auto& slot : idle->boosterSlots)
      if (auto* b = dynamic_cast<BoosterController*>(slot->slotPart.Get())) out.push_back(b);
    return out;
  }
  int FlamesOn() const {
    int n = 0;
    for (BoosterController* b : Boosters()) n += b->IsFlameOn() ? 1 : 0;
    return n;
  }
  float ParentY() const { return show->insRocketParent->transform().localPosition.y; }

  Planet* idlePlanet = nullptr;
  RocketController* model = nullptr;
  IdleRocketController* idle = nullptr;
  IdleRocketLiftOffController* show = nullptr;
};

TEST_F(IdleRocketTest, TheModelStandsOnThePlanetAtItsIdleLevelWithoutLabels) {
  StartOnPlanet(kIdlePlanet, 5);
  EXPECT_EQ(idle->planetIndex, kIdlePlanet);
  EXPECT_EQ(idle->boosterLevel, 5);
  EXPECT_EQ(idle->fuelTankLevel, 1);
  EXPECT_EQ(model->transform().parent(), &idlePlanet->transform());
  // It stands on its pad, on its origin, as the player's rocket stands on its own.
  const engine::Transform& spawn = idlePlanet->idleRocketSpawnReference->transform();
  EXPECT_NEAR(glm::distance(model->transform().position(), spawn.position() - Planet::kPadBelowSpawn * spawn.up()),
              0.0f, 1e-4f);
  ASSERT_TRUE(idlePlanet->landingPortObject);
  EXPECT_NEAR(glm::distance(model->transform().position(), idlePlanet->landingPortObject->transform().position()), 0.0f,
              1e-4f);
  // The model never flies: its controller stays off.
  EXPECT_FALSE(model->enabled());

  ASSERT_FALSE(Boosters().empty());
  for (BoosterController* b : Boosters()) {
    EXPECT_EQ(b->Level(), 5);
    EXPECT_TRUE(b->IsAttachedRocket());
  }
  for (auto& slot : idle->rocketSlots)
    if (slot->slotPart && slot->slotPart->rocketPartType == RocketPartType::HeatShield) {
      EXPECT_EQ(slot->PartLevel(), 1) << "a model keeps its nose";
    }
  ASSERT_TRUE(idle->fuelSlot);
  EXPECT_EQ(idle->fuelSlot->PartLevel(), 1);
  for (auto& slot : idle->rocketSlots) {
    SCOPED_TRACE(slot->gameObject()->name());
    if (slot->levelCanvas) {
      EXPECT_FALSE(slot->levelCanvas->enabled());
    }
    if (slot->slotPart) {
      EXPECT_TRUE(slot->slotPart->isIdleRocket);
    }
    EXPECT_EQ(slot->rocketController.Get(), model);
  }

  // The show was made asleep under the hidden planet and given the model before it woke.
  EXPECT_EQ(show->transform().parent(), &idlePlanet->transform());
  EXPECT_EQ(show->rocketController.Get(), model);
  EXPECT_EQ(show->planetIndex, kIdlePlanet);
  EXPECT_FALSE(show->gameObject()->activeInHierarchy());
  EXPECT_TRUE(show->gameObject()->activeSelf());
}

TEST_F(IdleRocketTest, OnlyAnUpgradeOfItsOwnPlanetReLevelsTheBoosters) {
  StartOnPlanet(kIdlePlanet, 5);
  idlePlanet->gameObject()->SetActive(true);  // the planets canvas shows it
  struct Step {
    const char* what;
    int planet;
    int storedLevel;
    int shown;
  };
  const std::vector<Step> steps = {
      {"another planet's rocket", kIdlePlanet - 1, 9, 5},
      {"its own", kIdlePlanet, 6, 6},
      {"a planet further on", kIdlePlanet + 1, 12, 6},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    engine::PrefsStore::Instance().SetInt(std::to_string(s.planet) + "Booster", s.storedLevel);
    EventManager::OnIdleUpgrade.Raise(s.planet);
    for (BoosterController* b : Boosters()) EXPECT_EQ(b->Level(), s.shown);
    EXPECT_EQ(idle->fuelSlot->PartLevel(), 1);
  }
}

TEST_F(IdleRocketTest, AnUpgradeWhileThePlanetIsHiddenShowsWhenItComesBack) {
  StartOnPlanet(kIdlePlanet, 1);
  engine::PrefsStore::Instance().SetInt(std::to_string(kIdlePlanet) + "Booster", 3);
  EventManager::OnIdleUpgrade.Raise(kIdlePlanet);
  idlePlanet->gameObject()->SetActive(true);
  for (BoosterController* b : Boosters()) EXPECT_EQ(b->Level(), 3);
}

TEST_F(IdleRocketTest, EveryCycleLiftsOffWithFlamesAndLandsWithThemOut) {
  StartOnPlanet(kIdlePlanet, 2);
  const int listenersBefore = EventManager::OnIdleRocketLiftOff.HandlerCount();
  idlePlanet->gameObject()->SetActive(true);
  EXPECT_EQ(EventManager::OnIdleRocketLiftOff.HandlerCount(), listenersBefore + 1);
  Frames(1);
  // Awake: it stands where the model stands, unturned, and knows every booster.
  EXPECT_NEAR(glm::distance(show->transform().localPosition, model->transform().localPosition), 0.0f, 1e-4f);
  EXPECT_EQ(show->boosterControllers.size(),
            model->gameObject()->GetComponentsInChildren<BoosterController>(true).size());
  const int boosters = static_cast<int>(Boosters().size());
  ASSERT_GT(boosters, 0);
  EXPECT_EQ(FlamesOn(), 0);

  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    EventManager::OnIdleRocketLiftOff.Raise();
    EXPECT_EQ(model->transform().parent(), &show->insRocketParent->transform());
    EXPECT_EQ(FlamesOn(), boosters);
    Seconds(app::templates::kIdleLiftOffSeconds + 0.5);
    EXPECT_NEAR(ParentY(), app::templates::kIdleRocketClimb, 1e-3f);
    EXPECT_EQ(FlamesOn(), boosters);

    Seconds(10.0 - app::templates::kIdleLiftOffSeconds - 0.5);
    EventManager::OnIdleRocketArrive.Raise();
    Seconds(app::templates::kIdleLandingSeconds - app::templates::kIdleSputterFromPad + 0.1);
    for (BoosterController* b : Boosters()) EXPECT_TRUE(b->IsStopSputtering());
    Seconds(app::templates::kIdleSputterFromPad + 0.2);
    EXPECT_NEAR(ParentY(), 0.0f, 1e-3f);
    EXPECT_EQ(FlamesOn(), 0);
    for (BoosterController* b : Boosters()) EXPECT_FALSE(b->IsStopSputtering());
    Seconds(10.0 - app::templates::kIdleLandingSeconds - 0.1);
    EXPECT_EQ(FlamesOn(), 0);
  }

  idlePlanet->gameObject()->SetActive(false);
  EXPECT_EQ(EventManager::OnIdleRocketLiftOff.HandlerCount(), listenersBefore);
}

TEST_F(IdleRocketTest, MiningHidesOnlyItsOwnPlanetsModel) {
  StartOnPlanet(kIdlePlanet, 1);
  idlePlanet->gameObject()->SetActive(true);
  const glm::vec3 normal = show->_rocketScale;
  struct Step {
    const char* what;
    int planet;
    bool mining;
    float scale;
  };
  const std::vector<Step> steps = {
      {"another planet mines", kIdlePlanet + 1, true, normal.x},
      {"its own planet mines", kIdlePlanet, true, 0.0f},
      {"another planet stops", kIdlePlanet + 1, false, 0.0f},
      {"its own stops", kIdlePlanet, false, normal.x},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EventManager::OnRocketMining.Raise(s.planet, s.mining);
    EXPECT_FLOAT_EQ(model->transform().localScale.x, s.scale);
  }
}

TEST_F(IdleRocketTest, AShowCutShortStartsOnThePadNextTime) {
  StartOnPlanet(kIdlePlanet, 1);
  idlePlanet->gameObject()->SetActive(true);
  Frames(1);
  EventManager::OnIdleRocketLiftOff.Raise();
  Seconds(app::templates::kIdleLiftOffSeconds + 0.5);
  ASSERT_GT(ParentY(), 1.0f);
  idlePlanet->gameObject()->SetActive(false);  // the planets canvas closes mid-flight
  Frames(1);
  idlePlanet->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_NEAR(ParentY(), 0.0f, 1e-3f);
}

}  // namespace

namespace {

// The landing sputter switches the flame off and on in steps; the rocket standing cut it wherever
// it was and left the flame burning on the pad about half the time.
TEST_F(IdleRocketTest, FlameLeftBurningOnThePadAfterALandingSputterIsCut) {
  StartOnPlanet(kIdlePlanet, 1);
  idlePlanet->gameObject()->SetActive(true);
  Frames(1);
  const std::vector<double> cuts = {0.0, 0.1, 0.3, 0.45, 0.55, 0.75};
  for (double cut : cuts) {
    SCOPED_TRACE(cut);
    show->StartAnim();
    ASSERT_EQ(FlamesOn(), static_cast<int>(Boosters().size()));
    show->StartLandingBoosterParticle();
    Seconds(cut);
    show->StopLandingBoosterParticle();
    EXPECT_EQ(FlamesOn(), 0);
    Seconds(1.0);
    EXPECT_EQ(FlamesOn(), 0);
    for (BoosterController* b : Boosters()) {
      EXPECT_FALSE(b->IsStopSputtering());
      EXPECT_FALSE(b->isHeatMax);
    }
  }
}

}  // namespace

namespace {

// The module's nozzle anchor is already turned over for its desk flame; the rocket's flame,
// turned over once more under it, threw its particles up past the booster. A slow model shows it
// (a climbing rocket outruns its own flame). Every rocket's flame throws down out of the nozzle.
TEST_F(IdleRocketTest, BoosterFlamePointedUpIntoTheBoosterInsteadOfOutOfTheNozzle) {
  StartOnPlanet(kIdlePlanet, 1);
  std::vector<BoosterController*> all = model->gameObject()->GetComponentsInChildren<BoosterController>(true);
  if (auto* managers = InstanceManager::Managers::instance())
    if (RocketManager* rockets = managers->rocketManager.Get(); rockets && rockets->userRc)
      for (BoosterController* b : rockets->userRc->gameObject()->GetComponentsInChildren<BoosterController>(true))
        all.push_back(b);
  ASSERT_GT(all.size(), Boosters().size());
  for (BoosterController* b : all) {
    SCOPED_TRACE(b->transform().parent()->gameObject()->name());
    ASSERT_TRUE(b->currentPostFire);
    const glm::vec3 thrown = b->currentPostFire->transform().up();
    EXPECT_NEAR(glm::dot(thrown, -b->transform().up()), 1.0f, 1e-4f);
  }
}

}  // namespace
