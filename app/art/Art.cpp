#include "app/art/Art.h"

#include "engine/World.h"

namespace app::art {

using engine::meshes::Box;
using engine::meshes::Cone;
using engine::meshes::Cylinder;
using engine::meshes::Frustum;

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

engine::GameObject* BuildRocket(engine::World& w, const std::string& name, engine::Transform* parent) {
  static auto white = MakeMaterial("RocketWhite", {0.95f, 0.95f, 0.97f, 1});
  static auto red = MakeMaterial("RocketRed", {0.92f, 0.22f, 0.18f, 1});
  static auto blue = MakeMaterial("RocketWindow", {0.2f, 0.55f, 0.95f, 1}, {0.05f, 0.15f, 0.3f});
  static auto grey = MakeMaterial("RocketNozzle", {0.35f, 0.37f, 0.42f, 1});
  auto* root = w.CreateObject(name, parent);
  auto* t = &root->transform();
  Part(w, "Body", t, Cylinder(0.5f, 2.4f), white, {0, 1.7f, 0});
  Part(w, "Band", t, Cylinder(0.52f, 0.25f), red, {0, 2.3f, 0});
  Part(w, "Nose", t, Cone(0.5f, 1.1f), red, {0, 3.45f, 0});
  Part(w, "Window", t, engine::meshes::Sphere(0.18f), blue, {0, 2.0f, -0.45f});
  Part(w, "Skirt", t, Frustum(0.62f, 0.5f, 0.5f), red, {0, 0.25f, 0});
  Part(w, "Nozzle", t, Frustum(0.22f, 0.32f, 0.35f), grey, {0, -0.12f, 0});
  for (int i = 0; i < 3; ++i) {
    auto* fin = Part(w, "Fin" + std::to_string(i), t, Box({0.08f, 0.7f, 0.5f}), red, {0, 0.55f, 0});
    fin->transform().SetLocalEulerAngles({0, 120.0f * static_cast<float>(i) + 90.0f, 0});
    fin->transform().localPosition += fin->transform().localRotation * glm::vec3(0, 0, 0.6f);
  }
  return root;
}

engine::GameObject* BuildLaunchPad(engine::World& w, const std::string& name, engine::Transform* parent) {
  static auto concrete = MakeMaterial("PadConcrete", {0.55f, 0.57f, 0.62f, 1});
  static auto yellow = MakeMaterial("PadStripe", {0.98f, 0.78f, 0.15f, 1});
  static auto steel = MakeMaterial("PadTower", {0.3f, 0.33f, 0.4f, 1});
  auto* root = w.CreateObject(name, parent);
  auto* t = &root->transform();
  Part(w, "Base", t, Cylinder(2.2f, 0.5f), concrete, {0, -0.45f, 0});
  Part(w, "Stripe", t, Cylinder(1.3f, 0.52f), yellow, {0, -0.44f, 0});
  Part(w, "Tower", t, Box({0.35f, 5.0f, 0.35f}), steel, {1.6f, 2.3f, 0.4f});
  Part(w, "Arm", t, Box({1.0f, 0.15f, 0.15f}), steel, {1.05f, 3.0f, 0.4f});
  return root;
}

}  // namespace app::art
