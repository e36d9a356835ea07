/*
 * Describes each collectable as a list of simple coloured pieces and uses that list twice:
 * BuildCollectableVisual turns it into scene objects, and CollectableIconId into an icon. Editing
 * a piece in PiecesOf therefore changes both looks together.
 */
#include "app/art/CollectableArt.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/art/Art.h"
#include "engine/World.h"

namespace app::art {

using engine::meshes::Box;
using engine::meshes::Cylinder;
using engine::meshes::Sphere;
using Quillmark::CollectableType;

namespace {

// One mesh of a model, placed relative to the model's root. A piece that sets neither scale nor
// turn keeps its mesh as built.
struct Piece {
  const char* name;
  std::shared_ptr<engine::Mesh> mesh;
  glm::vec4 color;
  glm::vec3 emission;
  glm::vec3 position;
  glm::vec3 scale{1.0f};
  float turnZ = 0.0f;  // degrees about the view axis
};

std::vector<Piece> PiecesOf(CollectableType type) {
  const glm::vec4 red{0.92f, 0.16f, 0.22f, 1}, white{0.98f, 0.97f, 0.95f, 1};
  const glm::vec4 gold{1.0f, 0.78f, 0.12f, 1}, wine{0.62f, 0.05f, 0.16f, 1};
  const glm::vec4 cyan{0.25f, 0.9f, 1.0f, 1}, green{0.3f, 0.85f, 0.3f, 1}, steel{0.35f, 0.38f, 0.45f, 1};
  switch (type) {
    case CollectableType::LootBox:
      // The ribbons are slightly larger than what they wrap: 2.04 deep against the lid's 2.0, and
      // from -0.86 to 1.26 in height against -0.8 to 1.1 for box and lid. They stay visible on
      // each face instead of sharing a surface with it.
      return {{"Box", Box({1.8f, 1.6f, 1.8f}), red, {0.15f, 0.02f, 0.03f}, {0, 0, 0}},
              {"Lid", Box({2.0f, 0.4f, 2.0f}), red, {0.15f, 0.02f, 0.03f}, {0, 0.9f, 0}},
              {"RibbonUp", Box({0.36f, 2.12f, 2.04f}), white, {}, {0, 0.2f, 0}},
              {"RibbonAcross", Box({2.04f, 2.12f, 0.36f}), white, {}, {0, 0.2f, 0}},
              {"BowLeft", Sphere(0.34f), white, {}, {-0.32f, 1.32f, 0}, {1.2f, 0.8f, 0.8f}},
              {"BowRight", Sphere(0.34f), white, {}, {0.32f, 1.32f, 0}, {1.2f, 0.8f, 0.8f}}};
    case CollectableType::VipLootBox:
      return {{"Box", Box({2.0f, 1.8f, 2.0f}), gold, {0.35f, 0.25f, 0.02f}, {0, 0, 0}},
              {"Lid", Box({2.2f, 0.45f, 2.2f}), gold, {0.35f, 0.25f, 0.02f}, {0, 1.0f, 0}},
              {"RibbonUp", Box({0.4f, 2.35f, 2.24f}), wine, {}, {0, 0.22f, 0}},
              {"RibbonAcross", Box({2.24f, 2.35f, 0.4f}), wine, {}, {0, 0.22f, 0}},
              {"Gem", Sphere(0.4f), {1, 1, 1, 1}, {0.6f, 0.6f, 0.6f}, {0, 1.5f, 0}}};
    case CollectableType::HyperJump:
      // Two chevrons, one over the other, pointing up.
      return {{"ChevronLowLeft", Box({1.3f, 0.38f, 0.5f}), cyan, {0.1f, 0.45f, 0.5f}, {-0.45f, -0.45f, 0}, {1, 1, 1}, 35},
              {"ChevronLowRight", Box({1.3f, 0.38f, 0.5f}), cyan, {0.1f, 0.45f, 0.5f}, {0.45f, -0.45f, 0}, {1, 1, 1}, -35},
              {"ChevronHighLeft", Box({1.3f, 0.38f, 0.5f}), cyan, {0.1f, 0.45f, 0.5f}, {-0.45f, 0.45f, 0}, {1, 1, 1}, 35},
              {"ChevronHighRight", Box({1.3f, 0.38f, 0.5f}), cyan, {0.1f, 0.45f, 0.5f}, {0.45f, 0.45f, 0}, {1, 1, 1}, -35}};
    case CollectableType::ExtraFuel:
      // The parts overlap a little so no gap shows: the can ends at 0.95 and the neck starts at
      // 0.925, the neck ends at 1.275 and the cap starts at 1.25.
      return {{"Can", Cylinder(0.75f, 1.9f), green, {0.05f, 0.2f, 0.05f}, {0, 0, 0}},
              {"Band", Cylinder(0.78f, 0.3f), white, {}, {0, 0.2f, 0}},
              {"Neck", Cylinder(0.3f, 0.35f), steel, {}, {0, 1.1f, 0}},
              {"Cap", Cylinder(0.38f, 0.2f), red, {}, {0, 1.35f, 0}}};
  }
  // Reached for a value outside the listed types; the visual is then a root without parts.
  return {};
}

// Scales first, then turns, then moves, as a scene object's transform does. Keep this in step with
// BuildCollectableVisual, or a turned piece such as a chevron arm would sit differently in the
// icon.
glm::mat4 PieceMatrix(const Piece& p) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
  m = glm::rotate(m, glm::radians(p.turnZ), glm::vec3(0, 0, 1));
  return glm::scale(m, p.scale);
}

}  // namespace

engine::GameObject* BuildCollectableVisual(engine::World& w, CollectableType type, engine::Transform* parent) {
  auto* root = w.CreateObject(Quillmark::NameOf(type), parent);
  for (const Piece& p : PiecesOf(type)) {
    // Each piece of each visual gets its own material, so changing the colour of one collectable
    // leaves the others alone.
    auto material = MakeMaterial(std::string(Quillmark::NameOf(type)) + p.name, p.color, p.emission);
    engine::GameObject* part = Part(w, p.name, &root->transform(), p.mesh, material, p.position, p.scale);
    part->transform().SetLocalEulerAngles({0.0f, 0.0f, p.turnZ});
  }
  return root;
}

std::string CollectableIconId(engine::World& w, CollectableType type) {
  std::string id = std::string("collectable.") + Quillmark::NameOf(type);
  engine::IconLibrary& icons = engine::IconLibrary::Of(w);
  // Looking up the id first means the pieces are built for the icon just once per icon library;
  // later calls only return the id.
  if (!icons.Find(id)) {
    engine::IconSource source;
    for (const Piece& p : PiecesOf(type))
      source.parts.push_back({.mesh = p.mesh, .color = p.color, .emission = p.emission, .transform = PieceMatrix(p)});
    source.viewEuler = {-10.0f, 25.0f, 0.0f};
    source.size = 96;
    icons.Register(id, std::move(source));
  }
  return id;
}

}  // namespace app::art
