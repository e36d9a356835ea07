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

// Squared distance from a point to a box in the box's local frame (centre at the origin).
float BoxDistanceSq(const glm::vec3& local, const glm::vec3& h) {
  const glm::vec3 d = local - glm::clamp(local, -h, h);
  return glm::dot(d, d);
}

// The smallest squared distance from the segment p + d t, t in [0, 1], to the box [-h, h]
// (local frame), and the t where it is reached. The distance is convex along the segment and a
// quadratic between the points where a coordinate crosses a face plane, so each piece is
// minimised exactly.
float SegmentBoxDistanceSq(const glm::vec3& p, const glm::vec3& d, const glm::vec3& h, float& atT) {
  float cuts[8];
  int n = 0;
  cuts[n++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) continue;
    for (float face : {-h[i], h[i]}) {
      const float t = (face - p[i]) / d[i];
      if (t > 0.0f && t < 1.0f) cuts[n++] = t;
    }
  }
  cuts[n++] = 1.0f;
  for (int i = 1; i < n; ++i)  // at most eight: a plain insertion sort
    for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
  float best = std::numeric_limits<float>::infinity();
  atT = 0.0f;
  for (int k = 0; k + 1 < n; ++k) {
    const float t0 = cuts[k], t1 = cuts[k + 1];
    const float mid = 0.5f * (t0 + t1);
    // f(t) = sum over the axes outside the box of (a + d t)^2.
    float qa = 0.0f, qb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float x = p[i] + d[i] * mid;
      float a;
      if (x < -h[i])
        a = p[i] + h[i];
      else if (x > h[i])
        a = p[i] - h[i];
      else
        continue;
      qa += d[i] * d[i];
      qb += 2.0f * a * d[i];
    }
    float t = t0;
    if (qa > 0.0f) t = std::clamp(-qb / (2.0f * qa), t0, t1);
    const float f = BoxDistanceSq(p + d * t, h);
    if (f < best) {
      best = f;
      atT = t;
    }
    if (t1 == t0) continue;
    const float f1 = BoxDistanceSq(p + d * t1, h);  // guards the piece ends against rounding
    if (f1 < best) {
      best = f1;
      atT = t1;
    }
  }
  return best;
}

// Sphere (centre c, radius r) sliding by `motion` to where it is now, against a box.
bool SweptSphereBox(const glm::vec3& c, float r, const glm::vec3& motion, const WorldShape& box) {
  const glm::mat3 toLocal = glm::transpose(box.axes);
  const glm::vec3 end = toLocal * (c - box.center);
  const glm::vec3 d = toLocal * motion;
  float t = 0.0f;
  return SegmentBoxDistanceSq(end - d, d, box.halfExtents, t) < r * r;
}

bool SweptSphereSphere(const glm::vec3& c, float r, const glm::vec3& motion, const WorldShape& still) {
  const glm::vec3 start = c - motion;
  const float len2 = glm::dot(motion, motion);
  float t = len2 > 0.0f ? glm::dot(still.center - start, motion) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const glm::vec3 d = start + motion * t - still.center;
  const float rr = r + still.radius;
  return glm::dot(d, d) < rr * rr;
}

// Two boxes, a moving by `motion` to where it is now: on every separating-axis candidate the
// gap is a straight line in time, so the times each axis allows form an interval and the boxes
// meet when the intervals share a moment.
bool SweptBoxBox(const WorldShape& a, const glm::vec3& motion, const WorldShape& b) {
  glm::vec3 axes[15];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = a.axes[i];
  for (int i = 0; i < 3; ++i) axes[n++] = b.axes[i];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const glm::vec3 c = glm::cross(a.axes[i], b.axes[j]);
      if (glm::dot(c, c) > 1e-10f) axes[n++] = c;
    }
  // u = 1 - t: how far back along the motion box a stands.
  float lo = 0.0f, hi = 1.0f;
  const glm::vec3 offset = b.center - a.center;
  for (int k = 0; k < n; ++k) {
    const glm::vec3& axis = axes[k];
    float ra = 0.0f, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += a.halfExtents[i] * std::abs(glm::dot(a.axes[i], axis));
      rb += b.halfExtents[i] * std::abs(glm::dot(b.axes[i], axis));
    }
    const float reach = ra + rb;
    const float p = glm::dot(offset, axis);  // gap along the axis with a where it is now
    const float q = glm::dot(motion, axis);  // how it grows as a is taken back along the way
    if (std::abs(q) < 1e-12f) {
      if (std::abs(p) >= reach) return false;
      continue;
    }
    float u0 = (-reach - p) / q, u1 = (reach - p) / q;
    if (u0 > u1) std::swap(u0, u1);
    lo = std::max(lo, u0);
    hi = std::min(hi, u1);
    if (lo >= hi) return false;
  }
  return lo < hi;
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

bool SweptOverlap(const WorldShape& moving, const glm::vec3& motion, const WorldShape& still) {
  using K = WorldShape::Kind;
  if (glm::dot(motion, motion) < 1e-14f) return ShapesOverlap(moving, still);
  if (moving.kind == K::Sphere) {
    if (still.kind == K::Sphere) return SweptSphereSphere(moving.center, moving.radius, motion, still);
    return SweptSphereBox(moving.center, moving.radius, motion, still);
  }
  if (still.kind == K::Sphere) {
    // Seen from the box, the sphere slides the other way: from its centre plus the motion back
    // to where it is.
    return SweptSphereBox(still.center, still.radius, -motion, moving);
  }
  return SweptBoxBox(moving, motion, still);
}

bool SphereCastShape(const WorldShape& s, const glm::vec3& origin, float radius, const glm::vec3& direction,
                     float maxDistance, float& distance, glm::vec3& point, glm::vec3& normal) {
  if (!(radius >= 0.0f) || !(maxDistance >= 0.0f)) return false;
  if (radius == 0.0f) {
    if (!RayShape(s, origin, direction, maxDistance, distance, normal)) return false;
    point = origin + direction * distance;
    return true;
  }
  if (s.kind == WorldShape::Kind::Sphere) {
    WorldShape grown = s;
    grown.radius = s.radius + radius;
    glm::vec3 n;
    if (!RaySphere(grown, origin, direction, maxDistance, distance, n)) return false;
    normal = n;
    point = s.center + n * s.radius;
    return true;
  }
  // A box: the squared distance from the sphere's centre to the box is convex along the way, so
  // the first touch lies before its lowest point and is found by halving.
  const glm::mat3 toLocal = glm::transpose(s.axes);
  const glm::vec3 p = toLocal * (origin - s.center);
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const glm::vec3 d = toLocal * direction * reach;
  const float r2 = radius * radius;
  const glm::vec3& h = s.halfExtents;
  if (BoxDistanceSq(p, h) < r2) return false;  // starts touching it
  float tMin = 0.0f;
  if (SegmentBoxDistanceSq(p, d, h, tMin) >= r2) return false;
  float lo = 0.0f, hi = tMin;
  for (int i = 0; i < 48; ++i) {
    const float mid = 0.5f * (lo + hi);
    if (BoxDistanceSq(p + d * mid, h) < r2)
      hi = mid;
    else
      lo = mid;
  }
  distance = hi * reach;
  const glm::vec3 centre = p + d * hi;
  const glm::vec3 closest = glm::clamp(centre, -h, h);
  const glm::vec3 away = centre - closest;
  const float len = glm::length(away);
  normal = s.axes * (len > 1e-12f ? away / len : -glm::normalize(d));
  point = s.center + s.axes * closest;
  return true;
}

bool RayShape(const WorldShape& s, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              float& distance, glm::vec3& normal) {
  if (s.kind == WorldShape::Kind::Sphere) return RaySphere(s, origin, direction, maxDistance, distance, normal);
  return RayBox(s, origin, direction, maxDistance, distance, normal);
}

}  // namespace engine
