#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
  const glm::vec3 d = b.center - a.center;
  const float r = a.radius + b.radius;
  return glm::dot(d, d) < r * r;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
  const glm::vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
  const glm::vec3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
  const glm::vec3 d = local - closest;
  return glm::dot(d, d) < sphere.radius * sphere.radius;
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  // Parallel edges make the cross-product axes degenerate; the epsilon keeps them harmless.
  constexpr float kEps = 1e-6f;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::abs(r[i][j]) + kEps;
    }
  const glm::vec3 dw = b.center - a.center;
  const float t[3] = {glm::dot(dw, a.axes[0]), glm::dot(dw, a.axes[1]), glm::dot(dw, a.axes[2])};
  const glm::vec3& ea = a.halfExtents;
  const glm::vec3& eb = b.halfExtents;

  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) >= ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float rb = eb[j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >= ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float dist = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (dist >= ra + rb) return false;
    }
  }
  return true;
}

bool RaySphere(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, float maxDistance, float& distance,
               glm::vec3& normal) {
  const glm::vec3 m = o - s.center;
  const float c = glm::dot(m, m) - s.radius * s.radius;
  if (c <= 0.0f) return false;  // starts inside
  const float b = glm::dot(m, d);
  if (b > 0.0f) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  distance = std::max(t, 0.0f);
  normal = glm::normalize(o + d * distance - s.center);
  return true;
}

bool RayBox(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, float maxDistance, float& distance,
            glm::vec3& normal) {
  const glm::mat3 toLocal = glm::transpose(s.axes);
  const glm::vec3 lo = toLocal * (o - s.center);
  const glm::vec3 ld = toLocal * d;
  const glm::vec3& h = s.halfExtents;
  if (std::abs(lo.x) < h.x && std::abs(lo.y) < h.y && std::abs(lo.z) < h.z) return false;  // starts inside

  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ld[i]) < 1e-8f) {
      if (lo[i] < -h[i] || lo[i] > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - lo[i]) / ld[i];
    float t2 = (h[i] - lo[i]) / ld[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
      sign = ld[i] > 0.0f ? -1.0f : 1.0f;  // the face we enter faces against the ray
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (axis < 0 || tMax < 0.0f || tMin > maxDistance) return false;
  distance = std::max(tMin, 0.0f);
  glm::vec3 localNormal(0.0f);
  localNormal[axis] = sign;
  normal = s.axes * localNormal;
  return true;
}

}  // namespace

Aabb BoundsOf(const WorldShape& s) {
  if (s.kind == WorldShape::Kind::Sphere) return {s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius)};
  glm::vec3 e(0.0f);
  for (int i = 0; i < 3; ++i) e += glm::abs(s.axes[i]) * s.halfExtents[i];
  return {s.center - e, s.center + e};
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) return SphereSphere(a, b);
  if (a.kind == K::Sphere) return SphereBox(a, b);
  if (b.kind == K::Sphere) return SphereBox(b, a);
  return BoxBox(a, b);
}

bool RayShape(const WorldShape& s, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              float& distance, glm::vec3& normal) {
  if (s.kind == WorldShape::Kind::Sphere) return RaySphere(s, origin, direction, maxDistance, distance, normal);
  return RayBox(s, origin, direction, maxDistance, distance, normal);
}

}  // namespace engine
