#pragma once
// How the rocket preview camera frames one rocket: the follow offset and the aim offset it eases
// to. Zero unless the rocket's design sets them. A plain record, one per rocket.
#include <glm/glm.hpp>

namespace Quillmark {

struct RocketShopCameraData {
  glm::vec3 cameraOfset{0.0f};
  glm::vec3 cameraLookAt{0.0f};
};

}  // namespace Quillmark
