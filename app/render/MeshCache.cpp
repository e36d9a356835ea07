/*
 * Keeps one set of GL buffers per mesh address and refills it when Get sees another mesh there or
 * a new version. Get hands out pointers into the map's entries; unordered_map keeps these valid
 * while others are added or erased, so a caller may collect several before drawing. They end with
 * Sweep once the mesh is gone, or with Clear.
 */
#include "app/render/MeshCache.h"

#include <cstddef>

#include "engine/Log.h"

namespace app {

MeshCache::~MeshCache() { Clear(); }

void MeshCache::Clear() {
  for (auto& [key, e] : entries_) Free(e);
  entries_.clear();
}

void MeshCache::Free(Entry& e) {
  if (e.gpu.vao) glDeleteVertexArrays(1, &e.gpu.vao);
  if (e.gpu.vbo) glDeleteBuffers(1, &e.gpu.vbo);
  if (e.gpu.ibo) glDeleteBuffers(1, &e.gpu.ibo);
  e.gpu = {};
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return nullptr;
  auto [it, inserted] = entries_.try_emplace(mesh.get());
  Entry& e = it->second;
  // A freed mesh's address can be reused by a new one: the weak_ptr tells them apart.
  const bool sameMesh = !inserted && !e.mesh.owner_before(mesh) && !mesh.owner_before(e.mesh);
  if (!sameMesh || e.version != mesh->version) {
    // The version is noted before the upload, so a mesh that Upload refuses is checked and logged
    // once per version, not on every Get.
    e.mesh = mesh;
    e.version = mesh->version;
    Upload(*mesh, e);
  }
  return e.drawable ? &e.gpu : nullptr;
}

void MeshCache::Upload(const engine::Mesh& mesh, Entry& e) {
  e.drawable = false;
  if (mesh.vertices.empty()) return;
  // An index past the last vertex would make the GPU read outside the buffer, so one bad index
  // refuses the whole mesh. With 8 vertices the highest valid index is 7.
  for (uint32_t i : mesh.indices)
    if (i >= mesh.vertices.size()) {
      engine::Log().error("mesh with {} vertices has index {}: not drawn", mesh.vertices.size(), i);
      Free(e);
      return;
    }
  if (!e.gpu.vao) {
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(1, &e.gpu.vbo);
    glGenBuffers(1, &e.gpu.ibo);
  }
  glBindVertexArray(e.gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(engine::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                        reinterpret_cast<const void*>(offsetof(engine::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                        reinterpret_cast<const void*>(offsetof(engine::Vertex, normal)));
  // The vertex array records the element buffer binding, so this has to happen while the vao is
  // bound, and the vao is unbound before anything else can change it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.empty() ? nullptr : mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  e.gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  e.gpu.vertexCount = static_cast<GLsizei>(mesh.vertices.size());
  e.drawable = true;
}

void MeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
