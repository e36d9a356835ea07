/*
 * Makes materials and mesh objects in code and assembles the launch pad from them. Part is the
 * building block: one object with its own transform and a renderer that shares the mesh and
 * material passed in.
 */
#include "app/art/Art.h"

#include "engine/World.h"

namespace app::art {

using engine::meshes::Box;
using engine::meshes::Cylinder;

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, glm::vec4 color, glm::vec3 emission) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = color;
  m->emission = emission;
  return m;
}

engine::GameObject* Part(engine::World& w, const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                         glm::vec3 localPosition, glm::vec3 localScale) {
  auto* go = w.CreateObject(name, parent);
  go->transform().localPosition = localPosition;
  go->transform().localScale = localScale;
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->sharedMaterial = std::move(material);
  return go;
}

engine::GameObject* BuildLaunchPad(engine::World& w, const std::string& name, engine::Transform* parent) {
  // Created on the first call and shared by every pad built afterwards, so changing one of these
  // materials changes all pads.
  static auto concrete = MakeMaterial("PadConcrete", {0.55f, 0.57f, 0.62f, 1});
  static auto yellow = MakeMaterial("PadStripe", {0.98f, 0.78f, 0.15f, 1});
  static auto steel = MakeMaterial("PadTower", {0.3f, 0.33f, 0.4f, 1});
  auto* root = w.CreateObject(name, parent);
  auto* t = &root->transform();
  // The slab spans y from -0.7 to -0.2. The stripe shares its bottom but ends at -0.18, so their
  // top faces do not flicker against each other, and the tower starts at -0.2.
  Part(w, "Base", t, Cylinder(2.2f, 0.5f), concrete, {0, -0.45f, 0});
  Part(w, "Stripe", t, Cylinder(1.3f, 0.52f), yellow, {0, -0.44f, 0});
  Part(w, "Tower", t, Box({0.35f, 5.0f, 0.35f}), steel, {1.6f, 2.3f, 0.4f});
  Part(w, "Arm", t, Box({1.0f, 0.15f, 0.15f}), steel, {1.05f, 3.0f, 0.4f});
  return root;
}

}  // namespace app::art
