#include "world/Planet.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Managers.h"
#include "core/ui/PopupBase.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "flight/RocketController.h"
#include "flight/RocketManager.h"
#include "world/IdleRocketController.h"
#include "world/IdleRocketLiftOffController.h"
#include "world/PlanetData.h"
#include "world/PlanetManager.h"

namespace Quillmark {

using Core::EventManager;

void Planet::Awake() {
  if (auto* managers = InstanceManager::Managers::instance()) planetManager = managers->planetManager;
}

void Planet::OnEnable() {
  subscriptions_.Add(EventManager::OnRocketStartLanding, {this, &Planet::OnRocketStartLandingHandler});
  subscriptions_.Add(EventManager::OnFuelEmpty, {this, &Planet::OnFuelEmptyHandler});
  subscriptions_.Add(EventManager::OnHitGround, {this, &Planet::OnHitGroundHandler});
  subscriptions_.Add(EventManager::OnPlanetsCanvasVisualChanged, {this, &Planet::OnPlanetsCanvasVisualChangedHandler});
}

void Planet::OnDisable() { subscriptions_.Clear(); }

void Planet::Init(const PlanetData& data, bool isTargetPlanet) {
  _isTargetPlanet = isTargetPlanet;
  // The planet's own sphere is the landing trigger; the detector's larger one is on a child.
  _triggerCollider = gameObject()->GetComponent<engine::SphereCollider>();
  if (_triggerCollider) _triggerCollider->SetEnabled(isTargetPlanet);
  planetName = data.name;
  planetIcon = data.planetParameters.planetIcon;
  planetIndex = data.planetParameters.planetIndex;
  if (data.isDummy && meshRendererPlanet) {
    meshRendererPlanet->mesh = data.dummyMesh;
    meshRendererPlanet->sharedMaterial = data.dummyMaterial;
    meshRendererPlanet->sharedMaterials.clear();
  }
  isTriggered = false;
}

glm::vec3 Planet::GetRenderBoundsSize() const {
  return meshRendererPlanet ? meshRendererPlanet->bounds().size() : glm::vec3(0.0f);
}

void Planet::IdleRocketSpawn(int rocketDataIndex) {
  idleRocketDataIndex = rocketDataIndex;
  if (!idleRocketSpawnReference) return;
  engine::Transform& ref = idleRocketSpawnReference->transform();
  SpawnIdleRocketModel(rocketDataIndex, ref);
  if (!landingPort) return;
  // The pad sits under the rocket's feet, along the place's own up.
  engine::GameObject* port = landingPort(world(), &transform());
  if (!port) return;
  port->transform().SetPosition(ref.position() - kPadBelowSpawn * ref.up());
  port->transform().SetRotation(ref.rotation());
  landingPortObject = port;
}

void Planet::SpawnIdleRocketModel(int rocketDataIndex, const engine::Transform& ref) {
  RocketController* rocket = idleRocketTemplate ? idleRocketTemplate(world(), rocketDataIndex) : nullptr;
  if (!rocket) return;
  engine::Transform& model = rocket->transform();
  // The spawn place is the middle of a standing rocket; our rocket models stand on their origin,
  // so the model goes down to the pad's top, where the player's rocket stands on its own pad.
  model.SetPosition(ref.position() - kPadBelowSpawn * ref.up());
  model.SetRotation(ref.rotation());
  model.SetParent(&transform());
  auto* idle = rocket->gameObject()->AddComponent<IdleRocketController>();
  model.localScale = ref.localScale;
  idleRocket = rocket;

  // The show reads the model as it wakes, so it is made asleep, told, then woken (it wakes for
  // real once the planet is shown).
  if (idleRocketLiftOffTemplate) {
    if (IdleRocketLiftOffController* show = idleRocketLiftOffTemplate(world(), &transform())) {
      show->planetIndex = planetIndex;
      show->rocketController = rocket;
      show->_rocketScale = ref.localScale;
      show->gameObject()->SetActive(true);
      idleRocketLiftOffController = show;
    }
  }

  idle->planetIndex = planetIndex;
  idle->Init();
}

void Planet::Update() {
  if (orbit) orbit->transform().Rotate(glm::vec3(0.0f, kOrbitDegreesPerFrame, 0.0f));
}

void Planet::OnTriggerEnter(engine::Collider& other) {
  // The rocket's colliders sit on its parts, so its controller is looked for up the parents.
  RocketController* rocket = other.gameObject()->GetComponentInParent<RocketController>();
  // The rival's parts carry the same colliders, but only the player's rocket lands.
  if (!rocket || !IsPlayersRocket(rocket)) return;
  std::erase_if(_triggeredRockets, [](const engine::Ref<RocketController>& r) { return !r; });
  if (std::any_of(_triggeredRockets.begin(), _triggeredRockets.end(),
                  [&](const engine::Ref<RocketController>& r) { return r.Get() == rocket; }))
    return;
  _triggeredRockets.emplace_back(rocket);
  if (!isTriggered) {
    // Every planet (this one too) sets isTriggered as the event goes round.
    EventManager::OnRocketStartLanding.Raise(this, rocket);
    isTriggered = true;
  }
}

void Planet::OnRocketStartLandingHandler(Planet*, RocketController*) { isTriggered = true; }

bool Planet::IsPlayersRocket(const RocketController* rocket) const {
  auto* managers = InstanceManager::Managers::instance();
  // Without a rocket manager (a scene under test) every rocket is the player's.
  if (!managers || !managers->rocketManager) return true;
  return managers->rocketManager->userRc.Get() == rocket;
}

void Planet::OnFuelEmptyHandler(RocketController* rocket) {
  if (IsPlayersRocket(rocket)) SetEnabled(false);
}

void Planet::OnHitGroundHandler(RocketController* rocket) {
  if (IsPlayersRocket(rocket)) SetEnabled(false);
}

void Planet::OnPlanetsCanvasVisualChangedHandler(PopupBase* panel) {
  if (!_isTargetPlanet) return;
  // Pushed far back while the canvas is open, and back to z 0 after: x and y stay where they are
  // in the world. (Writing the world x and y into the local position would add the parent's
  // offset once more at every change.)
  const glm::vec3 at = transform().position();
  const bool open = panel && panel->IsOpen();
  transform().SetPosition(glm::vec3(at.x, at.y, open ? kOutOfViewZ : 0.0f));
}

}  // namespace Quillmark
