#pragma once
// Keeps HUD and menus clear of notches and rounded corners: fills its parent minus the
// platform's safe-area insets (UiSystem::safeAreaInsets, pixels) plus its own extra inset.
// With no platform safe area and no extra inset it is the full parent. Lives on a UI object
// right under the canvas; the UiSystem applies it every layout pass.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class SafeArea : public UiBehaviour {
 public:
  SafeArea() : UiBehaviour(UiKind::SafeArea) {}

  // Extra inset in reference units: left, bottom, right, top.
  glm::vec4 inset{0.0f};

  // platformInsetPx: left, bottom, right, top in window pixels.
  void Apply(glm::vec4 platformInsetPx);
};

}  // namespace engine
