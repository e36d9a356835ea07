#pragma once
// The camera rig's authored settings (flight.json "camera"): the lens of the pad view, where the
// flight camera aims below the rocket so the pad view keeps the desk in frame, how softly it
// follows, its handheld noise profile, and the burst of the "collected" banner. Loaded with the
// flight's numbers by the one asset loader; shared and read-only.
#include <glm/glm.hpp>

#include "engine/render/VirtualCamera.h"

namespace Quillmark {

struct CameraRigSettings {
  // The pad view's lens; the desk's layout was fitted under it.
  float defaultFov = 55.0f;
  // Where the camera aims from the rocket's base when no framing moves it, in the rocket's
  // heading: 17 units in front of the rocket and 0.5 up, aiming this far below the base gives
  // the pad view's 6 degrees of pitch.
  glm::vec3 aimOffset{0.0f, -1.2868f, 0.0f};
  // The follow offset of a rocket model without one (in the rocket's heading; it faces the camera).
  glm::vec3 followOffset{0.0f, 0.5f, 17.0f};
  // Seconds to close 99 % of a gap: sideways slow so a steered course reads on screen, the climb
  // quick so the rocket stays in the upper half.
  glm::vec3 damping{1.2f, 0.3f, 0.6f};
  float lookAtDamping = 0.35f;
  engine::CameraNoise noise{{0.05f, 0.05f, 0.0f}, {0.35f, 0.35f, 0.25f}, 6.0f};
  // Confetti particles of one "collected" banner.
  int bannerBurst = 40;
};

}  // namespace Quillmark
