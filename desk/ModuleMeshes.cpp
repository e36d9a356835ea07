/*
 * Builds a module mesh by joining primitives into one vertex and index list. BuildModuleMesh picks
 * the shape function for the kind and has it lay out either the body or the accents, one part per
 * call. The primitives are placed with At and Ring, and AppendMesh copies them in; bounds are
 * computed last, over the finished vertices. Both parts share one origin, so sizes in an accent
 * branch must match those in the body branch of the same shape.
 */
#include "desk/ModuleMeshes.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmark::Desk {

namespace {

using engine::Mesh;
namespace prim = engine::meshes;

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }
glm::mat4 At(float y) { return At(0.0f, y, 0.0f); }

// A thin ring just outside a body of radius r.
void Ring(Mesh& m, float r, float y, float height = 0.05f) { AppendMesh(m, *prim::Cylinder(r + 0.02f, height), At(y)); }

// --- heat shields: the nose of the rocket, base at y = -0.45

void HeatShieldShape(Mesh& m, std::string_view shape, bool accent) {
  // Every shield stands on the same collar, so any of them fits any rocket.
  if (!accent) AppendMesh(m, *prim::Frustum(0.53f, 0.5f, 0.12f), At(-0.39f));
  if (shape == "dome") {
    if (accent) {
      Ring(m, 0.5f, -0.33f);
      Ring(m, 0.42f, -0.03f);
      return;
    }
    // The pieces stack end to end: y = -0.33 to -0.03, then -0.03 to 0.22, where the sphere is
    // centred and closes the top at 0.48. The radius 0.42 is the same on both sides of the joint,
    // so the wall has no step.
    AppendMesh(m, *prim::Frustum(0.5f, 0.42f, 0.3f), At(-0.18f));
    AppendMesh(m, *prim::Frustum(0.42f, 0.25f, 0.25f), At(0.095f));
    AppendMesh(m, *prim::Sphere(0.26f), At(0.22f));
  } else if (shape == "spike") {
    if (accent) {
      Ring(m, 0.45f, -0.31f, 0.08f);
      AppendMesh(m, *prim::Cylinder(0.04f, 0.22f), At(0.47f));
      return;
    }
    AppendMesh(m, *prim::Cone(0.45f, 0.7f), At(0.02f));
  } else if (shape == "ringed") {
    if (accent) {
      // Each ring takes the cone's radius at its height. The cone starts at y = -0.34 with radius
      // 0.5 and narrows to nothing over 0.8, so at y = -0.12 this gives 0.5 * (1 - 0.22 / 0.8) =
      // 0.3625. Moving or resizing the cone means changing this formula too.
      for (float y : {-0.3f, -0.12f, 0.06f}) Ring(m, 0.5f * (1.0f - (y + 0.34f) / 0.8f), y, 0.04f);
      return;
    }
    AppendMesh(m, *prim::Cone(0.5f, 0.8f), At(0.06f));
  } else {  // cone
    if (accent) {
      Ring(m, 0.5f, -0.33f);
      AppendMesh(m, *prim::Sphere(0.06f), At(0.46f));
      return;
    }
    AppendMesh(m, *prim::Cone(0.5f, 0.8f), At(0.06f));
  }
}

// --- fuel tanks: a section of the rocket's body, about 1 tall

void FuelTankShape(Mesh& m, std::string_view shape, bool accent) {
  if (shape == "ribbed") {
    if (accent) {
      for (float y : {-0.3f, 0.0f, 0.3f}) Ring(m, 0.5f, y, 0.07f);
      return;
    }
    AppendMesh(m, *prim::Cylinder(0.5f, 0.96f), At(0.0f));
  } else if (shape == "barrel") {
    if (accent) {
      Ring(m, 0.45f, -0.46f, 0.06f);
      Ring(m, 0.45f, 0.46f, 0.06f);
      Ring(m, 0.52f, 0.0f, 0.1f);
      return;
    }
    AppendMesh(m, *prim::Frustum(0.45f, 0.52f, 0.48f), At(-0.24f));
    AppendMesh(m, *prim::Frustum(0.52f, 0.45f, 0.48f), At(0.24f));
  } else if (shape == "gauge") {
    if (accent) {
      // A sight glass on both faces, since a tank on a rocket shows its back to the desk.
      AppendMesh(m, *prim::Box({0.18f, 0.6f, 0.06f}), At(0.0f, 0.0f, -0.5f));
      AppendMesh(m, *prim::Box({0.18f, 0.6f, 0.06f}), At(0.0f, 0.0f, 0.5f));
      Ring(m, 0.5f, -0.42f, 0.06f);
      Ring(m, 0.5f, 0.42f, 0.06f);
      return;
    }
    AppendMesh(m, *prim::Cylinder(0.5f, 0.96f), At(0.0f));
  } else {  // capsule
    if (accent) {
      Ring(m, 0.5f, 0.0f, 0.12f);
      return;
    }
    // The tube spans -0.35 to 0.35 and each cap adds 0.15, which makes the tank 1 tall.
    AppendMesh(m, *prim::Cylinder(0.5f, 0.7f), At(0.0f));
    AppendMesh(m, *prim::Frustum(0.35f, 0.5f, 0.15f), At(-0.425f));
    AppendMesh(m, *prim::Frustum(0.5f, 0.35f, 0.15f), At(0.425f));
  }
}

// --- boosters: a slim tube with a nose and a nozzle, about 1.3 tall

void BoosterShape(Mesh& m, std::string_view shape, bool accent) {
  const float r = shape == "twinband" ? 0.23f : 0.2f;
  if (accent) {
    // The nozzle flares down; every booster has one in the tier's colour.
    AppendMesh(m, *prim::Frustum(0.25f, 0.16f, 0.2f), At(-0.5f));
    if (shape == "finned") {
      for (int i = 0; i < 3; ++i) {
        const float a = glm::radians(120.0f * static_cast<float>(i) + 90.0f);
        // The fins stand at 90, 210 and 330 degrees, and the turn by -a points the box's x side
        // outwards. With r = 0.2 a fin's centre is at 0.28 and its half width is 0.09, so its
        // inner edge at 0.19 sits just inside the tube.
        glm::mat4 fin = At(std::cos(a) * (r + 0.08f), -0.25f, std::sin(a) * (r + 0.08f)) *
                        glm::rotate(glm::mat4(1.0f), -a, glm::vec3(0, 1, 0));
        AppendMesh(m, *prim::Box({0.18f, 0.3f, 0.03f}), fin);
      }
      Ring(m, r, 0.25f);
    } else if (shape == "bulb") {
      Ring(m, r, -0.2f);
      Ring(m, r, 0.2f);
    } else if (shape == "twinband") {
      Ring(m, r, -0.1f, 0.06f);
      Ring(m, r, 0.2f, 0.06f);
    } else {
      Ring(m, r, 0.25f, 0.07f);
    }
    return;
  }
  AppendMesh(m, *prim::Cylinder(r, 0.8f), At(0.0f));
  if (shape == "bulb")
    AppendMesh(m, *prim::Sphere(0.21f), At(0.45f));
  else if (shape == "twinband")
    AppendMesh(m, *prim::Cone(r, 0.45f), At(0.625f));
  else
    AppendMesh(m, *prim::Cone(r, 0.35f), At(0.575f));
}

// The first name in each list has no branch of its own: the final else draws it, and so it also
// draws a name that is not listed. A new shape needs both a branch and an entry here.
constexpr std::array<std::string_view, 4> kHeatShieldShapes{"cone", "dome", "spike", "ringed"};
constexpr std::array<std::string_view, 4> kFuelTankShapes{"capsule", "ribbed", "barrel", "gauge"};
constexpr std::array<std::string_view, 4> kBoosterShapes{"classic", "finned", "bulb", "twinband"};

}  // namespace

void AppendMesh(engine::Mesh& into, const engine::Mesh& part, const glm::mat4& m) {
  // Taken before the vertices are added: with 24 already there, the part's index 0 becomes 24.
  // `part` must be a different mesh from `into`, since the loops read one while growing the other.
  const auto base = static_cast<uint32_t>(into.vertices.size());
  // The inverse transpose keeps normals square to the surface under uneven scaling. It needs an
  // invertible matrix, so no zero scale.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(m)));
  for (const engine::Vertex& v : part.vertices)
    into.vertices.push_back({glm::vec3(m * glm::vec4(v.position, 1.0f)), glm::normalize(turn * v.normal)});
  for (uint32_t i : part.indices) into.indices.push_back(base + i);
}

bool IsKnownModuleShape(RocketPartType kind, std::string_view shape) {
  auto in = [&](const auto& names) {
    for (auto n : names)
      if (n == shape) return true;
    return false;
  };
  switch (kind) {
    case RocketPartType::HeatShield:
      return in(kHeatShieldShapes);
    case RocketPartType::FuelTank:
      return in(kFuelTankShapes);
    case RocketPartType::Booster:
      return in(kBoosterShapes);
    default:
      return false;
  }
}

// A kind without shapes gives an empty mesh, not null.
std::shared_ptr<engine::Mesh> BuildModuleMesh(RocketPartType kind, std::string_view shape, bool accent) {
  auto mesh = std::make_shared<engine::Mesh>();
  switch (kind) {
    case RocketPartType::HeatShield:
      HeatShieldShape(*mesh, shape, accent);
      break;
    case RocketPartType::FuelTank:
      FuelTankShape(*mesh, shape, accent);
      break;
    case RocketPartType::Booster:
      BoosterShape(*mesh, shape, accent);
      break;
    default:
      break;
  }
  mesh->RecomputeBounds();
  return mesh;
}

}  // namespace Quillmark::Desk
