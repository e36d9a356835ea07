#pragma once
// Generated meshes. A Mesh is plain data; the renderer uploads it once per `version`.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  uint64_t version = 1;  // bump after editing so the renderer re-uploads
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
  void RecomputeBounds();
};

// Unit-sized primitives centred on the origin (height along +y).
namespace meshes {
std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.0f));
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
// A frustum: radius r0 at the bottom (y = -h/2), r1 at the top.
std::shared_ptr<Mesh> Frustum(float r0, float r1, float height, int segments = 24);
}  // namespace meshes

}  // namespace engine
