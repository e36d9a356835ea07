#pragma once
// A UI component that takes pointer events (buttons, sliders, scroll views). The UiSystem sends
// each event to the nearest enabled PointerTarget at or above the element the pointer hit.
#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Positions are input coordinates (window pixels, origin bottom left).
struct PointerEvent {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};          // movement since the last event of this press
  glm::vec2 pressPosition{0.0f};  // where the press began
};

class PointerTarget : public UiBehaviour {
 public:
  using UiBehaviour::UiBehaviour;

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // `cancelled`: the press turned into a drag owned by someone else, so no click follows.
  virtual void OnPointerUp(const PointerEvent&, bool /*cancelled*/) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Targets that claim drags (sliders, scroll views) get OnDrag for their own presses at once,
  // and take over a press on a child button once it moves past the drag threshold.
  virtual bool ClaimsDrag() const { return false; }
};

}  // namespace engine
