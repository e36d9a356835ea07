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

class PlanetManager;
class PopupBase;
class RocketController;
struct PlanetData;

class Planet : public engine::Component {
 public:
  // The pad under the idle rocket, made at the given world pose under the planet.
  using LandingPortTemplate = std::function<engine::GameObject*(engine::World&, engine::Transform* parent)>;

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
  // Rockets that have entered the landing trigger this scene, as handles: a rocket destroyed
  // meanwhile drops out instead of leaving a dangling entry.
  std::vector<engine::Ref<RocketController>> _triggeredRockets;
  bool isTriggered = false;
  engine::Ref<PlanetManager> planetManager;           // from Managers when the component wakes
  engine::Ref<engine::GameObject> landingPortObject;  // the pad IdleRocketSpawn made

  void Init(const PlanetData& data, bool isTargetPlanet);
  // The size of the body's world bounds (the landing reads its height).
  glm::vec3 GetRenderBoundsSize() const;
  // The hidden planet's idle rocket: picks its rocket index and lays its pad. The rocket and its
  // lift-off controller come with the idle rockets.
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

  // Per frame, not per second: the ring's turn.
  static constexpr float kOrbitDegreesPerFrame = 0.25f;
  // Where the target planet goes while the planets canvas covers the screen.
  static constexpr float kOutOfViewZ = 2000.0f;

 private:
  bool IsPlayersRocket(const RocketController* rocket) const;
  Core::SubscriptionSet subscriptions_;
};

}  // namespace Quillmark
