#pragma once
// GPU copies of engine meshes, one per Mesh object, re-uploaded when the mesh's version moves.
// The renderer owns it; entries whose mesh has been freed are dropped by Sweep(), so a dead
// mesh never keeps GL buffers alive (entries hold weak_ptrs, never the mesh itself).
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace app {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;  // 0 with vertices only: drawn as a plain triangle list
  GLsizei vertexCount = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The uploaded mesh, or nullptr for one that cannot be drawn (empty, bad indices).
  const GpuMesh* Get(const std::shared_ptr<engine::Mesh>& mesh);
  // Frees the buffers of meshes that no longer exist.
  void Sweep();
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Mesh> mesh;
    uint64_t version = 0;
    bool drawable = false;
    GpuMesh gpu;
  };
  static void Upload(const engine::Mesh& mesh, Entry& e);
  static void Free(Entry& e);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace app
