#pragma once
// A planet of the chain in the level scene: the current one under the pad, the target one ahead,
// or the hidden copy the planets canvas shows. Init gives it a record's name, icon and index (and
// the fillers' grey body); its landing trigger starts the one landing of the scene; its ring turns
// every frame. Made by the planet template (app/templates/PlanetTemplate.cpp), which adds this
// component after the body, the ring and the landing trigger; it lives with the scene.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/SubscriptionSet.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class MeshRenderer;
class SphereCollider;
}  // namespace engine

namespace Quillmark {

class IdleRocketLiftOffController;
class PlanetManager;
class PopupBase;
class RocketController;
struct PlanetData;

class Planet : public engine::Component {
 public:
  // The pad under the idle rocket, made at the given world pose under the planet.
  using LandingPortTemplate = std::function<engine::GameObject*(engine::World&, engine::Transform* parent)>;
  // The idle rocket's model: the rocket of a rocket-data index, made at the origin with its
  // controller left off (a model never flies).
  using IdleRocketTemplate = std::function<RocketController*(engine::World&, int rocketDataIndex)>;
  // The idle rocket's lift-off show, made under `parent` with its object inactive, so the spawn
  // sets its fields before it wakes.
  using IdleRocketLiftOffTemplate =
      std::function<IdleRocketLiftOffController*(engine::World&, engine::Transform* parent)>;

  std::string planetName;
  std::string planetIcon;
  int planetIndex = 0;
  bool _isTargetPlanet = false;
  engine::Ref<engine::SphereCollider> _triggerCollider;  // found on the planet's own object by Init
  // Wired by the template: the detector's larger sphere (on a child), the body, the ring, the
  // idle rocket's place and its pad.
  engine::Ref<engine::SphereCollider> detectCollider;
  engine::Ref<engine::MeshRenderer> meshRendererPlanet;
  engine::Ref<engine::GameObject> orbit;
  engine::Ref<engine::GameObject> idleRocketSpawnReference;
  LandingPortTemplate landingPort;
  IdleRocketTemplate idleRocketTemplate;
  IdleRocketLiftOffTemplate idleRocketLiftOffTemplate;
  // Rockets that have entered the landing trigger this scene, as handles: a rocket destroyed
  // meanwhile drops out instead of leaving a dangling entry.
  std::vector<engine::Ref<RocketController>> _triggeredRockets;
  bool isTriggered = false;
  engine::Ref<PlanetManager> planetManager;           // from Managers when the component wakes
  engine::Ref<engine::GameObject> landingPortObject;  // the pad IdleRocketSpawn made
  engine::Ref<RocketController> idleRocket;           // the model IdleRocketSpawn made
  // The model's lift-off show, which IdleRocketSpawn made.
  engine::Ref<IdleRocketLiftOffController> idleRocketLiftOffController;

  void Init(const PlanetData& data, bool isTargetPlanet);
  // The size of the body's world bounds (the landing reads its height).
  glm::vec3 GetRenderBoundsSize() const;
  // The hidden planet's idle rocket: the model of rocket data `rocketDataIndex` standing on the
  // spawn place at its scale, showing the planet's idle rocket level, its lift-off show beside
  // it, and its pad.
  void IdleRocketSpawn(int rocketDataIndex);
  int idleRocketDataIndex = -1;  // what IdleRocketSpawn picked
  void Disable() { SetEnabled(false); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDisable() override;

  void OnRocketStartLandingHandler(Planet* planet, RocketController* rocket);
  void OnFuelEmptyHandler(RocketController* rocket);
  void OnHitGroundHandler(RocketController* rocket);
  void OnPlanetsCanvasVisualChangedHandler(PopupBase* panel);

  // The idle rocket's pad lies this far below the spawn place, along its up.
  static constexpr float kPadBelowSpawn = 1.7f;
  // Per frame, not per second: the ring's turn.
  static constexpr float kOrbitDegreesPerFrame = 0.25f;
  // Where the target planet goes while the planets canvas covers the screen.
  static constexpr float kOutOfViewZ = 2000.0f;

 private:
  bool IsPlayersRocket(const RocketController* rocket) const;
  void SpawnIdleRocketModel(int rocketDataIndex, const engine::Transform& ref);
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
