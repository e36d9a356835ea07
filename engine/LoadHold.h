#pragma once
// Holds scene loads back while something is walking a list of callbacks that the load would free.
// World::LoadScene asked for outside a frame, a builder or another load is applied at once, which
// destroys the old scene's objects on the spot; asked for from inside a hold it waits and is applied
// when the outermost hold is released, so whoever raised an event and looks at the scene right after
// the raise returns still sees the new scene. Every event raise takes a hold (core's RaiseScope).
// Main thread only. Like RaiseScope, it saves and restores the depth instead of counting up and
// down, so back-to-back holds cost two plain stores.
namespace engine {

namespace detail {
inline int loadHoldDepth = 0;
inline bool loadsWaiting = false;  // some world has a load waiting for the outermost release
// Applies the loads that waited, on the worlds that asked for them (World.cpp).
void ApplyHeldLoads();
// Back to no hold and nothing waiting, for the reset between tests.
void ResetLoadHolds();
}  // namespace detail

class LoadHold {
 public:
  LoadHold() : outer_(detail::loadHoldDepth) { detail::loadHoldDepth = outer_ + 1; }
  ~LoadHold() {
    detail::loadHoldDepth = outer_;
    if (outer_ == 0 && detail::loadsWaiting) detail::ApplyHeldLoads();
  }
  LoadHold(const LoadHold&) = delete;
  LoadHold& operator=(const LoadHold&) = delete;

  static bool Held() { return detail::loadHoldDepth > 0; }

 private:
  int outer_;
};

}  // namespace engine
