#pragma once
// Procedural art shared by the scene builders: materials and the pad model.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Looks.h"

namespace engine {
class World;
class GameObject;
class Transform;
}  // namespace engine

namespace app::art {

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, glm::vec4 color, glm::vec3 emission = {});
// A part with a mesh and material, parented under `parent`.
engine::GameObject* Part(engine::World& w, const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                         glm::vec3 localPosition, glm::vec3 localScale = glm::vec3(1.0f));
// The launch pad: a base slab with a tower.
engine::GameObject* BuildLaunchPad(engine::World& w, const std::string& name, engine::Transform* parent);

}  // namespace app::art
