#pragma once
// The frame's time values. One instance lives in the World and is advanced once per frame.
#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0.0f;          // scaled by timeScale
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;               // game time, stops while timeScale is 0
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  int64_t frameCount = 0;
  int targetFrameRate = 30;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as a burst of game time
};

}  // namespace engine
