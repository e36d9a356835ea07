/*
 * Builds triangle meshes on the CPU and joins them into one mesh with several submeshes. The box
 * and frustum builders append faces to a fresh mesh, while the sphere lays out a grid of points
 * first and indexes it afterwards; cylinders and cones are frustums with particular radii.
 * Builders measure the bounds last, once all vertices exist. AddSubMesh can then copy such a mesh
 * into another, shifting its indices past the vertices already there.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

// Starts from the first vertex rather than from zero, so a mesh lying away from the origin does
// not get the origin in its box. Without vertices the previous bounds stay. The version is left
// alone.
void Mesh::RecomputeBounds() {
  if (vertices.empty()) return;
  boundsMin = boundsMax = vertices[0].position;
  for (auto& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

SubMesh Mesh::SubMeshAt(int index) const {
  if (subMeshes.empty()) {
    if (index != 0) return {};
    // The count is in vertices when there are no indices, and in indices otherwise.
    return {0, static_cast<uint32_t>(indices.empty() ? vertices.size() : indices.size())};
  }
  if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
  return subMeshes[static_cast<size_t>(index)];
}

int Mesh::AddSubMesh(const Mesh& part, const glm::mat4& transform) {
  // A mesh drawn from vertices alone gets indices first, so every submesh is an index range.
  if (indices.empty() && !vertices.empty()) {
    indices.resize(vertices.size());
    for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
  }
  // Once the list has an entry, the implicit whole-mesh range no longer applies, so the existing
  // triangles need a slot of their own. Adding to an unsplit box of 36 indices records {0, 36} as
  // slot 0 and the part becomes slot 1; adding to an empty mesh makes the part slot 0.
  if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
  const auto base = static_cast<uint32_t>(vertices.size());
  // Inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1), the
  // normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const Vertex& v : part.vertices) {
    // A zero normal is kept as it is, since normalizing it would divide by zero.
    const glm::vec3 n = normalMatrix * v.normal;
    vertices.push_back(
        {glm::vec3(transform * glm::vec4(v.position, 1.0f)), glm::length(n) > 0.0f ? glm::normalize(n) : n});
  }
  const auto start = static_cast<uint32_t>(indices.size());
  if (part.indices.empty())
    for (uint32_t i = 0; i < part.vertices.size(); ++i) indices.push_back(base + i);
  else
    for (uint32_t i : part.indices) indices.push_back(base + i);
  subMeshes.push_back({start, static_cast<uint32_t>(indices.size()) - start});
  RecomputeBounds();
  ++version;
  return static_cast<int>(subMeshes.size()) - 1;
}

namespace meshes {

// Adds triangles a-b-c and a-c-d, so the corners must come in order around the face. Each quad has
// four vertices of its own, which keeps its normal flat up to the edges.
static void Quad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  auto base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n});
  m.vertices.push_back({b, n});
  m.vertices.push_back({c, n});
  m.vertices.push_back({d, n});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> Box(glm::vec3 size) {
  auto m = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5f;
  // Each face wound counter-clockwise seen from outside.
  Quad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  Quad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
  Quad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
  Quad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  Quad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  m->RecomputeBounds();
  return m;
}

std::shared_ptr<Mesh> Frustum(float r0, float r1, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The normal's rise for a horizontal part of length 1. Radii 1 and 0 over height 1 give 1, a
  // normal leaning up by 45 degrees; equal radii give 0.
  const float slope = (r0 - r1) / height;
  for (int i = 0; i < segments; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
    const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const glm::vec3 n0 = glm::normalize(glm::vec3(d0.x, slope, d0.z));
    const glm::vec3 n1 = glm::normalize(glm::vec3(d1.x, slope, d1.z));
    auto base = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({d0 * r0 + glm::vec3(0, y0, 0), n0});
    m->vertices.push_back({d1 * r0 + glm::vec3(0, y0, 0), n1});
    m->vertices.push_back({d1 * r1 + glm::vec3(0, y1, 0), n1});
    m->vertices.push_back({d0 * r1 + glm::vec3(0, y1, 0), n0});
    m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    // caps
    if (r1 > 0) {
      auto c = static_cast<uint32_t>(m->vertices.size());
      m->vertices.push_back({{0, y1, 0}, {0, 1, 0}});
      m->vertices.push_back({d0 * r1 + glm::vec3(0, y1, 0), {0, 1, 0}});
      m->vertices.push_back({d1 * r1 + glm::vec3(0, y1, 0), {0, 1, 0}});
      m->indices.insert(m->indices.end(), {c, c + 2, c + 1});
    }
    if (r0 > 0) {
      auto c = static_cast<uint32_t>(m->vertices.size());
      m->vertices.push_back({{0, y0, 0}, {0, -1, 0}});
      m->vertices.push_back({d0 * r0 + glm::vec3(0, y0, 0), {0, -1, 0}});
      m->vertices.push_back({d1 * r0 + glm::vec3(0, y0, 0), {0, -1, 0}});
      m->indices.insert(m->indices.end(), {c, c + 1, c + 2});
    }
  }
  m->RecomputeBounds();
  return m;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  return Frustum(radius, radius, height, segments);
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) { return Frustum(radius, 0.0f, height, segments); }

// Rings run from the top pole to the bottom one. Both loops include their end value, so the first
// and last column coincide at the seam: 12 rings and 24 segments make 13 x 25 = 325 vertices.
std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments) {
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float phi = v * glm::pi<float>();
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float th = u * glm::two_pi<float>();
      const glm::vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      m->vertices.push_back({n * radius, n});
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // b lies directly below a, one ring further down.
      const uint32_t a = r * stride + s, b = a + stride;
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  m->RecomputeBounds();
  return m;
}

}  // namespace meshes
}  // namespace engine
