#pragma once
// The flight's tuned numbers that belong to no module level (flight.json): the heat shield's
// grace seconds at the maximum, the liquid's normal colours, the launch pad prop, and the
// cruise speed and estimated range the flight uses until the planet chain and the distance
// keeper give their own, and the camera rig's settings. Loaded once at start by the one asset loader; shared and read-only.
#include <glm/glm.hpp>

#include "flight/CameraRigSettings.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

struct FlightSettings {
  static constexpr const char* kFileName = "flight.json";

  float maxHeatTime = 2.0f;  // grace seconds at the maximum heat before the engine overheats
  glm::vec4 defaultGreenFuelColor{0.35f, 0.95f, 0.3f, 1.0f};
  glm::vec3 defaultGreenFuelEmission{0.1f, 0.5f, 0.1f};
  // The launch pad prop of the race and high-score modes.
  struct Landpod {
    glm::vec4 color{0.45f, 0.47f, 0.52f, 1.0f};
    float radius = 1.6f;
  } landpod;
  float baseSpeed = 10.0f;                     // world units a second, until planets carry their own
  float targetDistance = 600.0f;               // the estimated range, until the distance keeper measures it
  float scoreMultiplier = 1.0f;                // score per unit of height, until the remote value is wired
  CameraRigSettings camera;                    // the flight camera's lens, aim, damping, noise, banner

  static FlightSettings Load(engine::DataFile& file);
};

}  // namespace Quillmark
