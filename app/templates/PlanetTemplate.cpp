/*
 * Assembles one planet's object tree from its record and returns the finished component. The
 * look's radius sets the size of the ring and both trigger spheres and the height of the idle
 * rocket's place, so they change together. The parts are made first; the component added at the
 * end is handed pointers to them.
 */
#include "app/templates/PlanetTemplate.h"

#include "app/art/Art.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Looks.h"
#include "world/Planet.h"
#include "world/PlanetBody.h"
#include "world/PlanetData.h"
#include "world/PlanetDetector.h"

namespace app::templates {

Quillmark::Planet* BuildPlanet(engine::World& w, const Quillmark::PlanetData& record, engine::Transform* parent) {
  const Quillmark::PlanetLook& look = record.look;
  const float r = look.radius;
  engine::GameObject* root = w.CreateObject(kPlanet, parent);

  engine::GameObject* body = w.CreateObject("Body", &root->transform());
  auto* renderer = body->AddComponent<engine::MeshRenderer>();
  renderer->mesh = Quillmark::PlanetBody::Mesh(look);
  const std::string id = std::to_string(record.planetParameters.planetIndex);
  // Slot 0 takes the body colour and slot 1 the pattern colour.
  renderer->sharedMaterials = {art::MakeMaterial("PlanetBody/" + id, look.bodyColor),
                               art::MakeMaterial("PlanetPattern/" + id, look.secondColor)};

  // Stays null for a planet without a ring, and reaches the component that way.
  engine::GameObject* orbit = nullptr;
  if (look.ring) {
    // Tilted toward the camera, so the ring reads as a ring and not as a line.
    engine::GameObject* tilt = w.CreateObject("RingTilt", &root->transform());
    tilt->transform().SetLocalEulerAngles({-18.0f, 0.0f, 12.0f});
    orbit = art::Part(w, "Orbit", &tilt->transform(), Quillmark::PlanetBody::Ring(r * 1.35f, r * 1.9f),
                      art::MakeMaterial("PlanetRing/" + id, look.ringColor), glm::vec3(0.0f), glm::vec3(1.0f));
  }

  // The landing trigger: the first sphere on the planet object, the one Init looks for.
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->isTrigger = true;
  trigger->radius = r + kLandingTriggerAboveSurface;

  engine::GameObject* detector = w.CreateObject("PlanetDetector", &root->transform());
  auto* detectSphere = detector->AddComponent<engine::SphereCollider>();
  detectSphere->isTrigger = true;
  // A radius of 10 gives 30 here against 16 for the landing trigger. This sphere is the wider one
  // only while the radius is above 3, where both come to 9.
  detectSphere->radius = r * kDetectorRadii;
  detector->AddComponent<Quillmark::PlanetDetector>();

  engine::GameObject* spawn = w.CreateObject("IdleRocketSpawnReference", &root->transform());
  spawn->transform().localPosition = {0.0f, r + 1.7f, 0.0f};

  auto* planet = root->AddComponent<Quillmark::Planet>();
  planet->planetName = record.name;
  planet->meshRendererPlanet = renderer;
  planet->detectCollider = detectSphere;
  planet->orbit = orbit;
  planet->idleRocketSpawnReference = spawn;
  // Captures nothing, so it can be called after this function has returned and the record is gone.
  planet->landingPort = [](engine::World& world, engine::Transform* under) {
    return art::BuildLaunchPad(world, "LandingPort", under);
  };
  return planet;
}

}  // namespace app::templates
