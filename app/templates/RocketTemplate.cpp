#include "app/templates/RocketTemplate.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "desk/BoosterController.h"
#include "desk/DeskBuilder.h"
#include "desk/FuelTankController.h"
#include "desk/HeatShieldController.h"
#include "engine/Gradient.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "engine/render/Mesh.h"
#include "flight/HeadParticle.h"
#include "flight/LandingAutoMerge.h"
#include "flight/RocketController.h"
#include "flight/RocketLander.h"

namespace app::templates {

using namespace Quillmark;

namespace {

std::shared_ptr<engine::Material> Tint(const char* name, glm::vec4 colour, glm::vec3 glow = glm::vec3(0.0f)) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = colour;
  m->emission = glow;
  return m;
}

// Two slots of one shape: the liquid's body (0) and its rim (1), which blinks when low.
std::shared_ptr<engine::Mesh> GaugeMesh() {
  static const auto mesh = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->AddSubMesh(*engine::meshes::Box({0.12f, 0.8f, 0.05f}));
    m->AddSubMesh(*engine::meshes::Box({0.16f, 0.84f, 0.03f}), glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.01f}));
    return m;
  }();
  return mesh;
}

engine::ParticleSystem* Flame(engine::World& w, engine::Transform* under, const engine::Transform& booster, int level) {
  auto* go = w.CreateObject("Flame", under);
  // The emitter throws along its local +y: turned over against the booster, the flame points down
  // out of the nozzle, whichever way the nozzle's own anchor is turned (the module's anchor is
  // already turned over for its desk flame).
  go->transform().SetRotation(booster.rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->playOnAwake = false;
  p->simulationSpace = engine::ParticleSpace::World;  // a trail behind the climbing rocket
  // Alpha, not additive: over the bright day sky an additive flame washes out to white.
  p->blend = engine::ParticleBlend::Alpha;
  p->rateOverTime = 70.0f;
  // Flames grow with the level: longer and wider up the tiers.
  const float grow = 1.0f + 0.002f * static_cast<float>(std::max(0, level - 1));
  p->startLifetime = {0.25f * grow, 0.4f * grow};
  p->startSpeed = {5.0f, 7.0f};
  p->startSize = {0.35f, 0.55f};
  p->startColor = {1.0f, 0.45f, 0.08f, 0.9f};
  p->shape.kind = engine::ParticleShapeKind::Cone;
  p->shape.radius = 0.12f;
  p->shape.angle = 10.0f;
  p->maxParticles = 64;
  return p;
}

engine::ParticleSystem* Glow(engine::World& w, engine::Transform* under, const char* name, glm::vec4 colour) {
  auto* go = w.CreateObject(name, under);
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->playOnAwake = false;
  p->rateOverTime = 14.0f;
  p->startLifetime = {0.4f, 0.6f};
  p->startSpeed = {0.3f, 0.6f};
  p->startSize = {0.3f, 0.45f};
  p->startColor = colour;
  p->shape.kind = engine::ParticleShapeKind::Sphere;
  p->shape.radius = 0.15f;
  p->maxParticles = 24;
  return p;
}

void DressBooster(engine::World& w, BoosterController& booster) {
  engine::Transform* post = booster.transform().Find("PostFire");
  engine::Transform* pre = booster.transform().Find("PreFire");
  // The module brings a pad glow and a flame of its own for the desk; on a rocket the flight's
  // take their place, so a booster shows one flame and one glow.
  for (engine::ParticleSystem* own : {booster.preFireParticle.Get(), booster.postFireParticle.Get()})
    if (own) w.Destroy(own);
  booster.preFireParticle = nullptr;
  booster.postFireParticle = nullptr;
  booster.currentPostFire = Flame(w, post ? post : &booster.transform(), booster.transform(), booster.Level());
  booster.currentPreFire = Glow(w, pre ? pre : &booster.transform(), "Glow", {0.55f, 0.75f, 1.0f, 0.8f});
  booster.smoke = Glow(w, post ? post : &booster.transform(), "Smoke", {0.8f, 0.8f, 0.82f, 0.5f});
}

void DressTank(engine::World& w, FuelTankController& tank, const FlightSettings& s) {
  auto* go = w.CreateObject("Fuel", &tank.transform());
  // On the face toward the camera (the rocket stands turned round), beside the level label.
  go->transform().localPosition = {0.38f, 0.0f, 0.56f};
  auto* liquid = go->AddComponent<engine::MeshRenderer>();
  liquid->mesh = GaugeMesh();
  liquid->sharedMaterials = {Tint("FuelLiquid", s.defaultGreenFuelColor, s.defaultGreenFuelEmission),
                             Tint("FuelRim", s.defaultGreenFuelColor, s.defaultGreenFuelEmission)};
  tank.fuelSkinnedMeshRenderer = liquid;
  tank.defaultGreenFuelColor = s.defaultGreenFuelColor;
  tank.defaultGreenFuelEmission = s.defaultGreenFuelEmission;
}

void DressShield(engine::World& w, HeatShieldController& shield, const FlightSettings& s) {
  shield.maxHeatTime = s.maxHeatTime;
  shield.initialMaxHeatTime = s.maxHeatTime;
  auto overlay = [&](const char* name) {
    auto* go = w.CreateObject(name, &shield.transform());
    go->transform().localScale = glm::vec3(1.04f);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->sharedMaterial = Tint(name, {1.0f, 1.0f, 1.0f, 0.0f});
    r->SetSlotColor(0, {1.0f, 0.0f, 0.05f, 0.0f});
    r->SetSlotColor(1, {1.0f, 0.0f, 0.05f, 0.0f});
    return r;
  };
  shield.burnEffectMR = overlay("BurnEffect");
  shield.iceEffectMR = overlay("IceEffect");
  shield.iceEffectMR->SetSlotColor(0, {0.0f, 0.77f, 1.0f, 0.0f});
  shield.iceEffectMR->SetSlotColor(1, {0.0f, 0.77f, 1.0f, 0.0f});
  auto* nose = w.CreateObject("HeadParticle", &shield.transform());
  nose->transform().localPosition = {0.0f, 0.55f, 0.0f};
  auto* head = nose->AddComponent<HeadParticle>();
  head->SpeedBurnParticle = Glow(w, &nose->transform(), "SpeedBurn", {1.0f, 0.35f, 0.1f, 0.9f});
  head->IceSkillParticle = Glow(w, &nose->transform(), "IceSkill", {0.6f, 0.9f, 1.0f, 0.9f});
  shield.headParticle = head;
}

}  // namespace

RocketController* BuildRocketTemplate(engine::World& w, const RocketsData::RocketData& entry, const DeskAssets& assets,
                                      const FlightSettings& settings) {
  RocketController* rocket = Desk::BuildRocket(w, nullptr, entry, assets);
  if (!rocket) return nullptr;
  rocket->defaultBaseSpeed = settings.baseSpeed;
  for (const auto* list : {&rocket->leftBoosters, &rocket->rightBoosters, &rocket->midBoosters})
    for (const auto& b : *list)
      if (BoosterController* booster = b.Get()) DressBooster(w, *booster);
  if (FuelTankController* tank = rocket->fuelTank.Get()) DressTank(w, *tank, settings);
  if (HeatShieldController* shield = rocket->heatShield.Get()) DressShield(w, *shield, settings);
  engine::GameObject* root = rocket->gameObject();
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  auto* collider = root->AddComponent<engine::SphereCollider>();
  collider->radius = 0.9f;
  collider->isTrigger = true;
  collider->SetEnabled(false);
  // The landing and the merge after it belong to the player's rocket: held off here, switched on
  // by the rocket manager for the player's rocket only (the rival never lands).
  root->AddComponent<RocketLander>()->SetEnabled(false);
  root->AddComponent<LandingAutoMerge>()->SetEnabled(false);
  return rocket;
}

RocketManager::RocketTemplate RocketTemplate(DeskAssets assets, FlightSettings settings) {
  return [assets, settings](engine::World& w, const RocketsData::RocketData& entry) {
    return BuildRocketTemplate(w, entry, assets, settings);
  };
}

engine::GameObject* BuildLandpod(engine::World& w, const FlightSettings& s) {
  auto* pad = w.CreateObject("Landpod");
  auto* ring = w.CreateObject("Ring", &pad->transform());
  ring->transform().localPosition = {0.0f, 0.32f, 0.0f};
  auto* ringLook = ring->AddComponent<engine::MeshRenderer>();
  ringLook->mesh = engine::meshes::Cylinder(s.landpod.radius * 0.8f, 0.05f);
  ringLook->sharedMaterial = Tint("LandpodRing", {1.0f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.2f, 0.0f});
  ring->SetActive(false);
  auto* base = pad->AddComponent<engine::MeshRenderer>();
  base->mesh = engine::meshes::Cylinder(s.landpod.radius, 0.6f);
  base->sharedMaterial = Tint("Landpod", s.landpod.color);
  return pad;
}

RocketManager::LandpodTemplate LandpodTemplate(FlightSettings settings) {
  return [settings](engine::World& w) { return BuildLandpod(w, settings); };
}

}  // namespace app::templates
