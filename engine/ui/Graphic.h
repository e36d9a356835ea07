#pragma once
// What images and labels share: a colour and whether the element takes the pointer. A
// raycast-target graphic stops a press from reaching UI below it; the press only stays away from
// world input when a button, slider or scroll view sits at or above the graphic.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic : public UiBehaviour {
 public:
  using UiBehaviour::UiBehaviour;

  glm::vec4 color{1.0f};
  bool raycastTarget = true;
};

}  // namespace engine
