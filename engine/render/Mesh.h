#pragma once
// Generated meshes. A Mesh is plain data; the renderer uploads it once per `version`. A mesh may be
// cut into submeshes (ranges of its indices), each drawn with the material of its slot on the
// renderer: a fuel tank's shell, its liquid and its stripes are one mesh with three slots.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Empty: one submesh over every index (or every vertex, for a mesh without indices).
  std::vector<SubMesh> subMeshes;
  uint64_t version = 1;  // bump after editing so the renderer re-uploads
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
  void RecomputeBounds();

  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  // The index range of a submesh; out of range gives an empty one.
  SubMesh SubMeshAt(int index) const;
  // Appends another mesh's triangles as a new submesh, placed by `transform`; returns its slot.
  // Bounds and version follow.
  int AddSubMesh(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));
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
