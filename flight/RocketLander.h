#pragma once
// Sets the player's rocket down on the target planet: when the planet's trigger starts the
// landing, the rocket swings round the planet to its top, sinks onto the surface in 2 s turning
// upright, and touches down (dust, impact, the skills that planet unlocks). 0.4 s later it raises
// OnRocketLandedPlanet (the chain advances, the landing pays, the auto-merge runs), raises the
// player's level, reports the arrival and rescales the best height to the new planet. A
// component on the player's rocket, enabled with it by the rocket manager; any rocket's fuel-out
// or ground hit before touch-down switches it off for the rest of the scene.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class MeshRenderer;
}

namespace Quillmark {

class Planet;
class PlanetsData;
class RocketController;
class RocketsData;
class SkillDataSO;

class RocketLander : public engine::Component {
 public:
  // The rocket's pivot ends this far below the top of the planet's bounds: the air the planet's
  // body counts above its surface (PlanetBody::kAirAbove).
  static constexpr float PLANET_LAND_OFFSET = -1.9f;
  static constexpr float kDescentSeconds = 2.0f;
  static constexpr float kLandedDelaySeconds = 0.4f;
  // The orbit ends once the rocket is this close to the top's x (and above the centre).
  static constexpr float kTopTolerance = 0.1f;
  // The descent starts from this many rocket heights above the planet's centre (its x is what
  // the orbit aims for).
  static constexpr float kStartHeights = 3.0f;

  engine::Ref<RocketController> _rc;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Ref<Planet> _targetPlanet;
  engine::RoutineHandle _landingRoutine;
  engine::TweenHandle _landedCall;
  glm::quat _defRot{1.0f, 0.0f, 0.0f, 0.0f};

  // The state of the landing, for the HUD and tests.
  enum class Phase { Idle, Orbiting, Descending, TouchedDown, Landed };
  Phase phase = Phase::Idle;
  glm::vec3 planetPos{0.0f};
  glm::vec3 lendingStartPos{0.0f};
  glm::vec3 landingPoint{0.0f};
  float alpha = 0.0f;

  // Touch-down on the planet of index t: the skills bound to it unlock (and the first of them is
  // selected); past the last skill's planet every skill counts as unlocked.
  static void UnlockSkills(const SkillDataSO& skills, int t);
  // The best height measured on planet v - 1, as the same effort reads on planet v.
  static int RescaleHighScore(int highScore, int v, const PlanetsData& planets, const RocketsData& rockets);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnHitGroundHandler(RocketController* rocket);
  void OnHeatMaxHandler(RocketController* rocket);

 private:
  engine::Routine PlanetLanding();
  void TouchDown();
  void LandedStep();
  void StopLanding();
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
