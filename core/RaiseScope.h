#pragma once
// Bookkeeping shared by every raise: how many raises are running right now, and what has to wait
// for the outermost one to return before it is freed: handler blocks replaced while a raise may
// still be walking them, and lambda listener nodes released in the middle of a raise (see
// Subscription). Main thread only, like the events themselves.
#include <memory>

#include "engine/LoadHold.h"

namespace Quillmark::Core::detail {

inline int raiseDepth = 0;
inline bool deferredPending = false;

struct ListenerNodeBase {
  virtual ~ListenerNodeBase() = default;
};

// Frees a handler block (raw storage from ::operator new) once no raise is running.
void RetireBlock(void* block);
// Frees a released listener node once no raise is running.
void BuryListener(std::unique_ptr<ListenerNodeBase> node);
void FreeDeferred();

// Marks one raise as running. It saves and restores the depth instead of counting up and down,
// which keeps back-to-back raises from queueing on one memory location. It also holds scene loads
// back for as long as it runs (engine::LoadHold): a handler that loads a scene must not destroy
// the objects whose handlers the raise has still to run. The hold is released after the depth is
// restored, so a waiting load runs as if asked for after the raise.
class RaiseScope {
 public:
  RaiseScope() : outer_(raiseDepth) { raiseDepth = outer_ + 1; }
  ~RaiseScope() {
    raiseDepth = outer_;
    if (outer_ == 0 && deferredPending) FreeDeferred();
  }
  RaiseScope(const RaiseScope&) = delete;
  RaiseScope& operator=(const RaiseScope&) = delete;

 private:
  engine::LoadHold hold_;  // declared first of the members, released last
  int outer_;
};

}  // namespace Quillmark::Core::detail
