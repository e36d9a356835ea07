#include "engine/render/Looks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"

namespace engine {

Camera* Camera::main(World& w) {
  Camera* best = nullptr;
  for (Camera* c : w.FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  // Left-handed: the camera looks along its +z.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& p) const {
  const glm::ivec2 s = world().screenSize;
  const float aspect = static_cast<float>(s.x) / static_cast<float>(std::max(1, s.y));
  const glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(p, 1.0f);
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  const glm::vec3 ndc = glm::vec3(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(s.x), (ndc.y * 0.5f + 0.5f) * static_cast<float>(s.y),
          glm::dot(p - transform().position(), transform().forward())};
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& sp) const {
  const glm::ivec2 s = world().screenSize;
  const float aspect = static_cast<float>(s.x) / static_cast<float>(std::max(1, s.y));
  const glm::mat4 inv = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
  const glm::vec2 ndc(sp.x / static_cast<float>(s.x) * 2.0f - 1.0f, sp.y / static_cast<float>(s.y) * 2.0f - 1.0f);
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  a /= a.w;
  b /= b.w;
  return {glm::vec3(a), glm::normalize(glm::vec3(b - a))};
}

}  // namespace engine
