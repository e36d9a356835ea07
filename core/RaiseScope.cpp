#include "core/RaiseScope.h"

#include <new>
#include <vector>

namespace Quillmark::Core::detail {

namespace {
struct Deferred {
  std::vector<void*> blocks;
  std::vector<std::unique_ptr<ListenerNodeBase>> nodes;
};
Deferred& Pending() {
  static Deferred d;
  return d;
}
}  // namespace

void RetireBlock(void* block) {
  Pending().blocks.push_back(block);
  deferredPending = true;
}

void BuryListener(std::unique_ptr<ListenerNodeBase> node) {
  Pending().nodes.push_back(std::move(node));
  deferredPending = true;
}

void FreeDeferred() {
  // Freeing a node may run a captured object's destructor, which may drop more subscriptions;
  // no raise is running any more, so those are freed at once instead of landing here.
  Deferred taken = std::move(Pending());
  Pending() = Deferred{};
  deferredPending = false;
  for (void* b : taken.blocks) ::operator delete(b);
  taken.nodes.clear();
}

}  // namespace Quillmark::Core::detail
