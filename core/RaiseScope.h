#pragma once
// Bookkeeping shared by every raise: how many raises are running right now, and the graveyard
// where lambda listener nodes released in the middle of a raise wait until the outermost raise
// returns (see Subscription). Main thread only, like the events themselves.
#include <memory>

namespace Quillmark::Core {

namespace detail {

// Raises running right now (main thread only). While it is above zero, released lambda nodes
// wait in a graveyard instead of being freed under a running call.
inline int raiseDepth = 0;
inline bool graveyardPending = false;

struct ListenerNodeBase {
  virtual ~ListenerNodeBase() = default;
  bool alive = true;
};

void BuryListener(std::unique_ptr<ListenerNodeBase> node);
void EmptyGraveyard();

// Marks one raise as running for the graveyard.
struct RaiseScope {
  RaiseScope() { ++raiseDepth; }
  ~RaiseScope() {
    if (--raiseDepth == 0 && graveyardPending) EmptyGraveyard();
  }
  RaiseScope(const RaiseScope&) = delete;
  RaiseScope& operator=(const RaiseScope&) = delete;
};

}  // namespace detail

}  // namespace Quillmark::Core
