#pragma once
// Where a planet's idle rocket stands in its mission cycle: on the pad for `liftOffSecond`, then
// lifted for `arriveSecond`, over and over since the planet's stored lift-off date. A snapshot,
// computed on demand by IdleController::GetRocketStateAndTime and kept by nobody.
#include <cstdint>

namespace Quillmark::Economy {

class RocketStateAndTime {
 public:
  bool isRocketLifted = false;
  int remainingSecond = 0;  // to the next lift-off on the pad, to the arrival while lifted
  int flightAmount = 0;     // whole missions completed since the stored date

  RocketStateAndTime() = default;
  RocketStateAndTime(bool lifted, int remaining, int flights)
      : isRocketLifted(lifted), remainingSecond(remaining), flightAmount(flights) {}

  // The state `elapsedSeconds` after the stored date. A negative elapsed time (the clock was set
  // back, the zone moved, or the date fell in the repeated summer-time hour) counts as 0: the
  // rocket is at the start of a cycle on the pad and no mission is owed. Missions are counted in
  // whole seconds with integers, so a clock set centuries ahead neither loses the phase to float
  // rounding nor overflows: the count stops at the largest int. A cycle that is not positive
  // (a record without idle parameters) never flies.
  static RocketStateAndTime FromElapsed(int liftOffSecond, int arriveSecond, int64_t elapsedSeconds);

  // Seconds already spent in the current mission; the first-frame step moves the date back to
  // now minus this, dropping the completed missions and keeping the phase.
  int SecondsIntoMission(int liftOffSecond, int arriveSecond) const;

  bool operator==(const RocketStateAndTime&) const = default;
};

}  // namespace Quillmark::Economy
