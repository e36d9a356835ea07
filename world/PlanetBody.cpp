#include "world/PlanetBody.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"

namespace Quillmark {

namespace {

// A flattened ball laid on the surface at the direction (yaw, pitch), standing out a little.
glm::mat4 OnSurface(float radius, float yawDeg, float pitchDeg, float size, float flat) {
  glm::mat4 m(1.0f);
  m = glm::rotate(m, glm::radians(yawDeg), glm::vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(pitchDeg), glm::vec3(1, 0, 0));
  m = glm::translate(m, glm::vec3(0.0f, 0.0f, radius * 0.97f));
  return glm::scale(m, glm::vec3(size, size, size * flat));
}

}  // namespace

std::shared_ptr<engine::Mesh> PlanetBody::Mesh(const PlanetLook& look) {
  const float r = look.radius;
  auto body = engine::meshes::Sphere(r, 20, 40);
  engine::Mesh pattern;
  const auto ball = engine::meshes::Sphere(1.0f, 8, 16);
  if (look.pattern == "bands") {
    // Three belts around the equator, just proud of the surface.
    for (float y : {-0.35f, 0.0f, 0.35f}) {
      const float belt = std::sqrt(1.0f - y * y) * r * 1.01f;
      const auto ring = engine::meshes::Cylinder(belt, r * 0.12f, 40);
      pattern.AddSubMesh(*ring, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y * r, 0.0f)));
    }
  } else if (look.pattern == "spots") {
    const float at[][2] = {{200, -30}, {160, -12}, {150, 30}, {220, 10}, {290, 20}, {340, -35}, {120, -50}, {250, -55}};
    for (const auto& a : at) pattern.AddSubMesh(*ball, OnSurface(r, a[0], a[1], r * 0.22f, 0.3f));
  } else if (look.pattern == "caps") {
    // Flat polar caps: the rocket stands on the north one, so it rises only a hair above the ball.
    for (float side : {1.0f, -1.0f}) {
      glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, side * r * 0.93f, 0.0f));
      pattern.AddSubMesh(*ball, glm::scale(m, glm::vec3(r * 0.42f, r * 0.08f, r * 0.42f)));
    }
  } else if (look.pattern == "continents") {
    const float at[][3] = {{165, -38, 0.42f}, {215, -12, 0.36f}, {140, 8, 0.3f},
                           {30, 15, 0.45f},   {300, -10, 0.4f},  {95, -55, 0.3f}};
    for (const auto& a : at) pattern.AddSubMesh(*ball, OnSurface(r, a[0], a[1], r * a[2], 0.12f));
  }
  if (!pattern.indices.empty()) {
    pattern.subMeshes.clear();  // one slot for the whole pattern
    body->AddSubMesh(pattern);
  }
  // The air over the surface counts in the bounds (see the header).
  body->boundsMin = glm::vec3(-r);
  body->boundsMax = glm::vec3(r);
  body->boundsMin.y = -(r + kAirAbove);
  body->boundsMax.y = r + kAirAbove;
  ++body->version;
  return body;
}

std::shared_ptr<engine::Mesh> PlanetBody::Ring(float inner, float outer, int segments) {
  auto ring = std::make_shared<engine::Mesh>();
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 normal(0.0f, side == 0 ? 1.0f : -1.0f, 0.0f);
    const auto base = static_cast<uint32_t>(ring->vertices.size());
    for (int i = 0; i <= segments; ++i) {
      const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
      const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
      ring->vertices.push_back({dir * inner, normal});
      ring->vertices.push_back({dir * outer, normal});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
      const uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
      // The two sides wind opposite ways, so one of them always faces the camera.
      if (side == 0)
        ring->indices.insert(ring->indices.end(), {a, c, b, b, c, d});
      else
        ring->indices.insert(ring->indices.end(), {a, b, c, b, d, c});
    }
  }
  ring->RecomputeBounds();
  return ring;
}

}  // namespace Quillmark
