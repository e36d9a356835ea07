#pragma once
// The generated meshes of the modules: each kind has a few shapes (named in modules.json), each
// in two parts, the body drawn in the kind's colour and the accents (bands, rings, nozzles, fins)
// in the tier's. Every mesh is centred on its origin with y up, sized to sit on a rocket at scale
// one: a heat shield is the rocket's nose (radius 0.53), a fuel tank a section of its body, a
// booster a slim tube about 1.3 tall. Pure functions; the catalogue caches what they make.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "desk/RocketPartType.h"
#include "engine/render/Mesh.h"

namespace Quillmark::Desk {

// The shape names each kind knows, for the data check.
bool IsKnownModuleShape(RocketPartType kind, std::string_view shape);
std::shared_ptr<engine::Mesh> BuildModuleMesh(RocketPartType kind, std::string_view shape, bool accent);

// Appends `part`, moved by `m`, to `into` (normals turned with it).
void AppendMesh(engine::Mesh& into, const engine::Mesh& part, const glm::mat4& m);

}  // namespace Quillmark::Desk
