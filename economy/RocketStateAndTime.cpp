/*
 * Splits elapsed time into completed cycles and a remainder, and the remainder alone decides
 * between pad and flight; SecondsIntoMission turns such a state back into that remainder when
 * given the same two durations.
 */
#include "economy/RocketStateAndTime.h"

#include <algorithm>
#include <limits>

namespace Quillmark::Economy {

RocketStateAndTime RocketStateAndTime::FromElapsed(int liftOffSecond, int arriveSecond, int64_t elapsedSeconds) {
  const int64_t cycle = int64_t{liftOffSecond} + int64_t{arriveSecond};
  if (cycle <= 0) return {false, std::max(liftOffSecond, 0), 0};
  const int64_t elapsed = std::max<int64_t>(elapsedSeconds, 0);
  const int64_t flights = elapsed / cycle;
  // With 60 s on the pad and 30 s in flight, 200 s gives 2 flights and a = 20, so 40 s are left on
  // the pad; 250 s gives a = 70, lifted with 20 s to go.
  const int a = static_cast<int>(elapsed - flights * cycle);
  const int flightAmount = static_cast<int>(std::min<int64_t>(flights, std::numeric_limits<int>::max()));
  // Exactly `liftOffSecond` into the cycle is still on the pad, with nothing left to wait.
  if (liftOffSecond < a) return {true, static_cast<int>(cycle - a), flightAmount};
  return {false, liftOffSecond - a, flightAmount};
}

int RocketStateAndTime::SecondsIntoMission(int liftOffSecond, int arriveSecond) const {
  return isRocketLifted ? liftOffSecond + arriveSecond - remainingSecond : liftOffSecond - remainingSecond;
}

}  // namespace Quillmark::Economy
