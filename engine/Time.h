#pragma once
// The frame's time values. One instance lives in the World and is advanced once per frame.
#include <cstdint>

namespace engine {

// Seconds by which a timed wait, tween or delayed call may end early: frame times are floats
// summed into doubles, and thirty frames of 1/30 s may fall a hair short of one second. Far
// below a frame, so nothing ends a frame early either.
inline constexpr double kTimeTolerance = 1e-4;

struct Time {
  float deltaTime = 0.0f;             // scaled by timeScale, cut at maximumDeltaTime
  float unscaledDeltaTime = 0.0f;     // the clock's advance over the last frame, never cut
  double unscaledDeltaSeconds = 0.0;  // the same at full precision, for what sums it
  float timeScale = 1.0f;
  double time = 0.0;                  // game time, stops while timeScale is 0
  double unscaledTime = 0.0;          // the clock's advance summed over the frames
  double realtimeSinceStartup = 0.0;  // the clock at the start of this frame
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  int64_t frameCount = 0;
  int targetFrameRate = 30;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as a burst of game time
};

}  // namespace engine
